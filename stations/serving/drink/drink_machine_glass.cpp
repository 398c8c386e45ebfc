/*
 * Keeps the glass's liquid level, its colour and its pose. Each pour raises the level, is booked
 * under its liquid's id and leads to a fresh mix of all booked amounts; reaching the cylinder's
 * height raises the full event and then drops its listeners. Movement is a separate coroutine,
 * with one handle that each new move stops and replaces.
 */
#include "stations/serving/drink/drink_machine_glass.h"

#include <algorithm>
#include <utility>

#include "core/motion/timed_move.h"

namespace kitchen {

void DrinkMachineGlass::Awake() {
    ServingVessel::Awake();
    SetState(TablewareContainerState::Free);
}

void DrinkMachineGlass::OnDestroy() {
    onGlassIsFull.RemoveAllListeners();
    ServingVessel::OnDestroy();
}

void DrinkMachineGlass::AddFill(float additionalFill, const Liquid& liquid) {
    // Without a controller nothing is booked either, so the fillings never run ahead of the
    // visible liquid.
    kitchen::LiquidController* controller = liquidController.Get();
    if (!controller) return;
    // additionalFill is a share of the height, while the controller works in height units: with a
    // height of 2, a pour of 0.25 raises the level by 0.5.
    controller->SetFillAmount(controller->FillAmount() + controller->CylinderHeight() * additionalFill);
    // Pours with the same liquidID share one entry, which keeps the colour and transparency of its
    // first pour; later pours only add to its amount.
    auto same = std::find_if(run_.fillings.begin(), run_.fillings.end(),
                             [&liquid](const LiquidFilling& f) { return f.liquid.liquidID == liquid.liquidID; });
    if (same != run_.fillings.end())
        same->fill += additionalFill;
    else
        run_.fillings.push_back({liquid, additionalFill});

    // The total can still be 0 after an entry is added, as when a filling curve starts at 0; the
    // shares below divide by it.
    float total = 0.0f;
    for (const LiquidFilling& f : run_.fillings) total += f.fill;
    // Nothing poured yet: there is no mix to show.
    if (total > 0.0f) {
        engine::Color color(0.0f, 0.0f, 0.0f, 1.0f);
        float transparency = 0.0f;
        // Each liquid counts by its part of the total. With 0.3 of a liquid whose red is 1.0 and
        // 0.1 of one whose red is 0.2, the shares are 0.75 and 0.25 and the mixed red is 0.75 +
        // 0.05 = 0.8.
        for (const LiquidFilling& f : run_.fillings) {
            const float share = f.fill / total;
            color.r += f.liquid.color.r * share;
            color.g += f.liquid.color.g * share;
            color.b += f.liquid.color.b * share;
            color.a += f.liquid.color.a * share;
            transparency += f.liquid.transparency * share;
        }
        controller->SetColor(color);
        controller->SetTransparency(transparency);
    }
    if (controller->FillAmount() >= controller->CylinderHeight()) {
        onGlassIsFull.Invoke();
        // Further pours into a full glass meet this condition again, but find no listeners left to
        // call.
        onGlassIsFull.RemoveAllListeners();
    }
}

void DrinkMachineGlass::MoveTo(engine::Transform* target, std::function<void()> onFinishCallback) {
    // The old move is stopped before the start pose is read, so two routines never write the pose
    // in turn and the new move starts from where the glass is now.
    StopCoroutine(run_.move);
    run_.move = {};
    engine::Transform* self = GetTransform();
    const engine::Vector3 startPosition = self->GetPosition();
    const engine::Quaternion startRotation = self->GetRotation();
    // The target's pose is read once, so a target that moves later is not followed. A null target
    // keeps the current pose as the end, and the callback is still passed on.
    const engine::Vector3 endPosition = target ? target->GetPosition() : startPosition;
    const engine::Quaternion endRotation = target ? target->GetRotation() : startRotation;
    // The duration follows from the distance, so at the default speed of 30 a way of 15 units
    // takes half a second.
    const float duration = SpeedDuration(engine::math::Distance(startPosition, endPosition), moveVelocity);
    const engine::AnimationCurve curve = moveCurvy;
    auto step = [this, startPosition, startRotation, endPosition, endRotation, curve](float t) {
        // The curve turns elapsed share into travelled share. The clamp keeps the position between
        // start and end: a curve value of 1.2 still gives the end position.
        const float a = curve.Evaluate(t);
        GetTransform()->SetPositionAndRotation(
            startPosition + (endPosition - startPosition) * std::clamp(a, 0.0f, 1.0f),
            engine::math::Slerp(startRotation, endRotation, a));
    };
    run_.move = StartCoroutine(TimedMove(duration, std::move(step), std::move(onFinishCallback)));
}

}  // namespace kitchen
