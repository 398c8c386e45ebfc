#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/object.h"
#include "engine/core/scriptable_object.h"
#include "engine/render/material.h"
#include "foundation/utilities/enum_names.h"
#include "world/customers/female_customer_part_types.h"
#include "world/customers/kinds/customer_type.h"
#include "world/customers/male_customer_part_types.h"

namespace kitchen {

class Customer;

KITCHEN_NAMED_ENUM(CustomerBuilderType, int32_t,
    (None, 0),
    (Male, 1),
    (Female, 2),
    (Reward, 3),
);

// What kind of customer to build and which builder builds it.
class ICustomerSettings {
public:
    virtual ~ICustomerSettings() = default;
    virtual ::kitchen::CustomerType CustomerType() const = 0;
    virtual ::kitchen::CustomerBuilderType CustomerBuilderType() const = 0;
};

// A kind of ordinary customer and the wardrobe it draws from.
class BaseCustomerSettings : public engine::ScriptableObject, public ICustomerSettings {
public:
    ::kitchen::CustomerType CustomerType() const override { return customerType; }
    engine::Material* Material() const { return material.Get(); }
    Customer* OverridenCustomerTemplate() const { return overridenCustomerTemplate.Get(); }

    // Reads the kind and, by asset path, the material and the template;
    // a path that names nothing leaves that field empty, with a warning.
    void FromJson(const nlohmann::json& data) override;

    ::kitchen::CustomerType customerType = ::kitchen::CustomerType::Default;
    engine::Ref<engine::Material> material;
    engine::Ref<Customer> overridenCustomerTemplate;
};

class MaleCustomerSettings : public BaseCustomerSettings {
public:
    ::kitchen::CustomerBuilderType CustomerBuilderType() const override { return CustomerBuilderType::Male; }
    // The part kinds are lists of member names.
    void FromJson(const nlohmann::json& data) override;

    MaleCustomerHairstyleType hairstyleType = MaleCustomerHairstyleType::None;
    MaleCustomerClothesType clothesType = MaleCustomerClothesType::None;
    MaleCustomerMustacheType mustacheType = MaleCustomerMustacheType::None;
    MaleCustomerNoseType noseType = MaleCustomerNoseType::Nose;
    MaleCustomerHeadType headType = MaleCustomerHeadType::Head1;
};

class FemaleCustomerSettings : public BaseCustomerSettings {
public:
    ::kitchen::CustomerBuilderType CustomerBuilderType() const override { return CustomerBuilderType::Female; }
    void FromJson(const nlohmann::json& data) override;

    FemaleCustomerHairstyleType hairstyleType = FemaleCustomerHairstyleType::None;
    FemaleCustomerClothesType clothesType = FemaleCustomerClothesType::None;
    FemaleCustomerEarringsType earringsType = FemaleCustomerEarringsType::None;
};

// The prize customers: a complete template, nothing to draw.
class RewardCustomerSettings : public engine::ScriptableObject, public ICustomerSettings {
public:
    ::kitchen::CustomerType CustomerType() const override { return CustomerType::Reward; }
    ::kitchen::CustomerBuilderType CustomerBuilderType() const override { return CustomerBuilderType::Reward; }
};

// Every authored kind of ordinary customer, read from one settings asset:
// {"male": [records], "female": [records]}. A record that does not read is
// left out with a warning; the others stay.
class CustomerSettingsCatalog : public engine::ScriptableObject {
public:
    void FromJson(const nlohmann::json& data) override;
    // The records, male ones first, in file order.
    std::vector<engine::Ref<BaseCustomerSettings>> All() const;

private:
    std::vector<std::unique_ptr<BaseCustomerSettings>> records;
};

}  // namespace kitchen
