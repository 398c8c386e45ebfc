/*
 * Gives bounds-checked access to a collision's contacts.
 */
#include "engine/physics/collision.h"

#include <string>

#include "engine/util/log.h"

namespace engine {

const ContactPoint& Collision::GetContact(int index) const {
    if (index >= 0 && index < contactCount()) return contacts[static_cast<size_t>(index)];
    // Static because the function returns a reference, which must outlive the call.
    static const ContactPoint none;
    Log::Error("Collision has no contact " + std::to_string(index) + " (it has " + std::to_string(contactCount()) +
               ")");
    return none;
}

}  // namespace engine
