/*
 * Defines the settings asset base's destructor out of line, with default behaviour.
 */
#include "engine/core/scriptable_object.h"

namespace engine {
ScriptableObject::~ScriptableObject() = default;
}
