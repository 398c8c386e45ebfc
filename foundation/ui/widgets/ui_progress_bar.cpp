/*
 * Moves an image's fill to a target kept within minFill and maxFill. UpdateFill either jumps there
 * or records start and target, and Update then steps toward the target each frame and reports the
 * end. The current fill is read back from the image, not stored here.
 */
#include "foundation/ui/widgets/ui_progress_bar.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/util/math.h"

namespace kitchen {
namespace {
// Lowest speed in fill per second, so a fill still advances when fillTime is 0 or the limits are
// equal.
constexpr float kMinSpeed = 0.01f;
}  // namespace

void UIProgressBar::Awake() { SetFillAmount(minFill); }

float UIProgressBar::FillAmount() const { return progressBar ? progressBar->GetFillAmount() : 0.0f; }

void UIProgressBar::SetFillAmount(float amount) {
    if (progressBar) progressBar->SetFillAmount(amount);
}

float UIProgressBar::ActualFill() const {
    const float range = maxFill - minFill;
    // Equal limits leave no range to divide by.
    if (range == 0.0f) return FillAmount() >= maxFill ? 1.0f : 0.0f;
    // With limits 0.2 and 0.8, a fill of 0.5 gives 0.5.
    return (FillAmount() - minFill) / range;
}

float UIProgressBar::FillSpeed() const {
    if (fillTime <= 0.0f) return kMinSpeed;
    // Limits 0 and 1 with a fillTime of 2 give 0.5 per second.
    return std::max((maxFill - minFill) / fillTime, kMinSpeed);
}

float UIProgressBar::ClampToLimits(float factor) const {
    return std::min(std::max(factor, minFill), maxFill);
}

void UIProgressBar::UpdateFill(float factor, bool immediately) {
    const float target = ClampToLimits(factor);
    if (immediately) {
        // A jump ends a running fill, which would otherwise drag the bar
        // back toward its old target.
        isFilling = false;
        SetFillAmount(target);
        onFillEndEvent.Invoke(this);
        return;
    }
    // A call during a running fill starts over from where the bar stands now.
    startFill = FillAmount();
    resultFill = target;
    isFilling = true;
}

void UIProgressBar::Update() {
    if (!isFilling) return;
    const float speed = fillTime > 0.0f ? (maxFill - minFill) / fillTime : 0.0f;
    const float step = engine::Time::DeltaTime() * std::max(speed, kMinSpeed);
    float fill = FillAmount();
    // The clamp keeps a long frame from overshooting: going from 0.2 to 0.5, a step of 0.4 lands
    // on 0.5. Equal start and target take the second branch and finish in the next Update.
    if (resultFill > startFill)
        fill = std::clamp(fill + step, startFill, resultFill);
    else
        fill = std::clamp(fill - step, resultFill, startFill);
    SetFillAmount(fill);
    if (engine::math::Approximately(fill, resultFill)) {
        isFilling = false;
        OnFillEnd(this);
        onFillEndEvent.Invoke(this);
    }
    if (engine::math::Approximately(fill, maxFill)) {
        isFilling = false;
        OnFillMaxEnd(this);
    }
}

}  // namespace kitchen
