#pragma once

#include "foundation/singletons/scriptable_singleton.h"
#include "world/content/unlock_content_road_serialized.h"

namespace kitchen {

// The catalogue of kitchen equipment and its unlock road. Declared for the
// start-up; its behaviour comes with the content road, and until then the
// remote road is not applied.
class ContentManager : public ScriptableSingleton<ContentManager> {
public:
    // Rebuilds the road from the record when it has days; else the authored road stays.
    void ApplyRemotes(const UnlockContentRoadSerialized* record);
};

}  // namespace kitchen
