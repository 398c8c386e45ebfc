/*
 * Builds a level from the authored templates and takes it through its life: built, initialized
 * with a recipe, then started. The fixture swaps the global level links for its own, which supply
 * the diner's tables, and puts the former ones back afterwards. The steps in the test depend on
 * their order, because stages and tables exist only once the level is initialized.
 */
#include "content/level_templates.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/register_all.h"
#include "core/level/level_manager.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "tests/core/level/level_fixture.h"

namespace kitchen {
namespace {

// The authored level templates, built on the diner kitchen's tables.
class AuthoredLevelsTest : public testing::EngineTest {
protected:
    class DinerLinks : public testing::TestLevelLinks {
    public:
        // Ignores the objects passed in and loads both tables by path. The result is true only if
        // both were found, though the fields are written either way.
        bool TryGetKitchenTables(const std::vector<engine::Object*>&, KitchenTables& tables) override {
            tables.common = engine::Assets::Load<Table>("tables/diner_common_table");
            tables.customer = engine::Assets::Load<Table>("tables/diner_customer_table");
            return tables.common && tables.customer;
        }
    };
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
        // Read before Set replaces it, or there would be nothing to go back to.
        previousLinks = LevelLinks::Current();
        // The links are a member of the fixture, so this global pointer must not outlive it;
        // TearDown takes it back.
        LevelLinks::Set(&links);
    }
    void TearDown() override {
        // The program's boot links stay for the tests that follow.
        LevelLinks::Set(previousLinks);
        EngineTest::TearDown();
    }
    DinerLinks links;
    ILevelLinks* previousLinks = nullptr;
};

TEST_F(AuthoredLevelsTest, TheLevelManagersTemplatesBuildALevelOnTheKitchensTables) {
    ASSERT_EQ(LevelManager::Instance()->levels.size(), content::LevelTemplatePaths().size());
    Level* level = nullptr;
    // The callback writes to a local that is checked on the next line, so it has to run before
    // TryBuildLevel returns.
    ASSERT_TRUE(LevelManager::Instance()->TryBuildLevel({7, nullptr}, [&](Level* built) { level = built; }));
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->GetGameObject()->GetName().find("Level_1"), std::string::npos);
    ASSERT_NE(level->RatingController(), nullptr);
    EXPECT_FALSE(level->RatingController()->negativeRatingInfos.empty()) << "the authored weights";

    auto recipe = testing::StageRecipe({LevelStageType::Fridge, LevelStageType::CutObjects});
    level->InitializeLevel(recipe, nullptr, nullptr);
    EXPECT_EQ(level->CurrentState().Value(), Level::State::Initialized);
    // Positions are collected in child order and compared as a whole, so a missing, extra or
    // reordered table fails.
    std::vector<float> xs;
    for (engine::Transform* child : level->GetTransform()->Children())
        if (child->GetGameObject()->GetComponent<Table>()) xs.push_back(child->GetLocalPosition().x);
    // The fridge stage stands on its own table; the board has no stage template yet.
    EXPECT_EQ(xs, (std::vector<float>{-20.0f, 0.0f, 12.0f}));
    const auto stages = level->CurrentLevelStages();
    // The recipe names two stages and one is built; the fatal check also protects the index below.
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0]->StageType(), LevelStageType::Fridge);

    level->CreateIngredientsOptimizer();
    EXPECT_NE(level->IngredientsOptimizer(), nullptr);
    // The getter must go back to null here, so that nobody is left with a pointer to a destroyed
    // optimizer.
    level->DestroyIngredientsOptimizer();
    EXPECT_EQ(level->IngredientsOptimizer(), nullptr);

    // Declared before StartLevel so that it is in place for whatever that call logs.
    engine::LogCapture log;
    level->StartLevel();
    EXPECT_EQ(level->CurrentState().Value(), Level::State::GamePlay) << "the fridge stage plays";
}

}  // namespace
}  // namespace kitchen
