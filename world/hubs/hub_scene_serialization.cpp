/*
 * Turns the built levels of a hub's contents into JSON text and back. Both directions read stored
 * text through TryRead, which rejects a text that is no record but merely skips a malformed
 * element. Saving merges the scene's current levels with the old record, while loading calls
 * Initialize on the contents whose keys match.
 */
#include "world/hubs/hub_scene_serialization.h"

#include <algorithm>

#include "engine/util/json_fields.h"
#include "engine/util/log.h"
#include "world/hubs/hub_scene.h"

namespace kitchen {

namespace {

// The stored elements, or none when the text holds no contentsData array.
bool TryRead(std::string_view text, std::vector<HubSceneSerialization::HubContentData>& elements,
             const std::string& where) {
    engine::json::Value value;
    if (!engine::json::Parse(text, value) || !value.is_object()) {
        engine::Log::Warning("Hub record " + where + " is not a record; its contents stay as they are");
        return false;
    }
    const auto it = value.find("contentsData");
    if (it == value.end() || !it->is_array()) return false;
    for (const engine::json::Value& item : *it) {
        HubSceneSerialization::HubContentData element;
        std::string error;
        // Each element is written out and parsed on its own, so one bad element costs just its own
        // level and not the whole record.
        if (!item.is_object() || !engine::json::FromJson(item.dump(), element, &error)) {
            engine::Log::Warning("Hub record " + where + " has a malformed element; it is skipped");
            continue;
        }
        elements.push_back(std::move(element));
    }
    return true;
}

}  // namespace

std::string HubSceneSerialization::CreateSerializeString(const HubScene& scene, std::string_view stored) {
    Data data;
    for (const auto& content : scene.HubContents())
        if (content) data.contentsData.push_back({content->ItemKey(), content->CurrentLevel()});
    std::vector<HubContentData> previous;
    if (!stored.empty() && TryRead(stored, previous, scene.PrefsKey())) {
        // The scene's levels win over stored ones. With oven at 3 in the scene and oven 2 and lamp
        // 1 stored, the result is oven 3, lamp 1. If a carried-over key is stored twice, the first
        // is kept, because kept is tested again for each element.
        for (HubContentData& element : previous) {
            const bool current = std::any_of(scene.HubContents().begin(), scene.HubContents().end(),
                                             [&](const auto& c) { return c && c->ItemKey() == element.contentKey; });
            const bool kept = std::any_of(data.contentsData.begin(), data.contentsData.end(),
                                          [&](const HubContentData& d) { return d.contentKey == element.contentKey; });
            if (!current && !kept) data.contentsData.push_back(std::move(element));
        }
    }
    return engine::json::ToJson(data);
}

void HubSceneSerialization::Deserialize(HubScene& scene, std::string_view text) {
    if (text.empty()) {
        for (const auto& content : scene.HubContents())
            if (content) content->Initialize(0);
        return;
    }
    std::vector<HubContentData> elements;
    // Leaving here keeps the contents in their present state instead of resetting them to level 0.
    if (!TryRead(text, elements, scene.PrefsKey())) return;
    for (const HubContentData& element : elements) {
        for (const auto& content : scene.HubContents()) {
            if (!content || content->ItemKey() != element.contentKey) continue;
            content->Initialize(element.contentLevel);
            // A key belongs to the first content that carries it. Elements for contents outside
            // the current list match nothing and are passed over.
            break;
        }
    }
}

}  // namespace kitchen
