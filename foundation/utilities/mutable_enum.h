#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/scriptable_object.h"

namespace kitchen {

// A named list of texts kept as a settings asset, looked up by its asset
// name. The assets are the files "<Name>.mutable_enum.json" in any folder
// below the assets root, each {"elements": [texts]}.
class MutableEnum : public engine::ScriptableObject {
public:
    static constexpr std::string_view DEFAULT_VALUE = "DefaultValue";
    static constexpr std::string_view FileSuffix = ".mutable_enum.json";

    const std::vector<std::string>& Elements() const { return elements; }
    void FromJson(const nlohmann::json& data) override;

    // The first call loads every mutable-enum asset. Two assets of one name
    // make that first lookup fail with an error; the first (by path) is kept.
    static bool TryGetMutableEnum(std::string_view name, const MutableEnum*& list);

private:
    std::vector<std::string> elements;
    static bool LoadAll();
    static std::unique_ptr<std::map<std::string, std::unique_ptr<MutableEnum>, std::less<>>> enums;
};

// Binds a field to one mutable enum by its asset name; looked up once.
class MutableEnumAttribute {
public:
    explicit MutableEnumAttribute(std::string name) : resourceName(std::move(name)) {}

    const std::string& ResourceName() const { return resourceName; }
    bool IsLoaded() const { return isLoaded; }
    const MutableEnum* CurrentMutableEnum() const { return currentMutableEnum; }
    // Only the first call looks the list up.
    void Load();

private:
    std::string resourceName;
    bool isLoaded = false;
    const MutableEnum* currentMutableEnum = nullptr;
};

}  // namespace kitchen
