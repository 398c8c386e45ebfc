#include <gtest/gtest.h>

#include "content/register_all.h"
#include "content/stage_templates.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "stations/serving/popcorn/corn_frying_pan.h"
#include "stations/serving/popcorn/popcorn_cooking_level_stage.h"
#include "stations/serving/skewer/skewer_level_stage.h"
#include "stations/serving/skewer/skewer_roasting_level_stage.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {
namespace {

class ServingStationTemplatesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
    }
    template <class Stage>
    static Stage* Load(LevelStageType type) {
        engine::GameObject* root = engine::Assets::Load<engine::GameObject>(content::StagePath(type));
        return root ? root->GetComponent<Stage>() : nullptr;
    }
};

TEST_F(ServingStationTemplatesTest, EverySkewerPathHasThreeOrFourPlacedPoints) {
    auto* stage = Load<SkewerLevelStage>(LevelStageType::Skewer);
    ASSERT_NE(stage, nullptr);
    for (const auto* path : {&stage->installSkewerAnimationInfo, &stage->servingAnimationInfo}) {
        EXPECT_TRUE(path->points.size() == 3 || path->points.size() == 4) << path->points.size();
        for (const auto& point : path->points) EXPECT_TRUE(point) << "a path point is missing";
    }
    ASSERT_TRUE(stage->Skewer());
    EXPECT_EQ(stage->TablewareContainer(), stage->Skewer()) << "the fridge finds the skewer there";
    EXPECT_NE(stage->Skewer()->Axis(), engine::Vector3(0.0f)) << "start and tip apart";
    EXPECT_TRUE(stage->Skewer()->HandPlace());
    EXPECT_TRUE(stage->SkewerStand());
}

TEST_F(ServingStationTemplatesTest, TheCoatingAndPopcornStagesCarryTheirTools) {
    auto* roasting = Load<SkewerRoastingLevelStage>(LevelStageType::SkewerRoasting);
    ASSERT_NE(roasting, nullptr);
    ASSERT_TRUE(roasting->Thrower());
    EXPECT_TRUE(roasting->Thrower()->particleSystem);
    EXPECT_EQ(roasting->paintableTextureType, Skewer::TextureType::Roasting);
    auto* popcorn = Load<PopcornCookingLevelStage>(LevelStageType::PopcornCooking);
    ASSERT_NE(popcorn, nullptr);
    ASSERT_TRUE(popcorn->corn);
    EXPECT_EQ(popcorn->corn->grains.size(), 40u);
    EXPECT_TRUE(popcorn->cornPeeler);
    EXPECT_TRUE(dynamic_cast<CornFryingPan*>(popcorn->TablewareContainer()));
}

}  // namespace
}  // namespace kitchen::testing
