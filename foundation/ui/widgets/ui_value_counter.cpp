/*
 * Shows a number whose changes are written at once or frame by frame in a coroutine, and plays
 * tweens to show, hide and highlight it. Each written value goes through WriteValue, which sets
 * prevValue even without a label, so later changes are compared with it or added to it. Hiding
 * with an animation relies on that animation's end event to switch the object off.
 */
#include "foundation/ui/widgets/ui_value_counter.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/util/math.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

void UIValueCounter::SetIsVisible(bool visible) {
    if (visible) {
        CommonUtility::SetObjectActive(GetGameObject(), true);
        if (canvas) canvas->SetEnabled(true);
    } else {
        if (canvas) canvas->SetEnabled(false);
        CommonUtility::SetObjectActive(GetGameObject(), false);
    }
}

void UIValueCounter::Show(bool immediately, bool fromStart) {
    if (hideAnimation) hideAnimation->Stop();
    SetIsVisible(true);
    MTweens::MTweenAnimation* show = showAnimation.Get();
    if (!show) return;
    if (immediately) {
        // Through the begin, so the end event is raised even when shown.
        show->SetBeginState();
        show->SetEndState();
    } else if (fromStart) {
        show->PlayForwardFromStart();
    } else {
        show->PlayForward();
    }
}

void UIValueCounter::Hide(bool immediately) {
    MTweens::MTweenAnimation* hide = hideAnimation.Get();
    if (immediately || !hide) {
        if (hide) {
            hide->SetBeginState();
            hide->SetEndState();
        }
        SetIsVisible(false);
        return;
    }
    // The listener has to remove itself, but its id exists only once AddListener has returned; the
    // shared holder lets the lambda read it later.
    auto id = std::make_shared<engine::ListenerId>();
    *id = hide->OnSetEndState().AddListener(
        [this, id] {
            if (hideAnimation) hideAnimation->OnSetEndState().RemoveListener(*id);
            SetIsVisible(false);
        },
        this);
    hide->PlayForwardFromStart();
}

void UIValueCounter::WriteValue(int value) {
    prevValue = value;
    if (valueLabel) valueLabel->SetText(std::to_string(value));
}

void UIValueCounter::SetValue(int value) {
    // An equal value counts as growth. The event fires before the write, so listeners still find
    // the old number in prevValue.
    if (value < prevValue)
        onValueRecession.Invoke();
    else
        onValueGrow.Invoke();
    WriteValue(value);
}

void UIValueCounter::AddValue(int value) {
    if (value <= 0) return;
    onValueGrow.Invoke();
    WriteValue(prevValue + value);
}

void UIValueCounter::SetValue(int from, int to, float duration, float delay, Callback onFinishCallback) {
    StartCoroutine(CountValue(from, to, duration, delay, std::move(onFinishCallback)));
}

engine::Routine UIValueCounter::CountValue(int from, int to, float duration, float delay, Callback onFinishCallback) {
    if (to < from)
        onValueRecession.Invoke();
    else
        onValueGrow.Invoke();
    co_await engine::WaitForSeconds{delay};
    float timer = 0.0f;
    while (true) {
        timer += engine::Time::DeltaTime();
        // A duration of zero or less ends here on the first pass, before the division below. The
        // target is written directly, so the last number is exact whatever the curve's end value.
        if (timer >= duration) {
            WriteValue(to);
            if (onFinishCallback) onFinishCallback();
            co_return;
        }
        // Clamping keeps a curve that overshoots 0..1 from carrying the number past either end.
        const float c = engine::math::Clamp01(changeValueCurve.Evaluate(timer / duration));
        // Floor rounds down in both directions: from 10 to 0 at c = 0.25 gives 7.5, shown as 7.
        WriteValue(static_cast<int>(std::floor(c * static_cast<float>(to - from) + static_cast<float>(from))));
        co_await engine::NextFrame{};
    }
}

void UIValueCounter::PlayCollectAnimation() {
    if (collectAnimation) collectAnimation->PlayForwardFromStart();
}

void UIValueCounter::PlayNotEnoughAnimation() {
    if (notEnoughAnimation) notEnoughAnimation->PlayForwardFromStart();
}

}  // namespace kitchen
