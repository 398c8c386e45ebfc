#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/rect_transform.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "stations/cooking/timing/multi_release_in_time_event.h"
#include "stations/cooking/timing/release_in_time_event.h"

namespace kitchen {

// What the timing bars share: their show and hide animations and the
// cursor that follows the bound event's curved progress along the bar.
class IngameBarBase : public engine::Component {
public:
    engine::Ref<engine::RectTransform> progressBarRectTransform;
    engine::Ref<engine::RectTransform> cursor;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;

    // Immediately jumps to the shown state, else plays from the start.
    void Show(bool immediately);
    // Immediately jumps to the hidden state; else plays from the start or
    // on from where it stands.
    void Hide(bool immediately, bool fromStart);

    // The cursor's x for a progress: the bar's width W times p, less W/2.
    float CursorX(float progress) const;

protected:
    void FollowProgress(engine::ReactiveProperty<float>& curvedProgress);

private:
    engine::DisposableSlot _progressSubscription;
};

// A straight bar with the correct window of a timed event and its cursor.
class IngameProgressBar : public IngameBarBase {
public:
    engine::Ref<UIProgressBar> beforeCorrectSpace;
    engine::Ref<UIProgressBar> correctSpace;

    // Fills the window at its curved bounds and follows the event; the
    // event must outlive the binding or be bound over.
    void SetReleaseInTimeEvent(std::shared_ptr<ReleaseInTimeEvent> releaseInTimeEvent);
    ReleaseInTimeEvent* BoundEvent() const { return _event.get(); }

private:
    std::shared_ptr<ReleaseInTimeEvent> _event;
};

// A dial with the perfect and correct windows (at their plain bounds) and a
// hand turned by the curved progress.
class IngameRoundProgressBar : public engine::Component {
public:
    engine::Ref<UIProgressBar> beforeCorrectSpace;
    engine::Ref<UIProgressBar> beforePerfectSpace;
    engine::Ref<UIProgressBar> perfectSpace;
    engine::Ref<UIProgressBar> correctSpace;
    engine::Ref<engine::Transform> cursor;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;

    void SetReleaseInTimeEvent(std::shared_ptr<ReleaseInTimeEvent> releaseInTimeEvent);
    void Show(bool immediately);
    void Hide(bool immediately, bool fromStart);

private:
    std::shared_ptr<ReleaseInTimeEvent> _event;
    engine::DisposableSlot _progressSubscription;
};

// A straight bar with every window of a multi-window event: for each window,
// latest first, a correct layer filled to its end under a before layer
// filled to its start, so every window shows in the correct colour.
class IngameMultiProgressBar : public IngameBarBase {
public:
    engine::Ref<UIProgressBar> beforeCorrectSpaceTemplate;
    engine::Ref<UIProgressBar> correctSpaceTemplate;

    void SetReleaseInTimeEvent(std::shared_ptr<MultiReleaseInTimeEvent> releaseInTimeEvent);
    MultiReleaseInTimeEvent* BoundEvent() const { return _event.get(); }

private:
    std::shared_ptr<MultiReleaseInTimeEvent> _event;
};

}  // namespace kitchen
