/*
 * Switches the hand's pose by activating one object from its list.
 */
#include "stations/ingredients/hands/hand.h"

namespace kitchen {

void Hand::SetPose(PoseType poseType) {
    // All are hidden first, so an object shared by two poses still shows.
    for (const HandPose& pose : _handPoses)
        if (engine::GameObject* go = pose.handObject.Get()) go->SetActive(false);
    for (const HandPose& pose : _handPoses)
        if (pose.poseType == poseType) {
            if (engine::GameObject* go = pose.handObject.Get()) go->SetActive(true);
            return;
        }
}

}  // namespace kitchen
