#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/util/json.h"

namespace kitchen {

class HubScene;

// A hub's saved record: the built level of each content by key, as JSON.
class HubSceneSerialization {
public:
    struct HubContentData {
        std::string contentKey;
        int contentLevel = 0;
        ENGINE_JSON_RECORD(HubContentData, contentKey, contentLevel)
    };
    struct Data {
        std::vector<HubContentData> contentsData;
        ENGINE_JSON_RECORD(Data, contentsData)
    };

    // The record of the scene's current list, in its order. The elements of
    // stored that no current content matches follow, so a level bought while
    // the other content list was in use survives switching back.
    static std::string CreateSerializeString(const HubScene& scene, std::string_view stored = {});
    // Empty text: every content at level 0. Otherwise the named contents are
    // initialised; a text that is no record logs a warning and initialises
    // nothing, as does a record without contentsData.
    static void Deserialize(HubScene& scene, std::string_view text);
};

}  // namespace kitchen
