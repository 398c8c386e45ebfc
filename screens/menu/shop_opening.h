#pragma once

#include <functional>
#include <optional>

#include "economy/items/item_type.h"

namespace kitchen {

// Opens the shop popup on the tab of the item type (tab 0 without a type
// or when no tab has it), and calls onHidden once it has closed.
void OpenShopPopup(std::optional<ItemType> itemType, std::function<void()> onHidden);

}  // namespace kitchen
