#include "stations/cooking/dough/dough_drop.h"

#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"

namespace kitchen {

void DoughDrop::Awake() {
    StartCoroutine(Settle());
}

engine::Routine DoughDrop::Settle() {
    co_await engine::WaitForSeconds{kSettleSeconds};
    // A name no layer has leaves the drop where it is.
    const int layer = engine::LayerMask::NameToLayer(resultLayer);
    if (layer >= 0) GetGameObject()->SetLayer(layer);
}

}  // namespace kitchen
