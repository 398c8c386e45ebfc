#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "economy/items/open_item_method_type.h"
#include "engine/core/event.h"
#include "engine/core/scriptable_object.h"
#include "engine/core/transform.h"

namespace kitchen {

// Anything the player can unlock. An item opens once: its open flag is
// stored under contentKey + "_is_open" (never for a consumable, which opens
// again and again), and a default item reads as open without a stored flag.
class ContentItemBase : public engine::ScriptableObject {
public:
    // Raised with the item after every successful opening of any item.
    static inline engine::Action<ContentItemBase*> OnOpened;

    const std::string& ContentKey() const { return contentKey; }
    void SetContentKey(std::string key) { contentKey = std::move(key); }
    bool IsDefault() const { return isDefault; }
    void SetIsDefault(bool value) { isDefault = value; }
    bool IsConsumable() const { return consumable; }
    // The preference key of the open flag.
    std::string OpenPrefsKey() const { return contentKey + "_is_open"; }

    // The stored flag, or isDefault when none is stored.
    virtual bool IsOpen() const;
    // Nothing when already open. Otherwise stores the flag (not flushed)
    // unless consumable, runs the kind's opening step and raises OnOpened.
    virtual void Open(OpenItemMethodType method, engine::Transform* transform);

    // The item's data form (remote overrides), as JSON text.
    void Deserialize(std::string_view json) { DeserializeInternal(json); }
    std::string Serialize() const { return SerializeInternal(); }

    void FromJson(const nlohmann::json& data) override;

    std::string contentKey;
    bool consumable = false;
    bool isDefault = false;

protected:
    virtual void OpenInternal(OpenItemMethodType /*method*/, engine::Transform* /*transform*/) {}
    virtual void DeserializeInternal(std::string_view json) = 0;
    virtual std::string SerializeInternal() const = 0;
};

}  // namespace kitchen
