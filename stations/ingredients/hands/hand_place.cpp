#include "stations/ingredients/hands/hand_place.h"

#include "engine/core/transform.h"
#include "engine/util/math.h"

namespace kitchen {

void HandPlace::CreateHand(const ::kitchen::Hand* handTemplate) {
    if (!handTemplate) return;
    auto* made = engine::Instantiate(handTemplate, GetTransform());
    engine::Transform* t = made->GetTransform();
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
    made->SetPose(handPose);
    hand = made;
}

}  // namespace kitchen
