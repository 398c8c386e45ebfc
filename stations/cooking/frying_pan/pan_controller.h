#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "foundation/scene/animation_event_controller.h"
#include "stations/cooking/frying_pan/pan.h"
#include "stations/cooking/frying_pan/pan_controller_strategy.h"
#include "stations/cooking/timing/quick_time_event.h"

namespace kitchen {

// The frying pan's rig: it plays the hand-and-pan animations, turns the
// toss animation's events into the physical toss of the pan's contents,
// and hands the stage's calls and the pointer to the strategy in force.
class PanController : public engine::Component, public IInteractable {
public:
    engine::Ref<kitchen::Pan> pan;
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimationEventController> animationEventController;
    engine::Ref<engine::Transform> panTransform;
    // One template per gesture kind.
    std::vector<engine::Ref<QuickTimeEvent>> quickTimeEvents;

    kitchen::Pan* CurrentPan() const { return pan.Get(); }
    IPanControllerStrategy* CurrentPanControllerStrategy() const;
    void SetPanControllerStrategy(PanControllerStrategyBase* strategy) { _currentStrategy = strategy; }
    // The current strategy's completion; a shared empty event without one.
    engine::Event<>& OnQuickTimeEventsCompleted();
    // The templates as plain pointers, in order.
    std::vector<QuickTimeEvent*> QuickTimeEventTemplates() const;
    // Fills strategy 1's queue when it is the current strategy.
    void SetQuickTimeEvents(const std::vector<QuickTimeEventDesc>& descs);

    void StartInteract();
    void StopInteract();
    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

    void PlayIdleAnimation();
    void StopAnimate();
    void PlayTossAnimation();
    void PlaySwipeRightAnimation();
    void PlaySwipeLeftAnimation();
    void PlayErrorAnimation();
    // Tosses the pan's contents with the two ranges of a toss event.
    void Toss(const MinMaxFloat& pushForce, const MinMaxFloat& pushTilt);

protected:
    void Awake() override;

private:
    void OnAnimationString(const std::string& text);
    void Trigger(const char* name);

    engine::Ref<PanControllerStrategyBase> _currentStrategy;
};

}  // namespace kitchen
