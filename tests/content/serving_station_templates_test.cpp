/*
 * Loads the serving stages by their type and checks the references and measures they depend on
 * during play. The checks of the stages read shared templates, whereas the selection button is
 * tested on an instance of the game screen, because showing, hiding and clicking change its state.
 * The layout test adds up stage widths along x in the way a row of stages is placed, so a change
 * to one stage's width or centre can fail the check of another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/register_all.h"
#include "content/stage_templates.h"
#include "content/ui_templates.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "stations/serving/decorations/decoration_selection_button.h"
#include "stations/serving/decorations/ui_decoration_level_stages.h"
#include "stations/serving/popcorn/corn_frying_pan.h"
#include "stations/serving/popcorn/popcorn_cooking_level_stage.h"
#include "stations/serving/skewer/skewer_level_stage.h"
#include "stations/serving/skewer/skewer_roasting_level_stage.h"
#include "stations/serving/skewer/skewer_thrower_level_stage.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {
namespace {

class ServingStationTemplatesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
    }
    // Gives null both when the asset is missing and when its root has no such component, so
    // callers check one result. Stage may also be a base class: the plate is loaded as a
    // LevelStage, and both coatings as a SkewerThrowerLevelStage.
    template <class Stage>
    static Stage* Load(LevelStageType type) {
        engine::GameObject* root = engine::Assets::Load<engine::GameObject>(content::StagePath(type));
        return root ? root->GetComponent<Stage>() : nullptr;
    }
};

TEST_F(ServingStationTemplatesTest, EverySkewerPathHasThreeOrFourPlacedPoints) {
    auto* stage = Load<SkewerLevelStage>(LevelStageType::Skewer);
    ASSERT_NE(stage, nullptr);
    // Goes over pointers to the two paths, so both are checked in place by the same code.
    for (const auto* path : {&stage->installSkewerAnimationInfo, &stage->servingAnimationInfo}) {
        EXPECT_TRUE(path->points.size() == 3 || path->points.size() == 4) << path->points.size();
        for (const auto& point : path->points) EXPECT_TRUE(point) << "a path point is missing";
    }
    ASSERT_TRUE(stage->Skewer());
    EXPECT_EQ(stage->TablewareContainer(), stage->Skewer()) << "the fridge finds the skewer there";
    // The axis would be zero if both ends were at the same point, and then it could give no
    // direction.
    EXPECT_NE(stage->Skewer()->Axis(), engine::Vector3(0.0f)) << "start and tip apart";
    EXPECT_TRUE(stage->Skewer()->HandPlace());
    EXPECT_TRUE(stage->SkewerStand());
}

// The row is laid out by the stages' widths: whether a kebab is breaded,
// roasted or both, each coating works round the installed stand and the
// plate stage starts past the stand's room.
TEST_F(ServingStationTemplatesTest, TheCoatingsWorkRoundTheStandWhicheverTheRecipeHas) {
    auto* skewer = Load<SkewerLevelStage>(LevelStageType::Skewer);
    auto* plate = Load<LevelStage>(LevelStageType::SkewerPlate);
    ASSERT_TRUE(skewer && plate && skewer->SkewerStand());
    // Read from the template, so with its root at the origin this is the distance from the start
    // of the skewer stage to the place where the skewer is mounted.
    const float mount = skewer->SkewerStand()->SkewerInstallationTransform()->GetPosition().x;
    const std::vector<std::vector<LevelStageType>> coatings = {
        {LevelStageType::SkewerBreading}, {LevelStageType::SkewerRoasting},
        {LevelStageType::SkewerBreading, LevelStageType::SkewerRoasting}};
    for (const auto& coats : coatings) {
        // x is where the next stage of the row begins. With a skewer width of 10 and a mount at 8,
        // a coating placed there needs its centre at -2, back over the stand.
        float x = skewer->Width();
        for (LevelStageType type : coats) {
            auto* coat = Load<SkewerThrowerLevelStage>(type);
            ASSERT_TRUE(coat && coat->movementCenterTransform);
            // Roasting is checked directly after the skewer stage and also after breading, with
            // the same centre both times. Both can hold only if breading takes up almost no width,
            // at most 0.0002 by this tolerance; giving it a real width would push roasting off the
            // stand.
            EXPECT_NEAR(x + coat->movementCenterTransform->GetPosition().x, mount, 1e-4f) << EnumToString(type);
            x += coat->Width();
        }
        // With breading alone x has hardly moved, so the skewer stage itself must already reach
        // about 1 past the mount.
        EXPECT_GE(x, mount + 1.0f) << coats.size() << " coatings: the plate stage starts clear of the stand";
    }
}

// Each decoration desk carries an icon button for picking a decoration; it
// wakes hidden, takes no touch until shown and reports its clicks.
TEST_F(ServingStationTemplatesTest, TheDecorationDesksCarryASelectionButtonThatWakesHidden) {
    engine::GameObject* screen = engine::Instantiate(
        engine::Assets::Load<engine::GameObject>(content::ScreenPath(CustomUI::ScreenType::GameScreen)));
    ASSERT_NE(screen, nullptr);
    // Passing true includes the desks of screens that are inactive in the template.
    const std::vector<UIDecorationDesk*> desks = screen->GetComponentsInChildren<UIDecorationDesk>(true);
    ASSERT_FALSE(desks.empty());
    for (UIDecorationDesk* desk : desks)
        EXPECT_NE(desk->GetComponentInChildren<DecorationSelectionButton>(true), nullptr) << desk->GetGameObject()->GetName();
    auto* ui = screen->GetComponentInChildren<UIHotDishDecorationLevelStage>(true);
    // The stage's UI is switched on before its button is examined, so that the button has woken
    // and shows its starting state.
    ui->GetGameObject()->SetActive(true);
    DecorationSelectionButton* button = ui->CurrentDecorationDesk()->GetComponentInChildren<DecorationSelectionButton>(true);
    auto* group = button->GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(button->button->interactable);
    EXPECT_FALSE(group->blocksRaycasts) << "a hidden button lets touches through to the plate";
    int clicks = 0;
    // The event is static and shared by all selection buttons, and the listener holds a reference
    // to a local. It has to be removed before the test ends, or a later click would write to a
    // variable that is gone.
    const auto listener = DecorationSelectionButton::OnClick().Add([&clicks](DecorationSelectionButton*) { ++clicks; });
    // No frame passes between this call and the checks, so with true the change has to take effect
    // at once. The same goes for Hide below.
    button->Show(true);
    EXPECT_TRUE(button->button->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    // Invokes the inner button's event directly. This tests that the click is passed on to the
    // static event, not that a touch reaches the button.
    button->button->onClick.Invoke();
    button->Hide(true);
    EXPECT_FALSE(button->button->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    DecorationSelectionButton::OnClick().Remove(listener);
    // Exactly one: none would mean the click was not passed on, and two that it was passed on
    // twice.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ServingStationTemplatesTest, TheCoatingAndPopcornStagesCarryTheirTools) {
    auto* roasting = Load<SkewerRoastingLevelStage>(LevelStageType::SkewerRoasting);
    ASSERT_NE(roasting, nullptr);
    ASSERT_TRUE(roasting->Thrower());
    EXPECT_TRUE(roasting->Thrower()->particleSystem);
    // Roasting has to paint its own kind of texture; with another kind its coat would land in the
    // wrong one.
    EXPECT_EQ(roasting->paintableTextureType, Skewer::TextureType::Roasting);
    auto* popcorn = Load<PopcornCookingLevelStage>(LevelStageType::PopcornCooking);
    ASSERT_NE(popcorn, nullptr);
    ASSERT_TRUE(popcorn->corn);
    EXPECT_EQ(popcorn->corn->grains.size(), 40u);
    EXPECT_TRUE(popcorn->cornPeeler);
    // The cast gives null both for a missing container and for one of another kind, so either
    // fails.
    EXPECT_TRUE(dynamic_cast<CornFryingPan*>(popcorn->TablewareContainer()));
}

}  // namespace
}  // namespace kitchen::testing
