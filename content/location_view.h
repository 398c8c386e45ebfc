#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "world/content/best_prize_scene.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen::content {

// A location pictured in 3D on the interface: a copy of its hub scene stands
// on a best-prize stage far from the world, and the stage's camera draws it
// every frame, from in front of its plots, into a texture that the raw image
// shows. Stage, copy and texture go with the view.
class LocationView : public engine::Component {
public:
    // Where the stages stand, out of every other camera's sight.
    static inline const engine::Vector3 kStagePosition{-40000.0f, -40000.0f, 0.0f};

    BestPrizeScene* Stage() const { return _stage.Get(); }
    engine::RenderTexture* Texture() const { return _texture.Get(); }

    HubType hubType = HubType::None;
    engine::Ref<engine::RawImage> rawImage;
    // What the camera clears to: the sky over the location.
    engine::Color sky = engine::Color::White;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<BestPrizeScene> _stage;
    engine::Ref<engine::RenderTexture> _texture;
};

}  // namespace kitchen::content
