#pragma once

#include <vector>

#include "engine/core/component.h"
#include "stations/ingredients/hands/hand.h"

namespace kitchen {

// Where a tool is held: the hand of the equipped knife is made here, in the
// pose authored for the place.
class HandPlace : public engine::Component {
public:
    ::kitchen::Hand::PoseType handPose = ::kitchen::Hand::PoseType::Default;

    // The hand made here, or none.
    ::kitchen::Hand* Hand() const { return hand.Get(); }

    // Makes the hand from its template at this place (zero pose, unit
    // scale) in the authored pose.
    void CreateHand(const ::kitchen::Hand* handTemplate);
    // Makes the hand of the first equipped item whose class is exactly the
    // knife item; with none, no hand.
    void CreateEquippedKnifeHand(const std::vector<engine::Object*>& contentItems);

private:
    engine::Ref<::kitchen::Hand> hand;
};

}  // namespace kitchen
