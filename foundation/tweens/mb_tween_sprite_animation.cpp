#include "foundation/tweens/mb_tween_sprite_animation.h"

#include <cmath>

namespace kitchen::Quenth {

void MBTweenSpriteAnimation::UpdateTweenWithFactor(float factor) {
    const int n = static_cast<int>(sprites.size());
    if (n == 0) return;
    const float slot = std::floor(factor / (1.0f / static_cast<float>(n)));
    // Past the end shows the first sprite again; an undershooting curve's
    // negative index is held at the first sprite too.
    const int i = std::isfinite(slot) && slot >= 0.0f && slot < static_cast<float>(n) ? static_cast<int>(slot) : 0;
    currentSpriteIndex = i;
    if (engine::Image* image = targetImage.Get()) image->SetSprite(sprites[static_cast<size_t>(i)].Get());
}

}  // namespace kitchen::Quenth
