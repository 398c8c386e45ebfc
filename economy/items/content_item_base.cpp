/*
 * Opens items and keeps the open state in the preferences rather than in the object, so items that
 * share a contentKey also share the stored flag.
 */
#include "economy/items/content_item_base.h"

#include "engine/util/json_fields.h"
#include "foundation/persistence/custom_prefs.h"

namespace kitchen {

bool ContentItemBase::IsOpen() const {
    return CustomPrefs::GetBool(OpenPrefsKey(), isDefault);
}

void ContentItemBase::Open(OpenItemMethodType method, engine::Transform* transform) {
    if (IsOpen()) return;
    // Stored first, so OpenInternal and the listeners already find the item open.
    if (!consumable) CustomPrefs::SetBool(OpenPrefsKey(), true, false);
    OpenInternal(method, transform);
    OnOpened.Invoke(this);
}

void ContentItemBase::FromJson(const nlohmann::json& data) {
    engine::json::ReadField(data, "contentKey", contentKey);
    engine::json::ReadField(data, "consumable", consumable);
    engine::json::ReadField(data, "isDefault", isDefault);
}

}  // namespace kitchen
