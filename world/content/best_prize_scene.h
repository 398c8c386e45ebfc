#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/rect_transform.h"

namespace kitchen {

// A small stage off screen that pictures one 3D prize for the interface:
// the prize stands at its anchor on a layer only the stage's camera sees,
// and the camera draws it once into a texture sized for a rectangle.
class BestPrizeScene : public engine::Component {
public:
    struct BestPrizeTransformExtension {
        // The template's name.
        std::string penKey;
        engine::Ref<engine::Transform> penTransform;
    };

    engine::GameObject* CurrentPrize() const { return _currentPrize.Get(); }
    int CurrentLayer() const { return _currentLayer; }

    // Replaces the prize with an instance of the template, at the anchor of
    // its name (else the default one), every renderer moved to the stage's
    // layer. No template changes nothing.
    void SetBestPrize(engine::GameObject* prizeTemplate);
    void Clear();
    // Twice the rectangle's size, at least 128 pixels a side, with a 24-bit
    // depth buffer, cleared to transparent black and drawn once by the
    // camera. The caller owns it (engine::Destroy when done).
    engine::RenderTexture* CreateRenderTexture(const engine::RectTransform* rectTransform);

    // Authored.
    std::string layerName;
    engine::Ref<engine::Transform> bestPrizeTransform;
    std::vector<BestPrizeTransformExtension> bestPrizeTransformsExtensions;
    engine::Ref<engine::Camera> camera;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> _currentPrize;
    int _currentLayer = -1;
};

}  // namespace kitchen
