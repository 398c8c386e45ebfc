/*
 * Checks the drink station on its authored templates: how a glass mixes and fills, how it travels,
 * and how the stage answers its taps. The first two tests use a lone glass. The next three build a
 * level, run it 3 s so that the drink stage has started, and raise the machine's press and release
 * events directly. A press sends the glass under the tap, a delay passes, the pour raises the
 * fill, and a full glass ends the stage. The last test goes through a touch and a ray instead, so
 * it depends on the camera the fixture sets up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/tableware_templates.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "foundation/scene/game_layers.h"
#include "stations/serving/drink/drink_level_stage.h"
#include "stations/serving/vessels/clean_level_stage.h"
#include "tests/stations/serving/vessels/vessel_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using T = LevelStageType;

const Liquid kRed{0, Color(1.0f, 0.0f, 0.0f, 1.0f), 0.2f};
const Liquid kBlue{2, Color(0.0f, 0.0f, 1.0f, 1.0f), 0.6f};

// Compares channel by channel, so a large error in one can't hide behind three good ones. A NaN
// fails too, as its comparison is false.
bool Near(const Color& a, const Color& b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

// The authored glass and drink stage, with the level's camera looking on.
class DrinkTest : public testing::StationLevelTest {
protected:
    // The base SetUp has to run first, as the camera it leaves behind gets the lens. The ray test
    // asks for the current camera to turn the button's position into a screen point.
    void SetUp() override {
        StationLevelTest::SetUp();
        auto* lens = camera->GetGameObject()->AddComponent<engine::Camera>();
        camera->currentCamera = lens;
    }
    // Needs no level: the glass is a fresh copy of the template, so a test may change its speed or
    // colour freely.
    static DrinkMachineGlass* MakeGlass() {
        return engine::Instantiate(engine::Assets::Load<GameObject>(content::kDrinkMachineGlassPath))
            ->GetComponent<DrinkMachineGlass>();
    }
    // A drink recipe whose taps each pour a glass over a second.
    static std::shared_ptr<DrinkRecipeStage> Taps() {
        auto stage = std::make_shared<DrinkRecipeStage>();
        for (DrinkMachinePartType type : {DrinkMachinePartType::Left, DrinkMachinePartType::Center,
                                          DrinkMachinePartType::Right}) {
            DrinkMachinePartDesc desc;
            desc.machinePartType = type;
            // The left tap pours red and the other two pour blue.
            desc.color = type == DrinkMachinePartType::Left ? kRed.color : kBlue.color;
            desc.fillingDuration = 1.0f;
            // A straight curve over 1 s: half the duration has poured half a glass, and the whole
            // duration fills it.
            desc.fillingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
            stage->drinkMachinePartsDescs.push_back(desc);
        }
        return stage;
    }
    // The first kind must be Drink, because the recipe's first stage is replaced by the taps
    // whatever it was. The swap comes before InitializeLevel, which builds the level from the
    // recipe.
    Level* Build(const std::vector<T>& kinds) {
        Level* level = MakeLevel();
        auto recipe = testing::StageRecipe(kinds);
        recipe->stages[0] = Taps();
        level->InitializeLevel(recipe, camera, player);
        level->StartLevel();
        return level;
    }
    static DrinkLevelStage* Drink(Level* level) { return dynamic_cast<DrinkLevelStage*>(Stage(level, 0)); }
    static DrinkMachinePart* Tap(DrinkLevelStage* stage, int index) {
        return stage->DrinkMachine()->DrinkMachineParts()[static_cast<size_t>(index)].Get();
    }
    // The height of the liquid and not a share: a full glass reads CylinderHeight, not 1.
    static float Fill(DrinkLevelStage* stage) { return stage->Glass()->LiquidController()->FillAmount(); }
};

TEST_F(DrinkTest, TheGlassMixesWhatItHoldsByShareAndSaysOnceThatItIsFull) {
    DrinkMachineGlass* glass = MakeGlass();
    LiquidController* liquid = glass->LiquidController();
    ASSERT_LE(liquid->CylinderHeight(), liquid->MaxFillAmount().max) << "a glass that can be full";
    // A grey that neither liquid could produce, so an unwanted mix would show. Pouring 0 leaves a
    // total of 0, from which no shares can be taken.
    liquid->SetColor(Color(0.3f, 0.3f, 0.3f, 1.0f));
    liquid->SetTransparency(0.7f);
    glass->AddFill(0.0f, kRed);
    EXPECT_TRUE(Near(liquid->Color(), Color(0.3f, 0.3f, 0.3f, 1.0f), 1e-6f)) << "nothing poured: no mix";
    EXPECT_FLOAT_EQ(liquid->Transparency(), 0.7f);

    int full = 0;
    glass->OnGlassIsFull().AddListener([&full] { ++full; });
    // Red gets 0.2 + 0.05 and blue 0.25, so each holds half of the 0.5 poured. The second red pour
    // joins the first one's record. Transparency is 0.5 * 0.2 + 0.5 * 0.6 = 0.4.
    glass->AddFill(0.2f, kRed);
    glass->AddFill(0.25f, kBlue);
    glass->AddFill(0.05f, kRed);
    ASSERT_EQ(glass->Fillings().size(), 2u) << "one record per tap";
    EXPECT_TRUE(Near(liquid->Color(), Color(0.5f, 0.0f, 0.5f, 2.0f), 1e-5f));
    EXPECT_NEAR(liquid->Transparency(), 0.4f, 1e-6f);
    EXPECT_NEAR(liquid->FillAmount(), 0.5f * liquid->CylinderHeight(), 1e-5f);
    glass->AddFill(-0.1f, kBlue);
    EXPECT_NEAR(liquid->FillAmount(), 0.4f * liquid->CylinderHeight(), 1e-5f) << "a falling curve lowers it";
    EXPECT_EQ(full, 0);
    // 0.4 + 0.7 passes the brim and raises the event; the 0.2 after it pours into a full glass and
    // must not raise it again.
    glass->AddFill(0.7f, kBlue);
    glass->AddFill(0.2f, kBlue);
    EXPECT_EQ(full, 1);
}

TEST_F(DrinkTest, TheGlassMovesAtItsSpeedAndAtOnceWithoutOne) {
    DrinkMachineGlass* glass = MakeGlass();
    engine::Transform* target = GameObject::Create("Target")->GetTransform();
    target->SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    for (float speed : {30.0f, 0.0f, -1.0f}) {
        SCOPED_TRACE(speed);
        // The pass before left the glass at the target, and a move of no length would prove
        // nothing.
        glass->GetTransform()->SetPosition(Vector3(0.0f));
        glass->moveVelocity = speed;
        bool arrived = false;
        glass->MoveTo(target, [&arrived] { arrived = true; });
        // With a speed of 0 or below no frame is run, so the callback has to come from inside
        // MoveTo. At 30 a second the glass has covered about 1.5 of the 3 units after 0.05 s, and
        // 0.11 s is past its arrival.
        if (speed > 0.0f) {
            RunSeconds(0.05f);
            EXPECT_FALSE(arrived);
            EXPECT_GT(glass->GetTransform()->GetPosition().x, 0.5f);
            RunSeconds(0.06f);
        }
        EXPECT_TRUE(arrived) << "3 units at 30 a second take 0.1 s";
        EXPECT_TRUE(testing::Near(glass->GetTransform()->GetPosition(), target->GetPosition(), 1e-4f));
    }
}

TEST_F(DrinkTest, AHeldTapPoursAfterItsDelayAndAReleaseInTheDelayPoursNothingAndSendsTheGlassHome) {
    Level* level = Build({T::Drink, T::Clean});
    DrinkLevelStage* stage = Drink(level);
    ASSERT_NE(stage, nullptr);
    RunSeconds(3.0f);
    ASSERT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Started);
    // Read once the stage has started; this is the place a glass returns to after a release.
    const Vector3 home = stage->Glass()->GetTransform()->GetPosition();
    DrinkMachinePart* left = Tap(stage, 0);
    DrinkMachine* machine = stage->DrinkMachine();

    // The tap is a little over 2 units away: the glass is there in under 0.1 s.
    machine->OnPressPartEvent().Invoke(left);
    // Long enough for the move but still inside the delay, so the release below comes before
    // anything has poured.
    RunSeconds(0.3f);
    EXPECT_TRUE(testing::Near(stage->Glass()->GetTransform()->GetPosition(), left->GlassTransform()->GetPosition(), 1e-4f));
    machine->OnWringOutPartEvent().Invoke(left);
    // Outlasts the delay, so a pour that the release failed to cancel would show up as fill.
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(Fill(stage), 0.0f) << "released within the delay";
    EXPECT_TRUE(testing::Near(stage->Glass()->GetTransform()->GetPosition(), home, 1e-4f));

    machine->OnPressPartEvent().Invoke(left);
    // Counted from the press, the fill is still 0 at 0.5 s and above 0 at 0.8 s, so the pour has
    // to begin between the two. A template with a delay outside that range breaks the test.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Fill(stage), 0.0f);
    RunSeconds(0.3f);
    EXPECT_GT(Fill(stage), 0.0f);
    machine->OnWringOutPartEvent().Invoke(left);
    const float poured = Fill(stage);
    // As long as a whole pour, so one that carried on would clearly raise the fill.
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Fill(stage), poured) << "the release stops the pour";
}

TEST_F(DrinkTest, AFullGlassStopsEveryTapAndMovesTheLevelOnOnceToParkItAtTheCleanStage) {
    Level* level = Build({T::Drink, T::Clean});
    DrinkLevelStage* stage = Drink(level);
    RunSeconds(3.0f);
    DrinkMachinePart* ice = Tap(stage, 2);
    auto* cubes = dynamic_cast<DrinkMachineIceCubesSpawner*>(ice->drinkMachineSpawner.Get());
    ASSERT_NE(cubes, nullptr);
    // The tap is never released here: the full glass itself has to end the pour and the cubes.
    stage->DrinkMachine()->OnPressPartEvent().Invoke(ice);
    RunSeconds(2.0f);
    EXPECT_NE(stage->CurrentState().Value(), LevelBehaviourState::Started) << "a second's pour fills the glass";
    EXPECT_FALSE(cubes->IsSpawning());
    const size_t made = cubes->Cubes().size();
    // A pour of 1 s has room for about ten cubes, so five leaves a margin for frame timing.
    EXPECT_GE(made, 5u) << "a cube every 0.1 s while it poured";
    RunSeconds(3.0f);
    EXPECT_EQ(cubes->Cubes().size(), made) << "no cube falls once the glass is full";
    auto* clean = dynamic_cast<CleanLevelStage*>(Stage(level, 1));
    EXPECT_EQ(level->CurrentLevelStage().Value(), clean);
    EXPECT_TRUE(testing::Near(stage->Glass()->GetTransform()->GetPosition(),
                              clean->PrevTablewareContainerTransform()->GetPosition(), 1e-3f));
}

TEST_F(DrinkTest, TheGlassStaysWhenTheDrinkIsLastOrTheNextStageHasNoContainerOrWorksOnTheGlassItself) {
    enum class Next { None, NoContainer, TheGlass };
    for (Next next : {Next::None, Next::NoContainer, Next::TheGlass}) {
        SCOPED_TRACE(static_cast<int>(next));
        // None makes the drink the last stage. The other two cases share a second stage and differ
        // in the container it is given before the glass fills.
        Level* level = Build(next == Next::None ? std::vector<T>{T::Drink} : std::vector<T>{T::Drink, T::Fridge});
        DrinkLevelStage* stage = Drink(level);
        // A stage after it that took the glass over, as its decoration does.
        if (next != Next::None)
            Stage(level, 1)->tablewareContainer = next == Next::TheGlass ? stage->Glass() : nullptr;
        RunSeconds(3.0f);
        stage->DrinkMachine()->OnPressPartEvent().Invoke(Tap(stage, 1));
        RunSeconds(2.0f);
        // The glass should still stand where it was filled, and the stage must finish although
        // there is nowhere to carry it.
        const Vector3 under = Tap(stage, 1)->GlassTransform()->GetPosition();
        EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);
        EXPECT_TRUE(testing::Near(stage->Glass()->GetTransform()->GetPosition(), under, 1e-3f));
        // The step lets the destruction take effect before the next pass builds its level with the
        // same camera and player.
        engine::Destroy(level->GetGameObject());
        engine::Engine::Step();
    }
}

TEST_F(DrinkTest, APressHoldsOnlyWhileEveryHitOfTheRayIsItsButton) {
    Level* level = Build({T::Drink, T::Clean});
    DrinkLevelStage* stage = Drink(level);
    RunSeconds(3.0f);
    DrinkMachine* machine = stage->DrinkMachine();
    DrinkMachinePart* center = Tap(stage, 1);
    engine::Collider* button = center->DrinkMachineButton()->ButtonCollider();
    engine::Camera* lens = camera->CurrentCamera();
    const Vector3 onScreen = lens->WorldToScreenPoint(button->GetTransform()->GetPosition());
    // The machine finds the button from this touch. The zero vectors passed to PointerDown and
    // Drag below don't point at it.
    engine::Input::TouchDown(0, {onScreen.x, onScreen.y});
    engine::Engine::Step();
    // Listening starts after the frame with the touch, so the counts cover just the handler calls
    // made below.
    int pressed = 0, released = 0;
    machine->OnPressPartEvent().AddListener([&pressed](DrinkMachinePart*) { ++pressed; });
    machine->OnWringOutPartEvent().AddListener([&released](DrinkMachinePart*) { ++released; });
    machine->PointerDown(Vector3(0.0f));
    EXPECT_EQ(machine->PressedPart(), center);
    machine->Drag(Vector3(0.0f));
    EXPECT_EQ(released, 0) << "still over the button alone";
    // Something else of the layer between the camera and the button.
    GameObject* blocker = GameObject::Create("Blocker");
    blocker->SetLayer(engine::LayerMask::NameToLayer(GameLayers::OBSTACLE));
    // Halfway along the line from button to camera, so the ray hits the box as well as the button.
    // The next drag then counts as leaving the button, although the finger hasn't moved.
    blocker->GetTransform()->SetPosition(button->GetTransform()->GetPosition() +
                                         (lens->GetTransform()->GetPosition() - button->GetTransform()->GetPosition()) * 0.5f);
    blocker->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.3f));
    machine->Drag(Vector3(0.0f));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(machine->PressedPart(), nullptr);
    machine->PointerUp(Vector3(0.0f));
    EXPECT_EQ(released, 1) << "nothing pressed any more";
    EXPECT_EQ(pressed, 1);
    // Input is shared state, so the finger put down above is lifted again.
    engine::Input::TouchUp(0);
}

}  // namespace
}  // namespace kitchen
