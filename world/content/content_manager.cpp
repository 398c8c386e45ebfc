/*
 * Holds the item catalogue, links items to their boxes and builds the road of unlocks from
 * serialized records. FromJson fills these in a fixed order, items first, because boxes and road
 * both find their items by looking through the catalogue. ApplyRemotes can later replace the road
 * alone, leaving items and boxes as they are.
 */
#include "world/content/content_manager.h"

#include "engine/util/json_fields.h"
#include "engine/util/log.h"

namespace kitchen {

void ContentManager::ApplyRemotes(const UnlockContentRoadSerialized* record) {
    if (!record || record->days.empty()) return;
    std::vector<std::string> unmatched;
    // The new road takes over even when some keys match no item; those are only gathered for the
    // warning.
    unlockContentRoad = UnlockContentRoad::Create(*record, contentItems, &unmatched);
    if (unmatched.empty()) return;
    std::string keys;
    // Keys "a" and "b" are joined as "a, b", with no separator before the first.
    for (const std::string& key : unmatched) keys += (keys.empty() ? "" : ", ") + key;
    engine::Log::Warning("ContentManager: the remote unlock road names no item as " + keys);
}

// The first description of the item decides: if its asset is no game object the answer is false,
// and later descriptions are not tried. The output is null whenever the result is false.
bool ContentManager::TryGetContentBox(const ContentItem* item, engine::GameObject*& boxTemplate) {
    boxTemplate = nullptr;
    for (ContentDesc& desc : contentItemsDescs) {
        if (desc.contentItem.Get() != item) continue;
        boxTemplate = dynamic_cast<engine::GameObject*>(desc.contentBox.GetAsset());
        return boxTemplate != nullptr;
    }
    return false;
}

std::vector<ContentItem*> ContentManager::GetContentItems(ContentItem::ContentItemType type) const {
    std::vector<ContentItem*> items;
    for (const ContentDesc& desc : contentItemsDescs)
        if (ContentItem* item = desc.contentItem.Get(); item && item->ItemType() == type) items.push_back(item);
    return items;
}

void ContentManager::SerializeRecipes() {
    unlockContentRoadSerializedString = engine::json::ToJson(UnlockContentRoadSerialized::Create(unlockContentRoad));
}

// A parsed record goes through ApplyRemotes, so one without days also leaves the road alone.
void ContentManager::DeserializeRecipes() {
    UnlockContentRoadSerialized record;
    std::string error;
    if (!engine::json::FromJson(unlockContentRoadSerializedString, record, &error)) {
        engine::Log::Warning("ContentManager: the serialized road does not parse (" + error + "); the road stays");
        return;
    }
    ApplyRemotes(&record);
}

// One vector owns the item and the other lists it by plain pointer. The pointer stays valid when
// the vectors grow, since only the owning handles move, not the items.
ContentItem* ContentManager::AddContentItem(std::unique_ptr<ContentItem> item) {
    ContentItem* raw = item.get();
    ownedItems.push_back(std::move(item));
    contentItems.push_back(raw);
    return raw;
}

// Only the path is recorded here; the asset is asked for in TryGetContentBox.
void ContentManager::AddContentDesc(ContentItem* item, std::string boxPath) {
    ContentDesc desc;
    desc.contentItem = item;
    desc.contentBox.assetPath = std::move(boxPath);
    contentItemsDescs.push_back(std::move(desc));
}

void ContentManager::FromJson(const nlohmann::json& data) {
    // Each member is read under its own guard, so an exception in one is logged and the following
    // ones are still read.
    auto guarded = [&](const char* what, auto read) {
        try {
            read();
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("ContentManager: ") + what + " is malformed (" + e.what() +
                                 "); it keeps what it had");
        }
    };
    guarded("contentItems", [&] {
        const auto it = data.find("contentItems");
        if (it == data.end()) return;
        // Items are gathered aside and added only once all have been read: if the third entry
        // throws, the first two are not added either.
        std::vector<std::unique_ptr<ContentItem>> read;
        for (const auto& entry : *it) {
            auto item = std::make_unique<ContentItem>();
            item->FromJson(entry);
            if (entry.contains("name")) item->SetName(entry.at("name").get<std::string>());
            read.push_back(std::move(item));
        }
        for (auto& item : read) AddContentItem(std::move(item));
    });
    guarded("contentItemsDescs", [&] {
        const auto it = data.find("contentItemsDescs");
        if (it == data.end()) return;
        for (const auto& entry : *it) {
            std::string key;
            AssetLink box;
            engine::json::ReadField(entry, "contentItem", key);
            engine::json::ReadField(entry, "contentBox", box);
            // When several items share a key, the first in the catalogue gets the box. A key
            // without an item skips just this entry.
            ContentItem* found = nullptr;
            for (ContentItem* item : contentItems)
                if (!found && item->IdentificationKey() == key) found = item;
            if (!found) {
                engine::Log::Warning("ContentManager: a box names no item as " + key);
                continue;
            }
            AddContentDesc(found, box.assetPath);
        }
    });
    guarded("unlockContentRoad", [&] {
        const auto it = data.find("unlockContentRoad");
        if (it == data.end()) return;
        // The record is read in full before the road is assigned, so a throw here leaves the old
        // road. Unlike in ApplyRemotes, a record without days does replace it.
        UnlockContentRoadSerialized road;
        it->get_to(road);
        std::vector<std::string> unmatched;
        unlockContentRoad = UnlockContentRoad::Create(road, contentItems, &unmatched);
        for (const std::string& key : unmatched) engine::Log::Warning("ContentManager: the road names no item as " + key);
    });
    engine::json::ReadField(data, "unlockContentRoadSerializedString", unlockContentRoadSerializedString);
}

}  // namespace kitchen
