/*
 * Checks a component that looks up a key in a JSON language file and writes the result to the Text
 * on the same object. The fixture writes a small English file, points the engine's asset root at
 * it and puts the old root back afterwards. The labels cover filling on waking, filling on request
 * and inserting values.
 */
#include "foundation/ui/widgets/ui_localized_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

using kitchen::UILocalizedText;

// Reads its texts from a scratch assets folder.
class UILocalizedTextTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The asset root is static and outlives the fixture, so it is saved here and restored in
        // TearDown for the tests that follow.
        savedRoot = engine::Assets::Root();
        root = ScratchDataDirectory() / "localized_text_assets";
        std::filesystem::create_directories(root / "localization");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before SetRoot makes it reachable.
        std::ofstream(root / "localization" / "en.json")
            << R"({"greeting": "Hello", "two_lines": "First<n>Second<n>Third", "score": "Got {0} of {1}"})";
        engine::Assets::SetRoot(root.string());
    }
    void TearDown() override {
        engine::Assets::SetRoot(savedRoot);
        EngineTest::TearDown();
    }

    // A label with the component on an inactive object, so the key can be
    // set before it wakes.
    UILocalizedText* MakeLabel(const std::string& key, bool setOnAwake = true) {
        auto* go = engine::GameObject::Create("Label");
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        text = go->AddComponent<engine::Text>();
        auto* localized = go->AddComponent<UILocalizedText>();
        localized->localizationCode = key;
        localized->setOnAwake = setOnAwake;
        go->SetActive(true);
        return localized;
    }

    std::string savedRoot;
    std::filesystem::path root;
    engine::Text* text = nullptr;
};

TEST_F(UILocalizedTextTest, WakingFillsTheTextAndLineMarksBecomeBreaks) {
    UILocalizedText* label = MakeLabel("two_lines");
    EXPECT_TRUE(label->IsInitialized());
    EXPECT_EQ(label->CachedText(), text);
    EXPECT_EQ(text->GetText(), "First\nSecond\nThird");
}

TEST_F(UILocalizedTextTest, WithoutSetOnAwakeTheTextWaitsForAKey) {
    // The key is already set here, yet the text stays empty: with setOnAwake off, only the later
    // SetLocalizationCode call writes it.
    MakeLabel("greeting", false);
    EXPECT_EQ(text->GetText(), "");
    auto* label = text->GetGameObject()->GetComponent<UILocalizedText>();
    label->SetLocalizationCode("greeting");
    EXPECT_EQ(text->GetText(), "Hello");
}

TEST_F(UILocalizedTextTest, ValuesAreFilledIn) {
    UILocalizedText* label = MakeLabel("score");
    // The arguments fill the numbered places in order: "3" goes to {0} and "5" to {1}.
    label->SetLocalizedString("3", "5");
    EXPECT_EQ(text->GetText(), "Got 3 of 5");
}

TEST_F(UILocalizedTextTest, AnEmptyKeyLeavesTheTextAsItIs) {
    UILocalizedText* label = MakeLabel("");
    // Set after waking, so only the explicit Localize call below could overwrite it.
    text->SetText("authored");
    label->Localize();
    EXPECT_EQ(text->GetText(), "authored");
}

}  // namespace
