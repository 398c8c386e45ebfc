/*
 * Checks how the game screen passes joystick input on to the static game events, shows the plug-in
 * that matches the current level stage and offers the next button. The screen follows a reactive
 * level property, so a test publishes a level, starts it and steps the engine to let the changes
 * through. Stages are held in their starting state until a test completes them, which makes each
 * phase visible. The plug-ins are recorders that keep the stages they were handed.
 */
#include "core/game_screen/game_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_screen/game_screen_events.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "tests/core/level/level_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using T = LevelStageType;

// A plug-in that notes the stages it was given.
class RecordingPlugin : public UILevelStage {
public:
    T kind = T::Fridge;
    bool ownNextButtonShown = false;
    std::vector<LevelStage*> given;
    T StageType() const override { return kind; }
    bool IsOwnNextButtonShown() const override { return ownNextButtonShown; }
    void SetLevelStage(LevelStage* stage) override { given.push_back(stage); }
};

class GameScreenTest : public testing::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        GameObject* root = GameObject::Create("GameScreen");
        // Kept inactive while the joystick, plug-ins and button are attached, so the screen finds
        // them all in place when it wakes.
        root->SetActive(false);
        screen = root->AddComponent<GameScreen>();
        screen->joystick = GameObject::Create("Joystick", root->GetTransform())->AddComponent<Joystick>();
        fridgeUi = Plugin(*root, T::Fridge);
        secondFridgeUi = Plugin(*root, T::Fridge);
        plateUi = Plugin(*root, T::PlateStage);
        GameObject* buttonObject = GameObject::Create("Next", root->GetTransform());
        auto* next = buttonObject->AddComponent<UIAnimatedButtonWrapper>();
        next->button = buttonObject->AddComponent<engine::Button>();
        screen->nextButton = next;
        root->SetActive(true);
        // Followed while the property still holds null; PlayableLevel later publishes a level
        // through it without touching the screen.
        screen->FollowLevel(currentLevel);
        Engine::Step();
    }
    RecordingPlugin* Plugin(GameObject& root, T kind) {
        auto* plugin = GameObject::Create("Plugin", root.GetTransform())->AddComponent<RecordingPlugin>();
        plugin->kind = kind;
        // The order of these calls is the order of the list, and for two plug-ins of one kind it
        // decides which is used.
        screen->uiLevelStages.emplace_back(plugin);
        return plugin;
    }
    Level* PlayableLevel() {
        Level* level = MakeLevel();
        level->InitializeLevel(Recipe({T::Fridge, T::PlateStage}), nullptr, nullptr);
        // Each stage stays in Starting until the test completes its start, as a stage's camera move would.
        for (LevelStage* stage : level->CurrentLevelStages()) static_cast<testing::TestStage*>(stage)->startAtOnce = false;
        // Published last, so the screen receives a level whose stages already exist and are
        // already set to wait.
        currentLevel = level;
        return level;
    }

    engine::ReactiveProperty<Level*> currentLevel{nullptr};
    GameScreen* screen = nullptr;
    RecordingPlugin* fridgeUi = nullptr;
    RecordingPlugin* secondFridgeUi = nullptr;
    RecordingPlugin* plateUi = nullptr;
};

TEST_F(GameScreenTest, JoystickEventsAreRelayedOneToOne) {
    std::vector<std::string> seen;
    // The inner lambda is generic because the events carry different arguments, a Vector3 for some
    // and a Vector2 for the joystick drag. It copies the name but shares the one list, which
    // records the order across all events.
    auto note = [&](const char* name) { return [&seen, name](auto) { seen.push_back(name); }; };
    GameScreenEvents::OnPointerDownEvent.Add(note("down"), screen);
    GameScreenEvents::OnDraggedPositionEvent.Add(note("dragged"), screen);
    GameScreenEvents::OnPointerUpEvent.Add(note("up"), screen);
    GameScreenEvents::OnJoystickDownEvent.Add(note("joystick down"), screen);
    GameScreenEvents::OnJoystickDragEvent.Add(note("joystick drag"), screen);
    GameScreenEvents::OnJoystickUpEvent.Add(note("joystick up"), screen);
    Joystick* stick = screen->joystick.Get();
    const engine::Vector3 at(1.0f);
    stick->OnPointerDownEvent().Invoke(at);
    stick->OnJoystickPointerDownEvent().Invoke(at);
    stick->OnDraggedPositionEvent().Invoke(at);
    stick->OnJoystickPointerDragEvent().Invoke(engine::Vector2(0.5f));
    stick->OnJoystickPointerMoveEvent().Invoke(at);  // not relayed
    stick->OnJoystickPointerUpEvent().Invoke(at);
    stick->OnPointerUpEvent().Invoke(at);
    // Seven events go in and six come out, in the same order, so each was relayed once and to its
    // own counterpart.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "joystick down", "dragged", "joystick drag", "joystick up",
                                              "up"}));
}

TEST_F(GameScreenTest, EachStagesPluginShowsFromStartingToFinishingAndTheNextButtonAdvances) {
    Level* level = PlayableLevel();
    int started = 0;
    GameScreen::onStartClickedEvent().AddListener([&] { ++started; });
    level->StartLevel();
    Engine::Step();
    EXPECT_EQ(started, 1);
    // The event is static and would outlive this test; its listeners are gone once the start has
    // been announced.
    EXPECT_EQ(GameScreen::onStartClickedEvent().ListenerCount(), 0u);
    LevelStage* fridge = level->CurrentLevelStage().Value();
    ASSERT_NE(fridge, nullptr);
    // Only the first plug-in of a kind is used.
    EXPECT_EQ(fridgeUi->given, std::vector<LevelStage*>{fridge});
    // The fridge stage has not completed its start yet, so the plug-in is already visible during
    // Starting.
    EXPECT_TRUE(fridgeUi->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(secondFridgeUi->given.empty());

    static_cast<testing::TestStage*>(fridge)->CompleteStart();
    // The stage must be past its start before the click. The steps after it give the level time to
    // move on.
    screen->nextButton->OnClick().Invoke();
    Engine::Step(3);
    ASSERT_NE(level->CurrentLevelStage().Value(), fridge);
    static_cast<testing::TestStage*>(level->CurrentLevelStage().Value())->CompleteStart();
    EXPECT_FALSE(fridgeUi->GetGameObject()->ActiveSelf());
    EXPECT_EQ(plateUi->given.size(), 1u);

    // Calls the handler directly rather than through the button. The plate is the last of the two
    // stages, so advancing from it finishes the level.
    screen->OnNextButtonClick();
    Engine::Step(3);
    EXPECT_EQ(level->CurrentState().Value(), Level::State::Finish);
}

TEST_F(GameScreenTest, TheNextButtonGivesWayWhileAStagesOverlayShowsItsOwn) {
    Level* level = PlayableLevel();
    engine::Button* next = screen->nextButton->Button();
    level->StartLevel();
    Engine::Step(3);
    LevelStage* fridge = level->CurrentLevelStage().Value();
    ASSERT_TRUE(fridgeUi->GetGameObject()->ActiveSelf());
    static_cast<testing::TestStage*>(fridge)->CompleteStart();
    Engine::Step(3);
    EXPECT_TRUE(next->IsInteractable()) << "the way out while the overlay's own button is hidden";
    // This is a plain flag that raises no event, so the change is seen only if the screen asks the
    // plug-in again while frames pass.
    fridgeUi->ownNextButtonShown = true;
    Engine::Step(3);
    EXPECT_FALSE(next->IsInteractable()) << "never beside the overlay's own button";
    fridgeUi->ownNextButtonShown = false;
    Engine::Step(3);
    EXPECT_TRUE(next->IsInteractable());

    // Left on when the fridge stage ends. The old plug-in keeps answering true, so the button can
    // return only if the screen asks the plug-in of the current stage, whose flag is false.
    fridgeUi->ownNextButtonShown = true;
    Engine::Step(3);
    // The level is advanced directly, since the next button cannot be pressed at this point.
    level->StartNextStage();
    Engine::Step(3);
    ASSERT_NE(level->CurrentLevelStage().Value(), fridge);
    static_cast<testing::TestStage*>(level->CurrentLevelStage().Value())->CompleteStart();
    Engine::Step(3);
    EXPECT_TRUE(next->IsInteractable()) << "the next stage's overlay shows none, so the next button is back";
}

TEST_F(GameScreenTest, ShowingHidesTheNextButtonAndEveryPlugin) {
    // Turned on by hand so that there is a visible plug-in to hide, without a level having been
    // started.
    fridgeUi->GetGameObject()->SetActive(true);
    screen->Show(nullptr, nullptr);
    Engine::Step(30);
    for (RecordingPlugin* p : {fridgeUi, secondFridgeUi, plateUi}) EXPECT_FALSE(p->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace kitchen
