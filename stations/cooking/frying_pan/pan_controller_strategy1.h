#pragma once

#include <vector>

#include "stations/cooking/frying_pan/pan_controller_strategy.h"
#include "stations/cooking/frying_pan/quick_time_event_info.h"

namespace kitchen {

// Strategy 1: a queue of swipe and tap quick-time events, each announced
// after its delay and played in slow motion; a right answer plays the pan's
// move, a wrong one its error. It scores nothing.
class PanControllerStrategy1 : public PanControllerStrategyBase {
public:
    QuickTimeEventInfoEvent onQuickTimeEventInfoStarted;
    // Slow motion asked for while a quick-time event runs.
    TimeScaleDesc onQteTriggered;

    QuickTimeEventInfoEvent& OnQuickTimeEventInfoStarted() { return onQuickTimeEventInfoStarted; }
    const std::vector<QuickTimeEventInfo>& FryingPanQuickTimeEventDescs() const { return fryingPanQuickTimeEventDescs; }
    QuickTimeEvent* CurrentQuickTimeEvent() const { return currentQuickTimeEvent.Get(); }

    // Makes one event per desc from the first template of its kind, under parent.
    void SetQuickTimeEvents(const std::vector<QuickTimeEvent*>& templates, const std::vector<QuickTimeEventDesc>& descs,
                            engine::Transform* parent);

    void StartInteract() override;
    // Also stops the running event and empties the queue.
    void StopInteract() override;
    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

protected:
    void OnDestroy() override;

private:
    void ChooseQuickTimeEvent();
    void StartQuickTimeEvent(QuickTimeEventInfo info);
    void OnAnswered(QuickTimeEventType type, bool right);

    bool isPlayerControllerInputExist = false;
    engine::Vector3 playerControllerInput{0.0f};
    std::vector<QuickTimeEventInfo> fryingPanQuickTimeEventDescs;
    engine::DisposableSlot chooseQuickTimeEventDisposable;
    engine::Ref<QuickTimeEvent> currentQuickTimeEvent;
};

// Makes the quick-time event of a desc under parent from the first template
// of its kind; none when no template has the kind.
QuickTimeEvent* MakeQuickTimeEvent(const std::vector<QuickTimeEvent*>& templates, QuickTimeEventType type,
                                   engine::Transform* parent);

}  // namespace kitchen
