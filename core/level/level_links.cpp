/*
 * Holds one non-owning pointer that is null until Set stores a links object.
 */
#include "core/level/level_links.h"

namespace kitchen {

namespace {
ILevelLinks* current = nullptr;
}  // namespace

void LevelLinks::Set(ILevelLinks* links) {
    current = links;
}

ILevelLinks* LevelLinks::Current() {
    return current;
}

}  // namespace kitchen
