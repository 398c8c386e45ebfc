/*
 * Moves a content rectangle inside a viewport by drag, glide and spring, and reports the result.
 * The drag handlers record where pointer and content began and place the content from there;
 * LateUpdate derives a velocity during the drag and spends it afterwards. Both ask CalculateOffset
 * how to close a gap at the viewport's edge, and it, like the normalised positions, works on the
 * boxes Bounds measures in viewport space. The remembered state serves both the velocity and the
 * test for onValueChanged, so it is refreshed last.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

// How far content dragged past the edge by overStretching actually moves:
// less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // Without a size to scale by, the distance passes unchanged. Otherwise the result stays below
    // viewSize and keeps its sign: in a view of 100, 100 past the edge gives about 35 and 200
    // about 52.
    if (viewSize <= 0.0f) return overStretching;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// Critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // e approximates exp(-x), which keeps the spring stable over long frames. From rest at 0
    // towards 100, with smoothTime and dt both 0.1, x is 2, e about 0.147 and the result about 56.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has passed the target from either side; stopping there prevents a swing
    // back.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetRectTransform(GetGameObject());
}

void ScrollRect::Bounds(Box& view, Box& contentBox) const {
    view = Box{};
    contentBox = Box{};
    RectTransform* vr = ViewRect();
    if (!vr) return;
    const Rect r = vr->GetRect();
    view = Box{Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMax())};
    RectTransform* c = content.Get();
    if (!c) {
        contentBox = view;
        return;
    }
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    Vector2 min(std::numeric_limits<float>::max()), max(-std::numeric_limits<float>::max());
    for (const Vector3& w : corners) {
        const Vector3 p = vr->InverseTransformPoint(w);
        min = glm::min(min, Vector2(p.x, p.y));
        max = glm::max(max, Vector2(p.x, p.y));
    }
    Vector2 size = max - min;
    Vector2 centre = (min + max) * 0.5f;
    const Vector2 pivot = c->GetPivot();
    // Smaller content is padded to the view's size, and the pivot decides on which side. Content
    // from 0 to 60 with pivot 0, in a view from 0 to 100, has its centre moved from 30 to 50 and
    // so counts as 0 to 100.
    const Vector2 excess = view.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = view.size()[axis];
        }
    }
    contentBox = Box{centre - size * 0.5f, centre + size * 0.5f};
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Box v, c;
    Bounds(v, c);
    const float hidden = c.size()[axis] - v.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is just 1 or 0. Otherwise
    // content 300 long starting at -50, in a view of 100 starting at 0, gives 50 / 200 = 0.25.
    if (hidden <= 1e-4f) return v.min[axis] > c.min[axis] + 1e-4f ? 1.0f : 0.0f;
    return (v.min[axis] - c.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    Box v, cb;
    Bounds(v, cb);
    const float hidden = cb.size()[axis] - v.size()[axis];
    const float contentMin = v.min[axis] - value * hidden;
    Vector2 pos = c->GetAnchoredPosition();
    // Shifts the anchored position by the distance the box has to travel, which needs the
    // content's parent to share the viewport's scale, as it does for a direct child.
    const float wanted = pos[axis] + contentMin - cb.min[axis];
    if (std::abs(pos[axis] - wanted) > 0.01f) {
        pos[axis] = wanted;
        c->SetAnchoredPosition(pos);
        velocity_[axis] = 0.0f;
    }
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    return Vector2(GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition());
}
void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedOnAxis(0, position.x);
    SetNormalizedOnAxis(1, position.y);
}
float ScrollRect::GetHorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }
float ScrollRect::GetVerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    Box v, c;
    Bounds(v, c);
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float min = c.min[axis] + delta[axis];
        const float max = c.max[axis] + delta[axis];
        const float maxOffset = v.max[axis] - max;
        const float minOffset = v.min[axis] - min;
        // Since Bounds pads the content to the view's size, a gap opens on one side at a time.
        // Content starting 20 inside the view's low edge yields -20.
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = c->GetAnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // A press stops the glide even if no drag follows.
    velocity_ = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || !content) return;
    RectTransform* vr = ViewRect();
    if (!vr) return;
    // Both starts are taken together, the pointer's in the viewport's space because the content
    // itself moves during the drag.
    pointerStartLocal_ = Vector2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(vr, eventData.position, eventData.GetPressEventCamera(),
                                                             pointerStartLocal_);
    contentStartPosition_ = content->GetAnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !IsActiveAndEnabled() || !content) return;
    RectTransform* vr = ViewRect();
    Vector2 local;
    if (!vr || !RectTransformUtility::ScreenPointToLocalPointInRectangle(vr, eventData.position,
                                                                         eventData.GetPressEventCamera(), local))
        return;
    // Measured from the start of the drag, not from the last event, so the rubber correction does
    // not build up.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    // Adding the offset puts the content on the edge, where Clamped stays. Elastic gives part of
    // it back: dragged 100 past the edge of a 100 wide view, the offset is -100 and the content
    // sits about 35 beyond.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Box v, c;
        Bounds(v, c);
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], v.size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnEnable() {
    dragging_ = false;
    velocity_ = Vector2(0.0f);
    // The present state is taken as already seen, so enabling alone raises no change.
    RememberState();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2(0.0f);
}

void ScrollRect::RememberState() {
    prevContentRect_ = content;
    Bounds(prevView_, prevContent_);
    prevPosition_ = content ? content->GetAnchoredPosition() : Vector2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    // A newly set content is where the view starts, not a move.
    if (prevContentRect_.Get() != c) RememberState();
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (!dragging_ && dt > 0.0f && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
        Vector2 position = c->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising to dt makes the decay independent of the frame rate: at 0.135, a speed
                // of 1000 falls to 135 after one second in however many frames.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->GetAnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // Needs prevPosition_ from before this frame's move, hence ahead of RememberState. The
        // blend evens out jerky pointer steps: at a dt of 0.02 it goes a fifth of the way to the
        // fresh speed.
        const Vector2 fresh = (c->GetAnchoredPosition() - prevPosition_) / dt;
        velocity_ = math::Lerp(velocity_, fresh, dt * 10.0f);
    }
    Box v, cb;
    Bounds(v, cb);
    // A resized viewport or content counts as a change too. The state is stored after the
    // listeners have run, so a move they make raises no second report.
    if (!(v == prevView_) || !(cb == prevContent_) || c->GetAnchoredPosition() != prevPosition_) {
        onValueChanged.Invoke(GetNormalizedPosition());
        RememberState();
    }
}

}  // namespace engine
