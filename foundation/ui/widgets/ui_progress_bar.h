#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "foundation/tweens/runtime_callback.h"

namespace kitchen {

class UIProgressBar;

// An event list whose listeners take the bar.
class UIProgressBarEvent : public engine::Event<UIProgressBar*> {};

// An image whose fill moves at a fixed speed toward a target within
// minFill..maxFill and reports when it arrives and when it is full.
class UIProgressBar : public engine::Component {
public:
    UIProgressBarEvent& OnFillEndEvent() { return onFillEndEvent; }
    engine::Image* ProgressBarImage() const { return progressBar.Get(); }
    float MinFill() const { return minFill; }
    void SetMinFill(float v) { minFill = v; }
    float MaxFill() const { return maxFill; }
    void SetMaxFill(float v) { maxFill = v; }
    float FillTime() const { return fillTime; }
    void SetFillTime(float v) { fillTime = v; }

    // The image fill itself: no limits, no events.
    float FillAmount() const;
    void SetFillAmount(float amount);
    // The fill as a share of minFill..maxFill; with equal limits 1 at or
    // past them, else 0.
    float ActualFill() const;
    // (maxFill - minFill) / fillTime, at least 0.01 per second.
    float FillSpeed() const;

    // Moves toward factor (a fill amount, limited to minFill..maxFill), or
    // jumps there at once (ending a running fill) and raises onFillEndEvent.
    virtual void UpdateFill(float factor, bool immediately);

    RuntimeCallback<UIProgressBar*> OnFillEnd;
    RuntimeCallback<UIProgressBar*> OnFillMaxEnd;
    UIProgressBarEvent onFillEndEvent;
    engine::Ref<engine::Image> progressBar;
    float fillTime = 1.0f;
    float minFill = 0.1f;
    float maxFill = 0.9f;
    bool isFilling = false;
    float resultFill = 0.0f;
    float startFill = 0.0f;

protected:
    void Awake() override;
    void Update() override;

    float ClampToLimits(float factor) const;
};

}  // namespace kitchen
