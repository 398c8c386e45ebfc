/*
 * Pins the remote game configuration: its field names and defaults, the contents of the shipped
 * JSON file, and the way a remote file is laid over the defaults when the SDK starts. One table,
 * Defaults(), serves as the reference for both the record and the shipped file. The remote tests
 * choose a file, initialise the SDK with the record type and then read the record back, and the
 * file has to be chosen before the initialisation. They also separate two kinds of bad input: an
 * integer out of range costs one field, while a malformed file costs all of its values.
 */
#include "core/config/plovix_game_config.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "tests/engine/sdk/sdk_test_support.h"
#include "tests/support/out_of_range_numbers.h"

namespace kitchen {
namespace config_test {
// The values 0 and 1 let the enum test show that number texts such as "1" are not taken for a
// member.
KITCHEN_NAMED_ENUM(TestMover, int, (Old, 0), (New, 1));
}  // namespace config_test
}  // namespace kitchen

namespace kitchen::testing {
namespace {

using config_test::TestMover;
using engine::LogCapture;
using engine::LogLevel;
using engine::sdk::Plovix;
using Json = nlohmann::json;

// Every field in order with its default; the literal's kind is the field's
// (1 an int, 3.0 a float, "" a text with no value).
const std::vector<std::pair<std::string, Json>>& Defaults() {
    // The table is built on the first call and shared afterwards, so returning a reference to it
    // is valid for the rest of the run.
    static const std::vector<std::pair<std::string, Json>> table = {
        {"isPlayerCookAvailable", 1},
        {"needShowDebugGUI", 0},
        {"rateUsPopupLevel", 5},
        {"none", 0},
        {"showResultScreen", 0},
        {"useShadows", 1},
        {"useShadowsWithoutInstancing", 1},
        {"shopInfoSerializedString", ""},
        {"costValuesSerializedString", ""},
        {"serializedWardrobeShopInfoString", ""},
        {"unlockContentRoadSerializedString", ""},
        {"knifeRageSettingsSerializedString", ""},
        {"knifeCutMoveType", ""},
        {"knifeCleanMoveType", ""},
        {"cuttingBoardCleanType", ""},
        {"doughBagMoveType", ""},
        {"cornPeelerControlType", ""},
        {"decorationSelectionType", ""},
        {"resultScreenType", ""},
        {"finishCuttingOnMaxProgress", 0},
        {"showHubAfterDayResult", 0},
        {"showHubButton", 0},
        {"recipeCustomerSerializedString", ""},
        {"progressionSettingsInfoSerializedString", ""},
        {"surpriseBoxSettingsSerializedString", ""},
        {"dayProgressSettingsSerializedString", ""},
        {"recipeBookSettingsSerializedString", ""},
        {"ingredientsSerializedString", ""},
        {"randomDataSerializedString", ""},
        {"panControllerStrategyInfoSerializedString", ""},
        {"rouletteSeed", 0},
        {"showNoButtonDelay", 3.0},
        {"collectXReward", 3},
        {"gemsRewardMultiplier", 3},
        {"coinsRewardMultiplier", 3},
        {"startCoinsCount", 0},
        {"progressionPerLevel", 10.25},
        {"rewardIngredientsDataSerializedString", ""},
        {"progressionRewardSkipButtonShowDelay", 3.0},
        {"dayResultRewardSkipButtonShowDelay", 3.0},
        {"ingredientsCustomerSkipButtonShowDelay", 3.0},
        {"prizeCustomerSkipButtonShowDelay", 3.0},
        {"surpriseBoxSkipButtonShowDelay", 3.0},
        {"nextResultScreenStageButtonShowDelay", 5.0},
        {"useNewRewardIngredients", 0},
        {"useNewHubScreen", 1},
        {"dayResultScreenCurrencyType", ""},
        {"hubScreenCurrencyType", ""},
        {"minLevelNumberForInterstitial", 0},
        {"minLevelNumberForShopButton", 2},
        {"minLevelNumberForWardrobeButton", 2},
        {"wardrobePopupType", ""},
        {"wardrobeInstantPurchase", 0},
        {"decorationDeskType", ""},
        {"useNewCustomerScreen", 0},
        {"newCustomerScreenInfoSerializedString", ""},
        {"recipeBookRecipeInfoSettingsSerializedString", ""},
        {"serializedLevelResultSettingsString", ""},
        {"specialFridgeSettingsSerializedString", ""},
        {"specialKnifeSettingsSerializedString", ""},
        {"resultOfferSettingsSerializedString", ""},
    };
    return table;
}

TEST(PlovixGameConfigTest, HasItsSixtyOneFieldsAtTheirDefaults) {
    const Json actual = PlovixGameConfig{};
    // The count is fixed separately, so a field added to both the record and the table still has
    // to be acknowledged here.
    ASSERT_EQ(Defaults().size(), 61u);
    // Equal sizes together with every listed name being present mean that the record has no field
    // the table lacks.
    EXPECT_EQ(actual.size(), Defaults().size());
    for (const auto& [name, expected] : Defaults()) {
        ASSERT_TRUE(actual.contains(name)) << name;
        // The JSON library treats 3 and 3.0 as equal, so the value check below would miss an int
        // field turned into a float. The kinds are therefore compared as well.
        EXPECT_EQ(actual[name].type(), expected.type()) << name;
        // The float defaults, such as 10.25, have exact binary forms, so they compare equal
        // without a tolerance.
        EXPECT_EQ(actual[name], expected) << name;
    }
}

// The shipped game reaches its hubs: the one field the shipped file sets
// away from its default.
Json ShippedRecord() {
    // Starting from a default record keeps the expectation in step with the defaults, with a
    // single field changed on top.
    Json record = Json(PlovixGameConfig{});
    record["showHubButton"] = 1;
    return record;
}

TEST(PlovixGameConfigTest, ShippedRemoteFileListsEveryFieldInOrderAtItsDefaultWithTheHubButtonOn) {
    std::string text;
    ASSERT_TRUE(engine::Assets::ReadText("sdk/remote_config.json", text));
    // The file is parsed twice: the ordered form keeps the keys as written, while the plain form
    // sorts them and serves for lookups by name.
    const nlohmann::ordered_json inOrder = nlohmann::ordered_json::parse(text);
    std::vector<std::string> names;
    for (const auto& [name, value] : inOrder.items()) names.push_back(name);
    const Json shipped = Json::parse(text);
    std::vector<std::string> expected;
    for (const auto& [name, value] : Defaults()) expected.push_back(name);
    // Comparing whole lists catches a missing, extra or misplaced field in one check.
    EXPECT_EQ(names, expected);
    const Json record = ShippedRecord();
    // The values come from the shipped record and not from the table, because showHubButton is 1
    // in the file against 0 in the table.
    for (const auto& [name, value] : Defaults()) EXPECT_EQ(shipped[name], record[name]) << name;
}

class PlovixGameConfigRemoteTest : public SdkTest {
protected:
    // The record type has to be registered in the configuration before the SDK starts, so that the
    // file is read into it and getGameConfig can return it. A test that wants its own file sets
    // the path before calling this.
    static void InitWithRecord() {
        engine::sdk::PlovixConfiguration configuration;
        configuration.appKey = "testkey";
        configuration.setGameConfigType<PlovixGameConfig>();
        InitSdk(configuration);
    }
    // Turning the record into JSON lets a test compare all fields at once and print the differing
    // record.
    static Json Current() { return Json(Plovix::getGameConfig<PlovixGameConfig>()); }
};

TEST_F(PlovixGameConfigRemoteTest, ShippedFileGivesTheDefaultsAndTheHubButtonWithoutComplaint) {
    // The capture has to exist before the initialisation, since that is when the file is read and
    // complaints would be logged.
    LogCapture cap;
    InitWithRecord();
    EXPECT_EQ(cap.Count(LogLevel::Warning) + cap.Count(LogLevel::Error), 0);
    EXPECT_EQ(Current(), ShippedRecord());
}

TEST_F(PlovixGameConfigRemoteTest, GivenFieldsReplaceDefaultsAndTheRestStay) {
    Plovix::setRemoteConfigPath(WriteFile("remote.json", R"({"minLevelNumberForInterstitial": 3,
        "progressionPerLevel": 12.5, "knifeCutMoveType": "New", "shopInfoSerializedString": null})"));
    InitWithRecord();
    const PlovixGameConfig& config = Plovix::getGameConfig<PlovixGameConfig>();
    EXPECT_EQ(config.minLevelNumberForInterstitial, 3);
    EXPECT_FLOAT_EQ(config.progressionPerLevel, 12.5f);
    EXPECT_EQ(config.knifeCutMoveType, "New");
    EXPECT_EQ(config.shopInfoSerializedString, "");
    // The file does not mention this field or the next, so they keep their defaults of 5 and 1.
    EXPECT_EQ(config.rateUsPopupLevel, 5);
    EXPECT_EQ(config.useNewHubScreen, 1);
}

TEST_F(PlovixGameConfigRemoteTest, AnIntegerOutOfRangeKeepsItsDefaultAndTheRestApply) {
    for (const auto& number : kOutOfRangeInts) {
        SCOPED_TRACE(number.text);
        // The SDK starts once per number, so each pass needs a fresh engine before the path is set
        // again.
        engine::Engine::Reset();
        Plovix::setRemoteConfigPath(WriteFile(
            "remote.json", std::string(R"({"minLevelNumberForInterstitial": 3, "rateUsPopupLevel": )") + number.text +
                               "}"));
        LogCapture cap;
        InitWithRecord();
        const PlovixGameConfig& config = Plovix::getGameConfig<PlovixGameConfig>();
        EXPECT_EQ(config.rateUsPopupLevel, 5);
        // A valid neighbour in the same file still applies, so the refusal covers one field and
        // not the whole file.
        EXPECT_EQ(config.minLevelNumberForInterstitial, 3);
        EXPECT_TRUE(cap.Has(LogLevel::Warning, IntRefused("rateUsPopupLevel", number.logged)));
        // The exact count rules out a second warning about the file as a whole.
        EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
    }
}

TEST_F(PlovixGameConfigRemoteTest, MalformedFileGivesTheDefaultsWithOneWarning) {
    // The first text breaks off before a value and the second gives a text where an int belongs.
    const char* texts[] = {
        R"({"minLevelNumberForInterstitial": 3, "rateUsPopupLevel": )",
        R"({"minLevelNumberForInterstitial": 3, "rateUsPopupLevel": "five"})",
    };
    for (const char* text : texts) {
        engine::Engine::Reset();
        Plovix::setRemoteConfigPath(WriteFile("remote.json", text));
        LogCapture cap;
        InitWithRecord();
        EXPECT_EQ(cap.Count(LogLevel::Warning), 1) << text;
        EXPECT_EQ(cap.Count(LogLevel::Error), 0) << text;
        // Both files also carry a valid 3 for minLevelNumberForInterstitial, and even that must
        // not apply. The result equals the plain defaults, with showHubButton at 0, so the shipped
        // file does not step in either.
        EXPECT_EQ(Current(), Json(PlovixGameConfig{})) << text;
    }
}

TEST(ApplyRemoteEnumTest, OnlyAnExactMemberNameApplies) {
    struct Case {
        const char* text;
        bool applies;
    };
    // Besides the exact name, the cases cover other letter case, numbers, lists of names and stray
    // spaces, none of which may match.
    const Case cases[] = {{"New", true}, {"new", false}, {"NEW", false}, {"", false},     {"1", false},
                          {"0", false},  {"Old, New", false}, {"New,Old", false}, {" New", false}, {"New ", false}};
    for (const Case& c : cases) {
        // The target starts at the member that no accepted text names, so a refused text must
        // leave Old and an accepted one must show New.
        TestMover target = TestMover::Old;
        EXPECT_EQ(ApplyRemoteEnum(c.text, target), c.applies) << c.text;
        EXPECT_EQ(target, c.applies ? TestMover::New : TestMover::Old) << c.text;
    }
}

}  // namespace
}  // namespace kitchen::testing
