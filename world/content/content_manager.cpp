#include "world/content/content_manager.h"

namespace kitchen {

// The road itself is built with the content items; nothing to rebuild yet.
void ContentManager::ApplyRemotes(const UnlockContentRoadSerialized* /*record*/) {}

}  // namespace kitchen
