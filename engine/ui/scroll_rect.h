#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/math.h"

namespace engine {

// A scroll view: dragging moves its content rectangle inside the viewport
// (its own rectangle unless set). The content is expected to be a direct
// child of the viewport. The normalised position is 0 when the content's
// left (bottom) edge meets the viewport's, 1 when its right (top) edge does.
// After a drag the content glides on with its velocity, slowing down by
// decelerationRate per second; Elastic content springs back inside the
// viewport, Clamped content never leaves it. onValueChanged reports the
// normalised position in the LateUpdate of every frame the content moved.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the elastic spring takes to pull the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the velocity kept after one second.
    float decelerationRate = 0.135f;
    Event<Vector2> onValueChanged;

    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    // Canvas units per second.
    const Vector2& GetVelocity() const { return velocity_; }
    void SetVelocity(const Vector2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2(0.0f); }
    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Box {
        Vector2 min{0.0f}, max{0.0f};
        Vector2 size() const { return max - min; }
        bool operator==(const Box&) const = default;
    };
    RectTransform* ViewRect() const;
    // Viewport and content bounds in viewport space; content smaller than
    // the viewport counts as the viewport's size.
    void Bounds(Box& view, Box& contentBox) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    // The move that would bring the content (shifted by delta) inside.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void RememberState();

    Vector2 velocity_{0.0f};
    Vector2 pointerStartLocal_{0.0f};
    Vector2 contentStartPosition_{0.0f};
    bool dragging_ = false;
    // What the last report saw.
    Box prevView_, prevContent_;
    Vector2 prevPosition_{0.0f};
    Ref<RectTransform> prevContentRect_;
};

}  // namespace engine
