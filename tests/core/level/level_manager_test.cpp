/*
 * Checks how LevelManager turns a level number into a level built from its list of templates, and
 * when it refuses. The fixture registers three templates, each named after its own path, so a
 * built level reveals which one it came from. A successful build passes the level to the callback
 * before TryBuildLevel returns; a refused one logs an error and never runs the callback.
 */
#include "core/level/level_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/util/log.h"
#include "tests/core/level/level_fixture.h"

namespace kitchen {
namespace {

class LevelManagerTest : public testing::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            const std::string path = "test/levels/" + std::to_string(i);
            engine::Assets::RegisterTemplate(path, [path](engine::GameObject& root) {
                root.SetName(path);
                root.AddComponent<Level>();
            });
            LevelManager::LevelTemplateLink link;
            link.path = path;
            manager.levels.push_back(link);
        }
    }
    LevelManager manager;
};

TEST_F(LevelManagerTest, TheLevelNumberPicksATemplateInTurn) {
    // With three templates the number wraps round: 3 % 3 is 0 and 7 % 3 is 1.
    const struct {
        int levelNumber;
        const char* from;
    } cases[] = {{0, "test/levels/0"}, {2, "test/levels/2"}, {3, "test/levels/0"}, {7, "test/levels/1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelNumber);
        Level* built = nullptr;
        EXPECT_TRUE(manager.TryBuildLevel({c.levelNumber, Recipe({})}, [&](Level* level) { built = level; }));
        // An assertion, not an expectation, because the lines below dereference the pointer.
        ASSERT_NE(built, nullptr) << "handed over at once";
        // Searches within the name, so text added around the path on building does no harm.
        EXPECT_NE(built->GetGameObject()->GetName().find(c.from), std::string::npos);
        EXPECT_EQ(built->GetTransform()->GetParent(), nullptr);
        EXPECT_EQ(built->CurrentState().Value(), Level::State::None) << "the restaurant initialises it";
    }
}

TEST_F(LevelManagerTest, NoLevelIsBuiltForANegativeNumberOrWithoutTemplates) {
    int calls = 0;
    engine::LogCapture log;
    // The templates are still present here, so the negative number alone causes the refusal. They
    // are cleared afterwards to test the other cause with a valid number.
    EXPECT_FALSE(manager.TryBuildLevel({-1, Recipe({})}, [&](Level*) { ++calls; }));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "LevelManager: level number -1 is negative; no level is built"));
    manager.levels.clear();
    EXPECT_FALSE(manager.TryBuildLevel({7, Recipe({})}, [&](Level*) { ++calls; }));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "LevelManager: there are no level templates; no level is built"));
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace kitchen
