#include "economy/items/content_item_base.h"

#include "foundation/persistence/custom_prefs.h"

namespace kitchen {

bool ContentItemBase::IsOpen() const {
    return CustomPrefs::GetBool(OpenPrefsKey(), isDefault);
}

void ContentItemBase::Open(OpenItemMethodType method, engine::Transform* transform) {
    if (IsOpen()) return;
    if (!consumable) CustomPrefs::SetBool(OpenPrefsKey(), true, false);
    OpenInternal(method, transform);
    OnOpened.Invoke(this);
}

void ContentItemBase::FromJson(const nlohmann::json& data) {
    contentKey = data.value("contentKey", contentKey);
    consumable = data.value("consumable", consumable);
    isDefault = data.value("isDefault", isDefault);
}

}  // namespace kitchen
