/*
 * Reads customer settings from JSON into records that the catalog owns. The catalog walks the male
 * and female lists and builds each entry through ReadRecord, whose FromJson reads the shared
 * fields first and then the kind's flag sets. Errors stay as local as possible: an unknown flag
 * name costs only that name, a malformed record only that record, while a list that is not an
 * array stops the whole read.
 */
#include "world/customers/customer_settings.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/util/json_fields.h"
#include "engine/util/log.h"
#include "world/customers/customer.h"

namespace kitchen {

namespace {

// A flag set written as a list of member names; unknown names are dropped
// with a warning. A missing member keeps the value.
template <class T>
void ReadFlags(const nlohmann::json& data, const char* name, T& value) {
    auto found = data.find(name);
    if (found == data.end() || found->is_null()) return;
    if (!found->is_array()) engine::json::ThrowWrongType(*found, "array");
    using U = std::underlying_type_t<T>;
    // Bits start from zero, so a present list replaces the old value instead of adding to it.
    // Names with the values 1 and 4 give 5; an empty list, or one with only unknown names, gives
    // 0.
    U bits = 0;
    for (const nlohmann::json& member : *found) {
        T parsed{};
        if (!member.is_string() || !TryParseEnum(member.get<std::string>(), parsed)) {
            engine::Log::Warning(std::string("Customer settings: ") + name + " has no member " + member.dump());
            continue;
        }
        bits = static_cast<U>(bits | static_cast<U>(parsed));
    }
    value = static_cast<T>(bits);
}

// A missing or null member gives an empty path, which the callers take as no asset to load.
std::string ReadPath(const nlohmann::json& data, const char* name) {
    std::string path;
    engine::json::ReadFieldUnlessNull(data, name, path);
    return path;
}

template <class T>
std::unique_ptr<BaseCustomerSettings> ReadRecord(const nlohmann::json& data, size_t index, const char* list) {
    auto record = std::make_unique<T>();
    try {
        // Named by position in the JSON list, as in "male[2]", before reading starts. Left-out
        // records still count, so the index matches the source list and not the place in the
        // catalog.
        record->SetName(std::string(list) + "[" + std::to_string(index) + "]");
        record->FromJson(data);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Customer settings: ") + list + " record " + std::to_string(index) +
                             " is malformed (" + e.what() + "); left out");
        return nullptr;
    }
    return record;
}

}  // namespace

void BaseCustomerSettings::FromJson(const nlohmann::json& data) {
    engine::json::RequireObject(data);
    engine::json::ReadFieldUnlessNull(data, "customerType", customerType);
    if (const std::string path = ReadPath(data, "material"); !path.empty()) {
        material = engine::Assets::Load<engine::Material>(path);
        // A failed load only warns; the record is kept without a material.
        if (!material) engine::Log::Warning("Customer settings: no material at " + path);
    }
    if (const std::string path = ReadPath(data, "overridenCustomerTemplate"); !path.empty()) {
        overridenCustomerTemplate = engine::Assets::Load<Customer>(path);
        if (!overridenCustomerTemplate) engine::Log::Warning("Customer settings: no customer template at " + path);
    }
}

void MaleCustomerSettings::FromJson(const nlohmann::json& data) {
    BaseCustomerSettings::FromJson(data);
    ReadFlags(data, "hairstyleType", hairstyleType);
    ReadFlags(data, "clothesType", clothesType);
    ReadFlags(data, "mustacheType", mustacheType);
    ReadFlags(data, "noseType", noseType);
    ReadFlags(data, "headType", headType);
}

void FemaleCustomerSettings::FromJson(const nlohmann::json& data) {
    BaseCustomerSettings::FromJson(data);
    ReadFlags(data, "hairstyleType", hairstyleType);
    ReadFlags(data, "clothesType", clothesType);
    ReadFlags(data, "earringsType", earringsType);
}

void CustomerSettingsCatalog::FromJson(const nlohmann::json& data) {
    engine::json::RequireObject(data);
    // Records are gathered here and swapped in at the end, so an exception on the way leaves the
    // catalog's previous records in place.
    std::vector<std::unique_ptr<BaseCustomerSettings>> read;
    auto readList = [&](const char* list, auto make) {
        auto found = data.find(list);
        if (found == data.end() || found->is_null()) return;
        if (!found->is_array()) engine::json::ThrowWrongType(*found, "array");
        for (size_t i = 0; i < found->size(); ++i)
            if (auto record = make((*found)[i], i, list)) read.push_back(std::move(record));
    };
    readList("male", ReadRecord<MaleCustomerSettings>);
    readList("female", ReadRecord<FemaleCustomerSettings>);
    records = std::move(read);
}

// The references follow the stored order, male records before female ones. Ownership stays with
// the catalog, and a later successful FromJson replaces the records they point to.
std::vector<engine::Ref<BaseCustomerSettings>> CustomerSettingsCatalog::All() const {
    std::vector<engine::Ref<BaseCustomerSettings>> all;
    for (const auto& record : records) all.emplace_back(record.get());
    return all;
}

}  // namespace kitchen
