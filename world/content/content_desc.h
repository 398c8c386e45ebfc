#pragma once

#include "engine/core/object.h"
#include "foundation/assets/asset_link.h"
#include "world/content/kinds/content_item.h"

namespace kitchen {

// The box an item is delivered in.
struct ContentDesc {
    engine::Ref<ContentItem> contentItem;
    AssetLink contentBox;
};

}  // namespace kitchen
