/*
 * Checks the layout of the customer screen as it passes through its three sources: built-in
 * defaults, a remote layout and the settings' own serialized string. ApplyRemotes replaces the
 * layout, while Serialize and Deserialize carry it to and from the same JSON form. Input that is
 * absent or does not parse must leave the current layout in place.
 */
#include "core/customer_screen/customer_screen_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/assets.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using Button = CustomerScreenButtonType;
using Info = CustomerScreenSettings::NewCustomerScreenInfo;

class CustomerScreenSettingsTest : public testing::EngineTest {
protected:
    CustomerScreenSettings settings;
};

TEST_F(CustomerScreenSettingsTest, DefaultLayoutShowsFiveMainButtonsFromTheSecondLevelAndTheCafe) {
    const Info& layout = settings.newCustomerScreenInfo;
    const std::vector<Button> expected = {Button::Cook, Button::Kitchens, Button::Tableware, Button::Knives,
                                          Button::Tournament};
    EXPECT_EQ(layout.mainButtonTypes, expected);
    EXPECT_EQ(layout.additionalButtonType, Button::Cafe);
    // The argument counts levels from zero while the minimum counts from one: with a minimum of 2,
    // index 0 is level 1 and index 1 is level 2.
    EXPECT_FALSE(layout.ShowMainButtons(0));
    EXPECT_TRUE(layout.ShowMainButtons(1));
}

TEST_F(CustomerScreenSettingsTest, RemoteLayoutReplacesTheLayoutAndMissingMembersKeepTheirDefaults) {
    Info remote;
    ASSERT_TRUE(engine::json::FromJson(R"({"minLevelNumberForMainButtons":5,"additionalButtonType":0})", remote));
    settings.ApplyRemotes(&remote);
    const Info& layout = settings.newCustomerScreenInfo;
    EXPECT_FALSE(layout.ShowMainButtons(3));
    EXPECT_TRUE(layout.ShowMainButtons(4));
    EXPECT_EQ(layout.additionalButtonType, Button::None);
    // The remote text names no main buttons, so the five defaults remain.
    EXPECT_EQ(layout.mainButtonTypes.size(), 5u);

    // A null remote means there is nothing to apply, so the layout set before it stays.
    settings.ApplyRemotes(nullptr);
    EXPECT_EQ(settings.newCustomerScreenInfo, remote);
}

TEST_F(CustomerScreenSettingsTest, SerializedLayoutIsTheRemoteFormAndReadsBack) {
    // Keys come out in alphabetical order and buttons as their numbers, so Cafe is written as 5
    // and Tournament as 6.
    settings.Serialize();
    EXPECT_EQ(settings.newCustomerScreenInfoSerializedString,
              R"({"additionalButtonType":5,"mainButtonTypes":[1,2,3,4,6],"minLevelNumberForMainButtons":2})");

    settings.newCustomerScreenInfoSerializedString = R"({"mainButtonTypes":[6,1],"minLevelNumberForMainButtons":3})";
    settings.Deserialize();
    EXPECT_EQ(settings.newCustomerScreenInfo.mainButtonTypes, (std::vector<Button>{Button::Tournament, Button::Cook}));
    EXPECT_EQ(settings.newCustomerScreenInfo.minLevelNumberForMainButtons, 3);

    const Info before = settings.newCustomerScreenInfo;
    engine::LogCapture log;
    settings.newCustomerScreenInfoSerializedString = R"({"mainButtonTypes":"Cook"})";
    settings.Deserialize();
    // A text where a list belongs fails the whole parse, and the layout read before it survives
    // unchanged.
    EXPECT_EQ(settings.newCustomerScreenInfo, before);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(CustomerScreenSettingsTest, AuthoredSettingsLoad) {
    engine::LogCapture log;
    auto* authored = engine::Assets::LoadSettings<CustomerScreenSettings>("CustomerScreenSettings");
    ASSERT_NE(authored, nullptr);
    // A warning here would mean that the authored file loaded with some part of it refused.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_FALSE(authored->newCustomerScreenInfo.mainButtonTypes.empty());
    EXPECT_NE(authored->newCustomerScreenInfo.additionalButtonType, Button::None);
}

}  // namespace
}  // namespace kitchen
