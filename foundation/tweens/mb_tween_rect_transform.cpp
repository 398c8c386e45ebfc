/*
 * Animates the anchored position or size of UI rectangles. The tweens fall back to their own
 * rectangle on waking, and MoveTo starts a position run from the current place through
 * RunPositionTween.
 */
#include "foundation/tweens/mb_tween_rect_transform.h"

#include "foundation/tweens/mb_tween_position.h"

namespace kitchen::Quenth {
namespace {
// Gives null when the component sits on a plain transform; the target then stays empty and updates
// do nothing.
engine::RectTransform* OwnRect(const engine::Component* c) {
    return dynamic_cast<engine::RectTransform*>(c->GetTransform());
}
}  // namespace

void MBTweenRectTransformPosition::Awake() {
    MBTweenBase::Awake();
    if (!target) target = OwnRect(this);
}

void MBTweenRectTransformPosition::UpdateTweenWithFactor(float factor) {
    if (engine::RectTransform* rt = target.Get())
        rt->SetAnchoredPosition(engine::math::LerpUnclamped(startPosition, endPosition, factor));
}

void MBTweenRectTransformSize::Awake() {
    MBTweenBase::Awake();
    if (!target) target = OwnRect(this);
}

void MBTweenRectTransformSize::UpdateTweenWithFactor(float factor) {
    // The clamped Lerp keeps the size between its ends: from 100 to 200, a factor of 1.1 still
    // gives 200.
    if (engine::RectTransform* rt = target.Get()) rt->SetSizeDelta(engine::math::Lerp(startSize, endSize, factor));
}

void MBTweenUIPosition::Awake() {
    MBTweenBase::Awake();
    if (!target) target = OwnRect(this);
}

void MBTweenUIPosition::UpdateTweenWithFactor(float factor) {
    if (engine::RectTransform* rt = target.Get())
        rt->SetAnchoredPosition(engine::Vector2(engine::math::LerpUnclamped(startPosition.x, endPosition.x, factor),
                                                engine::math::LerpUnclamped(startPosition.y, endPosition.y, factor)));
}

void MBTweenUIPosition::MoveTo(engine::RectTransform* rect, const engine::Vector2& position, float duration) {
    if (!rect) return;
    // Read before GetOrAdd, so the start is where the rectangle stood before a new component could
    // wake.
    const engine::Vector2 current = rect->GetAnchoredPosition();
    RunPositionTween(GetOrAdd<MBTweenUIPosition>(rect->GetGameObject()), rect, current, position, duration);
}

}  // namespace kitchen::Quenth
