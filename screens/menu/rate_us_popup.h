#pragma once

#include "foundation/tweens/mb_tween_animation.h"
#include "screens/menu/rate_us_prompt.h"

namespace kitchen {

extern template class RateUsPrompt<Quenth::MBTweenAnimation>;

// The older rate-us prompt on the older tween family; the screen manager
// opens the newer one, and nothing opens this.
class RateUsPopup : public RateUsPrompt<Quenth::MBTweenAnimation> {
protected:
    void ResetLooks() override;
    void ShowPrompt() override;
    void HidePrompt() override;
    void ShowButtons() override;
    void LightStar(const engine::Ref<Quenth::MBTweenAnimation>& star, float delay) override;
};

}  // namespace kitchen
