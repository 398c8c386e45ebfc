/*
 * Checks which player names are accepted, when a generated one steps in, and where rivals get
 * theirs. The default name and the on-screen keyboard both answer to the same rule,
 * IsPlayerNameCorrect. A rival's name repeats for its seed: a chance decides between a generated
 * name and one from a JSON list below the assets root. That root is shared by the whole process,
 * so the test that moves it puts it back.
 */
#include "world/tournament/tournament_cook_name_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/game/game_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "foundation/persistence/custom_prefs.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::TouchScreenKeyboard;

class TournamentNamesTest : public testing::EngineTest {
protected:
    TournamentCookNameController names;
};

TEST_F(TournamentNamesTest, ANameIsThreeToTwelveSafeCharactersMatchedWhole) {
    // A final line break has to fail too, though some pattern matchers let an end anchor match
    // just before it. The accented literal is in two pieces because a hex escape takes in every
    // hex digit after it and would swallow the 12.
    const struct {
        const char* name;
        bool correct;
    } cases[] = {
        {"a_-9", true},           {"abc", true},          {"Player1234", true},      {"abcdefghijkl", true},
        {"ab", false},            {"abcdefghijklm", false}, {"a b", false},          {"\xC3\xA9" "12", false},
        {"", false},              {"Player1\n", false},   {"Player1\nx", false},     {"na\xC3\xAFve", false},
    };
    for (const auto& c : cases) EXPECT_EQ(names.IsPlayerNameCorrect(c.name), c.correct) << c.name;
}

TEST_F(TournamentNamesTest, AGeneratedNameReplacesOnlyAWrongOne) {
    names.TrySetDefaultPlayerName(5);
    const std::string generated = names.PlayerName().Value();
    EXPECT_TRUE(names.IsPlayerNameCorrect(generated));
    EXPECT_EQ(CustomPrefs::GetString(TournamentCookNameController::kPlayerNameKey), generated);
    names.TrySetDefaultPlayerName(5);
    EXPECT_EQ(names.PlayerName().Value(), generated);

    names.PlayerName() = "Chef_Anna";
    names.TrySetDefaultPlayerName(6);
    EXPECT_EQ(names.PlayerName().Value(), "Chef_Anna");
    // Two characters are one short of the minimum, so this name counts as wrong and is replaced.
    names.PlayerName() = "no";
    names.TrySetDefaultPlayerName(6);
    EXPECT_NE(names.PlayerName().Value(), "no");
    EXPECT_TRUE(names.IsPlayerNameCorrect(names.PlayerName().Value()));
}

TEST_F(TournamentNamesTest, RivalNamesAreGeneratedUpToTheChanceElseListed) {
    names.defaultEnemyNameChance = 0.5f;
    // A roll equal to the chance still gives a generated name.
    EXPECT_TRUE(names.UsesDefaultEnemyName(0.5f));
    EXPECT_FALSE(names.UsesDefaultEnemyName(0.5001f));

    // The authored list; every name repeats for its seed.
    std::set<std::string> generated, listed;
    // At a chance of one half, sixty seeds are plenty for both kinds to turn up.
    for (int seed = 0; seed < 60; ++seed) {
        const std::string name = names.GetEnemyName(seed);
        EXPECT_EQ(names.GetEnemyName(seed), name);
        (name.rfind("Player", 0) == 0 ? generated : listed).insert(name);
    }
    EXPECT_FALSE(generated.empty());
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(listed.count(""), 0u);
    names.defaultEnemyNameChance = 1.0f;
    EXPECT_EQ(names.GetEnemyName(3).rfind("Player", 0), 0u);
}

TEST_F(TournamentNamesTest, MissingEmptyOrBrokenNameListsGiveEmptyNames) {
    const auto folder = ScratchDataDirectory() / "names_assets";
    std::filesystem::create_directories(folder / "text");
    std::ofstream(folder / "text" / "empty.json") << "[]";
    std::ofstream(folder / "text" / "broken.json") << "[\"a\", 3";
    std::ofstream(folder / "text" / "fine.json") << R"(["Zed"])";
    const std::string root = engine::Assets::Root();
    engine::Assets::SetRoot(folder.string());
    // Below any roll, so the list is used each time. A chance of 0 would still generate a name on
    // a roll of exactly 0.
    names.defaultEnemyNameChance = -1.0f;
    for (const char* path : {"missing", "empty", "broken", ""}) {
        // A new copy for each path, so that nothing read for one path can answer for the next.
        TournamentCookNameController fresh = names;
        fresh.customEnemyNamesFilePath = path;
        EXPECT_EQ(fresh.GetEnemyName(1), "") << path;
    }
    TournamentCookNameController fine = names;
    // The path leaves out folder and extension: this reads text/fine.json below the root.
    fine.customEnemyNamesFilePath = "fine";
    EXPECT_EQ(fine.GetEnemyName(1), "Zed");
    engine::Assets::SetRoot(root);
}

TEST_F(TournamentNamesTest, TheKeyboardStoresACorrectConfirmedNameOnly) {
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    names.PlayerName() = "Chef";
    // The cases build on each other, so their order matters. Typing adds to the stored name:
    // "Chef" becomes "Chef_Ann", and those eight characters leave room for four of the nine
    // digits.
    const struct {
        const char* typed;
        void (*close)();
        const char* stored;
    } cases[] = {
        {"_Ann", &TouchScreenKeyboard::Submit, "Chef_Ann"},
        {"!", &TouchScreenKeyboard::Submit, "Chef_Ann"},
        {"x", &TouchScreenKeyboard::Cancel, "Chef_Ann"},
        {"y", &TouchScreenKeyboard::LoseFocus, "Chef_Ann"},
        // Typing stops at the limit of 12.
        {"123456789", &TouchScreenKeyboard::Submit, "Chef_Ann1234"},
    };
    for (const auto& c : cases) {
        std::string called;
        // The callback writes to a local of this loop pass, so the keyboard must close and report
        // before the pass ends.
        names.UpdatePlayerName([&](const std::string& name) { called = name; });
        auto keyboard = TouchScreenKeyboard::Visible();
        ASSERT_TRUE(keyboard);
        EXPECT_EQ(keyboard->CharacterLimit(), 12);
        engine::Engine::Step(2);
        TouchScreenKeyboard::Type(c.typed);
        engine::Engine::Step();
        // Nothing is reported while the keyboard is open. On closing, the callback gets the stored
        // name, even when the typed one was refused or cancelled.
        EXPECT_EQ(called, "");
        c.close();
        engine::Engine::Step(2);
        EXPECT_EQ(called, c.stored) << c.typed;
        EXPECT_EQ(names.PlayerName().Value(), c.stored);
    }
}

}  // namespace
}  // namespace kitchen
