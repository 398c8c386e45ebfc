/*
 * Checks the show and hide calls of a stage plug-in and its tap hint. Showing can skip the
 * animation and call back at once, while an animated hide calls back when its tween ends. The hint
 * appears with the show and goes away on the next press of the screen's joystick. The four tweens
 * are real and the tests move time forward themselves.
 */
#include "core/game_screen/ui_drag_objects_level_stage.h"

#include "core/game_screen/game_screen.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using MTweens::MTweenAnimation;

MTweenAnimation* Animation(GameObject& parent, const char* name) {
    auto* animation = GameObject::Create(name, parent.GetTransform())->AddComponent<MTweenAnimation>();
    // The tests run 0.35 seconds at a time, which takes a play of this length just past its end.
    animation->duration = 0.3f;
    return animation;
}

class UILevelStageTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Plugin");
        // Inactive until the four animations are assigned, so the plug-in wakes with all of them
        // set.
        go->SetActive(false);
        plugin = go->AddComponent<UIDragObjectsLevelStage>();
        plugin->showAnimation = Animation(*go, "Show");
        plugin->hideAnimation = Animation(*go, "Hide");
        plugin->tapToPlayButtonShowAnimation = Animation(*go, "HintShow");
        plugin->tapToPlayButtonHideAnimation = Animation(*go, "HintHide");
        go->SetActive(true);
        Engine::Step();
    }
    UIDragObjectsLevelStage* plugin = nullptr;
};

TEST_F(UILevelStageTest, ImmediateShowCallsBackAtOnceAndLeavesTheAnimation) {
    // Compared after the call to show that the immediate path never started the tween.
    const MTweens::MTweenState before = plugin->showAnimation->CurrentState();
    bool called = false;
    plugin->Show(true, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(plugin->showAnimation->CurrentState(), before);
    // The hint plays all the same: ShowInternal runs either way.
    EXPECT_EQ(plugin->tapToPlayButtonShowAnimation->CurrentState(), MTweens::MTweenState::PlayedForward);
}

TEST_F(UILevelStageTest, AnimatedHideCallsBackOnceAtTheEnd) {
    int called = 0;
    plugin->Hide(false, [&] { ++called; });
    EXPECT_EQ(called, 0);
    Engine::RunFor(0.35);
    EXPECT_EQ(called, 1);
    // The listener went with the call: a later play does not call again.
    plugin->hideAnimation->PlayForwardFromStart();
    Engine::RunFor(0.35);
    EXPECT_EQ(called, 1);
}

TEST_F(UILevelStageTest, TheHintHidesOnTheFirstPressAfterItWasShown) {
    GameObject* screenObject = GameObject::Create("Screen");
    auto* screen = screenObject->AddComponent<GameScreen>();
    // The joystick is in place before Initialize, since presses reach the plug-in through the
    // screen it is given.
    screen->joystick = GameObject::Create("Joystick", screenObject->GetTransform())->AddComponent<Joystick>();
    plugin->Initialize(screen);
    int hides = 0;
    plugin->tapToPlayButtonHideAnimation->OnSetEndState().AddListener([&] { ++hides; });

    screen->joystick->OnPointerDownEvent().Invoke(engine::Vector3(0.0f));  // before the show: nothing
    Engine::RunFor(0.35);
    EXPECT_EQ(hides, 0);
    plugin->Show(true, nullptr);
    screen->joystick->OnPointerDownEvent().Invoke(engine::Vector3(0.0f));
    Engine::RunFor(0.35);
    screen->joystick->OnPointerDownEvent().Invoke(engine::Vector3(0.0f));
    Engine::RunFor(0.35);
    // Of three presses the first came before the show and the third after the hint had gone, so
    // just the second one counts.
    EXPECT_EQ(hides, 1);
}

}  // namespace
}  // namespace kitchen
