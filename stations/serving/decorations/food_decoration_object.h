/*
 * Carries the authored data for both ends of a topping's trip, the local pose in its slot and the
 * world pose on the dish, while the decoration that owns it does the moving.
 */
#pragma once

#include "engine/core/component.h"
#include "foundation/feedback/feedback.h"
#include "stations/serving/decorations/i_decoration_plate_object.h"
#include "stations/serving/decorations/i_food_decoration_object.h"

namespace kitchen {

// A topping that lies in its plate slot and flies onto the dish.
class FoodDecorationObject : public engine::Component, public IFoodDecorationObject, public IDecorationPlateObject {
public:
    // Authored.
    TransformData spawnTransformData;
    engine::Vector3 targetPositionOffset{0.0f};
    // Taken as an absolute world rotation, so the dish's own turn is not added.
    engine::Vector3 targetRotation{0.0f};
    engine::Vector3 targetScale{1.0f};
    Feedback decorationFeedback;

    engine::Vector3 TargetPositionOffset() const override { return targetPositionOffset; }
    engine::Vector3 TargetRotation() const override { return targetRotation; }
    engine::Vector3 TargetScale() const override { return targetScale; }
    engine::Transform* Transform() const override { return GetTransform(); }
    const TransformData& SpawnTransformData() const override { return spawnTransformData; }

    // Triggered by a timer that starts with the flight, so the authored delay decides whether it
    // plays before or after landing.
    void PlayDecorationFeedback() const { decorationFeedback.Play(); }
};

}  // namespace kitchen
