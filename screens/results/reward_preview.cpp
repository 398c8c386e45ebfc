/*
 * Builds a copy of a reward's model that can be displayed as part of the interface.
 */
#include "screens/results/reward_preview.h"

#include "engine/physics/layer_mask.h"
#include "engine/render/renderer.h"
#include "foundation/scene/game_layers.h"
#include "foundation/values/transform_extension.h"

namespace kitchen {

engine::GameObject* CreateRewardPreview(const engine::GameObject* model, engine::Transform* parent) {
    if (!model) return nullptr;
    engine::GameObject* preview = engine::Instantiate(model, parent);
    // Reset after parenting, so that the copy sits at the parent's origin.
    TransfromExtension::ResetTransform(preview->GetTransform());
    // A model kept inactive as a template still gives an active preview.
    preview->SetActive(true);
    const int layer = engine::LayerMask::NameToLayer(GameLayers::UI);
    for (engine::Renderer* renderer : preview->GetComponentsInChildren<engine::Renderer>(true))
        renderer->GetGameObject()->SetLayer(layer);
    return preview;
}

}  // namespace kitchen
