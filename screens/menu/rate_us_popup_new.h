#pragma once

#include "engine/reactive/disposable.h"
#include "foundation/tweens/mtween_animation.h"
#include "screens/menu/rate_us_prompt.h"

namespace kitchen {

extern template class RateUsPrompt<MTweens::MTweenAnimation>;

// The rate-us prompt the screen manager opens, on the newer tween family,
// whose looks wait on timers of their own.
class RateUsPopupNew : public RateUsPrompt<MTweens::MTweenAnimation> {
protected:
    void ResetLooks() override;
    void ShowPrompt() override;
    void HidePrompt() override;
    void ShowButtons() override;
    void LightStar(const engine::Ref<MTweens::MTweenAnimation>& star, float delay) override;

private:
    engine::CompositeDisposable timers;
};

}  // namespace kitchen
