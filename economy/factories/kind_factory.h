#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/util/log.h"

namespace kitchen {

// How to build each class of a family authored as JSON objects that name
// their class in "kind".
template <class T>
using KindMakers = std::map<std::string, std::function<std::unique_ptr<T>()>, std::less<>>;

// The maker of one class of the family T.
template <class T, class Kind>
std::function<std::unique_ptr<T>()> MakerOf() {
    return [] { return std::make_unique<Kind>(); };
}

// Builds the object that data names in "kind", reads its fields and names it
// ("name", else "<kind>_<key>"). Anything wrong is logged, naming the family
// by what ("Cost", "Shop item"), and gives none. keyOf gives an object's key.
template <class T, class KeyOf>
std::unique_ptr<T> CreateOfKind(const nlohmann::json& data, const KindMakers<T>& makers, const std::string& what,
                                KeyOf keyOf) {
    if (!data.is_object()) {
        engine::Log::Warning(what + " data is not an object; skipped");
        return nullptr;
    }
    const auto kindField = data.find("kind");
    const std::string kind =
        kindField != data.end() && kindField->is_string() ? kindField->get<std::string>() : "";
    const auto maker = makers.find(kind);
    if (maker == makers.end()) {
        engine::Log::Warning(what + " of unknown kind \"" + kind + "\"; skipped");
        return nullptr;
    }
    auto object = maker->second();
    try {
        object->FromJson(data);
        object->SetName(data.value("name", kind + "_" + keyOf(*object)));
    } catch (const std::exception& e) {
        engine::Log::Warning(what + " " + keyOf(*object) + " of kind " + kind + " is malformed (" + e.what() +
                             "); skipped");
        return nullptr;
    }
    return object;
}

}  // namespace kitchen
