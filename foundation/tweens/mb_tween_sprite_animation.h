#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "foundation/tweens/mb_tween_base.h"

namespace kitchen::Quenth {

// Flips an image through a list of sprites, an equal share of the run each;
// the end of the run (and any factor outside 0..1) shows the first sprite.
class MBTweenSpriteAnimation : public MBTweenBase {
public:
    engine::Ref<engine::Image> targetImage;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    int currentSpriteIndex = 0;

protected:
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace kitchen::Quenth
