/*
 * Checks when the special knife offer is open and how a JSON text changes it. TryGetKnifeType
 * combines the settings with the player's level from the global PlayerProgress, which the first
 * test replaces with a fixed-level stub. The second goes through Deserialize and Serialize, which
 * exchange the fields with serializedDataString.
 */
#include "stations/ingredients/knife/kinds/special_knife_settings.h"

#include <gtest/gtest.h>

#include "core/progress/player_progress.h"
#include "engine/util/random.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

// Stands in for the player's progress at a fixed level, counted from 0.
class AtLevel : public IPlayerProgress {
public:
    explicit AtLevel(int level) : level_(level) {}
    int CurrentLevelNumber() const override { return level_; }
    bool IsNewUser() const override { return false; }

private:
    int level_;
};

class SpecialKnifeSettingsTest : public testing::EngineTest {
protected:
    void TearDown() override {
        // The stub set by a test is a local variable that is gone by now, so the global pointer is
        // put back before the base tears down.
        PlayerProgress::Set(previous);
        EngineTest::TearDown();
    }
    IPlayerProgress* previous = PlayerProgress::Current();
};

TEST_F(SpecialKnifeSettingsTest, TheOfferOpensAtTheRequiredLevelCountedFromOne) {
    SpecialKnifeSettings settings;
    settings.requiredLevelNumber = 3;
    settings.knifeTypes = {SpecialKnifeType::Lava};
    struct Case {
        int levelIndex;
        bool offered;
    };
    // The index counts from 0 and the requirement from 1: index 1 is level 2, still under 3, while
    // index 2 is level 3 and opens the offer.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{7, true}}) {
        AtLevel progress(c.levelIndex);
        PlayerProgress::Set(&progress);
        // Starts as a knife that is not on offer, so the check also shows that a refusal
        // overwrites the argument with None.
        SpecialKnifeType type = SpecialKnifeType::Crystal;
        EXPECT_EQ(settings.TryGetKnifeType(type), c.offered) << c.levelIndex;
        EXPECT_EQ(type, c.offered ? SpecialKnifeType::Lava : SpecialKnifeType::None) << c.levelIndex;
    }
}

TEST_F(SpecialKnifeSettingsTest, RemoteRecordsReplaceTheOffer) {
    struct Case {
        const char* text;
        bool offered;
    };
    for (const Case& c : {Case{R"({"isKnifeAvailable": true, "requiredLevelNumber": 1, "knifeTypes": [1, 3]})", true},
                          Case{R"({"isKnifeAvailable": true, "requiredLevelNumber": 1, "knifeTypes": []})", false},
                          Case{R"({"isKnifeAvailable": false, "requiredLevelNumber": 1, "knifeTypes": [2]})", false},
                          Case{R"({"isKnifeAvailable": true, "requiredLevelNumber": 1, "knifeTypes": [0]})", false}}) {
        SpecialKnifeSettings settings;
        // A knife is on offer beforehand, so the empty list must really replace it; merging would
        // leave Tech available and fail the second case.
        settings.knifeTypes = {SpecialKnifeType::Tech};
        settings.serializedDataString = c.text;
        settings.Deserialize();
        SpecialKnifeType type = SpecialKnifeType::None;
        EXPECT_EQ(settings.TryGetKnifeType(type), c.offered) << c.text;
    }
    // Text that does not parse keeps what was there.
    SpecialKnifeSettings settings;
    settings.knifeTypes = {SpecialKnifeType::Tech};
    settings.serializedDataString = "{broken";
    settings.Deserialize();
    EXPECT_EQ(settings.knifeTypes, std::vector<SpecialKnifeType>{SpecialKnifeType::Tech});
    // Writes the current fields over the broken text. Tech is stored as the number 4, so the
    // surviving offer appears as [4].
    settings.Serialize();
    EXPECT_NE(settings.serializedDataString.find("\"knifeTypes\":[4]"), std::string::npos);
}

}  // namespace
}  // namespace kitchen
