#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "world/content/content_desc.h"
#include "world/content/kinds/content_item.h"
#include "world/content/unlock_content_road.h"
#include "world/content/unlock_content_road_serialized.h"

namespace kitchen {

// The catalogue of kitchen equipment, the boxes the items come in and the
// road of items by day, which the remote configuration may replace.
class ContentManager : public ScriptableSingleton<ContentManager> {
public:
    const std::vector<ContentItem*>& CurrentContentItems() const { return contentItems; }
    const kitchen::UnlockContentRoad& UnlockContentRoad() const { return unlockContentRoad; }
    const std::vector<ContentDesc>& ContentItems() const { return contentItemsDescs; }

    // Rebuilds the road from the record when it has days (a record whose keys
    // name no item leaves a road without days, with a warning naming them);
    // otherwise the authored road stays.
    void ApplyRemotes(const UnlockContentRoadSerialized* record);
    // The box template of the item's first description; false without one.
    bool TryGetContentBox(const ContentItem* item, engine::GameObject*& boxTemplate);
    // The described items of the kind, in description order.
    std::vector<ContentItem*> GetContentItems(ContentItem::ContentItemType type) const;

    // Authoring aids: the road as JSON in unlockContentRoadSerializedString,
    // and back through ApplyRemotes.
    void SerializeRecipes();
    void DeserializeRecipes();

    // Items and their boxes owned here, for tests and the authored data.
    ContentItem* AddContentItem(std::unique_ptr<ContentItem> item);
    void AddContentDesc(ContentItem* item, std::string boxPath);

    // The items, their boxes (by identification key) and the road in its
    // serialized form; a malformed member keeps what was there.
    void FromJson(const nlohmann::json& data) override;

    std::string unlockContentRoadSerializedString;

private:
    std::vector<std::unique_ptr<ContentItem>> ownedItems;
    std::vector<ContentItem*> contentItems;
    kitchen::UnlockContentRoad unlockContentRoad;
    std::vector<ContentDesc> contentItemsDescs;
};

}  // namespace kitchen
