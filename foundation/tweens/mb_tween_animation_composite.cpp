/*
 * Forwards the calls about the end state to showAnim and those about the begin state to hideAnim.
 * A missing animation turns its commands into no-ops and its state queries into false.
 */
#include "foundation/tweens/mb_tween_animation_composite.h"

#include <stdexcept>

namespace kitchen::Quenth {

// Handlers added while showAnim is missing go to missing_, which this class never raises, and they
// do not move to an animation assigned later.
engine::Event<>& MBTweenAnimationComposite::OnEndStateSetEvent() {
    return showAnim ? showAnim->OnEndStateSetEvent() : missing_;
}

engine::Event<>& MBTweenAnimationComposite::OnBeginStateSetEvent() {
    return hideAnim ? hideAnim->OnBeginStateSetEvent() : missing_;
}

bool MBTweenAnimationComposite::IsAnimationRunning() const {
    return (showAnim && showAnim->IsAnimationRunning()) || (hideAnim && hideAnim->IsAnimationRunning());
}

// The running state is derived from the two animations, so there is no flag here to set.
void MBTweenAnimationComposite::SetIsAnimationRunning(bool) {
    throw std::logic_error("MBTweenAnimationComposite: IsAnimationRunning cannot be set");
}

bool MBTweenAnimationComposite::IsInBeginState() const { return hideAnim && hideAnim->IsInBeginState(); }
bool MBTweenAnimationComposite::IsInEndState() const { return showAnim && showAnim->IsInEndState(); }

void MBTweenAnimationComposite::SetEndState(float delay) {
    if (showAnim) showAnim->SetEndState(delay);
}

void MBTweenAnimationComposite::SetBeginState(float delay) {
    if (hideAnim) hideAnim->SetBeginState(delay);
}

void MBTweenAnimationComposite::SetBeginStateImmediately() {
    if (hideAnim) hideAnim->SetBeginStateImmediately();
}

void MBTweenAnimationComposite::SetEndStateImmediately() {
    if (showAnim) showAnim->SetEndStateImmediately();
}

}  // namespace kitchen::Quenth
