/*
 * Counts living PhysicsEventReceiver objects in one plain int, raised by both constructors and
 * lowered by the destructor, for LiveCount to return.
 */
#include "engine/physics/physics_event_receiver.h"

namespace engine {

namespace {
int g_liveReceivers = 0;
}

PhysicsEventReceiver::PhysicsEventReceiver() { ++g_liveReceivers; }
PhysicsEventReceiver::PhysicsEventReceiver(const PhysicsEventReceiver&) { ++g_liveReceivers; }
PhysicsEventReceiver::~PhysicsEventReceiver() { --g_liveReceivers; }
int PhysicsEventReceiver::LiveCount() { return g_liveReceivers; }

}  // namespace engine
