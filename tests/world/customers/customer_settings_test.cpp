/*
 * Loads a settings catalog from JSON and checks what becomes of good, partly readable and
 * malformed records. A bad detail costs only that detail, while a flag set of the wrong shape
 * costs the whole record, and the log must mention both.
 */
#include "world/customers/customer_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/render/material.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"
#include "world/customers/customer.h"

namespace kitchen {
namespace {

class CustomerSettingsTest : public testing::EngineTest {};

TEST_F(CustomerSettingsTest, TheCatalogReadsFlagSetsByNameAndLeavesOutWhatDoesNotRead) {
    auto skin = std::make_unique<engine::Material>("Standard");
    // The plain pointer is taken before the move, because skin is empty afterwards and the test
    // still needs the address to compare with.
    engine::Material* tan = skin.get();
    engine::Assets::RegisterAsset("materials/test/tan", std::move(skin));
    const nlohmann::json data = nlohmann::json::parse(R"({
        "male": [
            {"customerType": 4, "material": "materials/test/tan", "clothesType": ["Pirate1", "Pirate3"],
             "hairstyleType": ["Pirate", "NoSuchHat"], "mustacheType": []},
            {"customerType": 4, "clothesType": "Pirate1"},
            {"customerType": 0, "material": "materials/test/none"}
        ],
        "female": [
            {"customerType": 2, "clothesType": ["Sweet2"], "hairstyleType": ["SweetHat"], "earringsType": ["Earrings"]}
        ]
    })");
    // The capture has to exist before FromJson runs, since the messages checked at the end are
    // logged during loading.
    engine::LogCapture log;
    CustomerSettingsCatalog catalog;
    catalog.FromJson(data);
    // Four records minus the malformed one leave three, males before females: all[0] is male
    // record 0, all[1] is male record 2 and all[2] is the female one.
    const auto all = catalog.All();
    ASSERT_EQ(all.size(), 3u) << "the record whose flag set is no list is left out";

    auto* pirate = dynamic_cast<MaleCustomerSettings*>(all[0].Get());
    ASSERT_NE(pirate, nullptr);
    EXPECT_EQ(pirate->CustomerType(), CustomerType::Pirate);
    EXPECT_EQ(pirate->Material(), tan);
    EXPECT_EQ(pirate->clothesType, static_cast<MaleCustomerClothesType>(
                                       static_cast<int32_t>(MaleCustomerClothesType::Pirate1) |
                                       static_cast<int32_t>(MaleCustomerClothesType::Pirate3)));
    EXPECT_EQ(pirate->hairstyleType, MaleCustomerHairstyleType::Pirate) << "an unknown name is dropped";
    // An empty list means None, unlike a missing field, which keeps the default.
    EXPECT_EQ(pirate->mustacheType, MaleCustomerMustacheType::None);
    EXPECT_EQ(pirate->noseType, MaleCustomerNoseType::Nose) << "a missing field keeps its default";
    EXPECT_EQ(pirate->headType, MaleCustomerHeadType::Head1);

    auto* plain = dynamic_cast<MaleCustomerSettings*>(all[1].Get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Material(), nullptr) << "a material path that names nothing leaves none";

    auto* sweet = dynamic_cast<FemaleCustomerSettings*>(all[2].Get());
    ASSERT_NE(sweet, nullptr);
    EXPECT_EQ(sweet->CustomerBuilderType(), CustomerBuilderType::Female);
    EXPECT_EQ(sweet->earringsType, FemaleCustomerEarringsType::Earrings);
    EXPECT_EQ(sweet->hairstyleType, FemaleCustomerHairstyleType::SweetHat);

    EXPECT_TRUE(log.HasSubstring("NoSuchHat"));
    // Records are numbered from 0 within their own list, so this is the second male.
    EXPECT_TRUE(log.HasSubstring("male record 1 is malformed"));
    EXPECT_TRUE(log.HasSubstring("materials/test/none"));
}

}  // namespace
}  // namespace kitchen
