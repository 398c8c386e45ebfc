#pragma once

#include "engine/core/object.h"
#include "foundation/tweens/mb_tween_animation_abstract.h"

namespace kitchen::Quenth {

// Shows through one animation and hides through another: the end state is
// showAnim's, the begin state hideAnim's.
class MBTweenAnimationComposite : public MBTweenAnimationAbstract {
public:
    engine::Event<>& OnEndStateSetEvent() override;
    engine::Event<>& OnBeginStateSetEvent() override;
    // True while either animation runs.
    bool IsAnimationRunning() const override;
    // Not supported: throws std::logic_error.
    void SetIsAnimationRunning(bool running) override;
    bool IsInBeginState() const override;
    bool IsInEndState() const override;
    void SetEndState(float delay) override;
    void SetBeginState(float delay) override;
    void SetBeginStateImmediately() override;
    void SetEndStateImmediately() override;

    engine::Ref<MBTweenAnimationAbstract> showAnim;
    engine::Ref<MBTweenAnimationAbstract> hideAnim;

private:
    // Stands in for a missing animation's event.
    engine::Event<> missing_;
};

}  // namespace kitchen::Quenth
