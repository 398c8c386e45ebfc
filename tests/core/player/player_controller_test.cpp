/*
 * Checks how the player controller passes game screen events on to the registered tools. The
 * static events reach the controller, which walks one of two separate lists: pointer events go to
 * the interactables, joystick events to the joystick interactables. Recording tools write into one
 * shared log, so a test can compare which tools were called, in what order and with what value. A
 * tool may change the lists while it is being called or be destroyed while registered, and the
 * later tests pin down what the walk does then.
 */
#include "core/player/player_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_screen/game_screen_events.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Vector2;
using engine::Vector3;

// A tool that records what reaches it and may act on the controller while
// being called.
class Tool : public IInteractable, public IJoystickInteractable {
public:
    Tool(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void PointerDown(const Vector3& p) override { Record("down", p.x); }
    void Drag(const Vector3& p) override { Record("drag", p.x); }
    void PointerUp(const Vector3& p) override { Record("up", p.x); }
    void JoystickPointerDown(const Vector3& p) override { Record("jdown", p.x); }
    // Adding both axes puts the whole vector into one logged number: (2, 3) is recorded as 5.
    void JoystickDrag(const Vector2& j) override { Record("jdrag", j.x + j.y); }
    void JoystickPointerUp(const Vector3& p) override { Record("jup", p.x); }

    // Runs after the call has been logged, so the entry is there even if the action changes the
    // lists.
    std::function<void()> onCall;

private:
    // The value is cut to a whole number, so tests should pass whole coordinates.
    void Record(const char* what, float value) {
        log_.push_back(name_ + " " + what + " " + std::to_string(static_cast<int>(value)));
        if (onCall) onCall();
    }
    std::string name_;
    std::vector<std::string>& log_;
};

// A tool that lives on a scene object and can be destroyed while registered.
class SceneTool : public engine::Component, public IInteractable {
public:
    void PointerDown(const Vector3&) override { ++calls; }
    void Drag(const Vector3&) override {}
    void PointerUp(const Vector3&) override {}
    int calls = 0;
};

class PlayerControllerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
    }
    // Tool has two interface bases, so each list is built with its own pointer type and the
    // conversion picks the matching base.
    std::vector<IInteractable*> Pointer(std::initializer_list<Tool*> tools) { return {tools.begin(), tools.end()}; }
    std::vector<IJoystickInteractable*> Joystick(std::initializer_list<Tool*> tools) {
        return {tools.begin(), tools.end()};
    }
    PlayerController* controller = nullptr;
    // Declared before the tools, which hold a reference to it, so it is destroyed after them.
    std::vector<std::string> log;
    Tool a{"a", log}, b{"b", log}, c{"c", log};
};

TEST_F(PlayerControllerTest, EachGameScreenEventReachesItsListOnly) {
    // Invoked with nothing registered, to show that an event on empty lists is harmless.
    GameScreenEvents::OnPointerDownEvent.Invoke(Vector3(1, 0, 0));
    EXPECT_TRUE(log.empty()) << "empty lists drop every event";

    // The span views a temporary vector that is gone after this statement, so the events below
    // arrive because the controller keeps its own copy of the list.
    controller->AddListeners(std::span<IInteractable* const>(Pointer({&a})));
    controller->AddListeners(std::span<IJoystickInteractable* const>(Joystick({&b})));
    GameScreenEvents::OnPointerDownEvent.Invoke(Vector3(1, 0, 0));
    GameScreenEvents::OnDraggedPositionEvent.Invoke(Vector3(2, 0, 0));
    GameScreenEvents::OnPointerUpEvent.Invoke(Vector3(3, 0, 0));
    GameScreenEvents::OnJoystickDownEvent.Invoke(Vector3(4, 0, 0));
    GameScreenEvents::OnJoystickDragEvent.Invoke(Vector2(2, 3));
    GameScreenEvents::OnJoystickUpEvent.Invoke(Vector3(6, 0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"a down 1", "a drag 2", "a up 3", "b jdown 4", "b jdrag 5", "b jup 6"}));

    // Destruction takes effect by the end of the stepped frame. The events are static and outlive
    // the controller, so it has to unsubscribe or they would call into a dead object.
    engine::Destroy(controller->GetGameObject());
    engine::Engine::Step();
    log.clear();
    GameScreenEvents::OnPointerDownEvent.Invoke(Vector3(1, 0, 0));
    EXPECT_TRUE(log.empty()) << "a destroyed controller no longer listens";
}

// AddListeners takes the place of the whole list of that kind rather than extending it, and leaves
// the other list alone. Nulls and duplicates are stored as given.
TEST_F(PlayerControllerTest, RegisteringReplacesAListAndRemovingTakesTheFirstOccurrence) {
    auto pointer = Pointer({&a, &b});
    controller->AddListeners(std::span<IInteractable* const>(pointer));
    EXPECT_TRUE(controller->JoystickInteractables().empty()) << "the lists are independent";
    auto onlyB = Pointer({&b});
    controller->RemoveListeners(std::span<IInteractable* const>(onlyB));
    EXPECT_EQ(controller->Interactables(), Pointer({&a}));

    auto twiceC = Pointer({&c, nullptr, &c});
    controller->AddListeners(std::span<IInteractable* const>(twiceC));
    EXPECT_EQ(controller->Interactables(), (std::vector<IInteractable*>{&c, nullptr, &c})) << "a replacement";
    // The null between the two entries is passed over during the walk.
    controller->PointerDown(Vector3(7, 0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"c down 7", "c down 7"})) << "twice registered, twice called";

    // Each pointer given removes one entry: from c, null, c the first c goes and the second stays.
    // Tool a is not in the list, which is no error.
    auto oneC = Pointer({&c, &a});
    controller->RemoveListeners(std::span<IInteractable* const>(oneC));
    EXPECT_EQ(controller->Interactables(), (std::vector<IInteractable*>{nullptr, &c}));
    // The span type is spelled out because an empty argument would not tell which of the two lists
    // is meant.
    controller->RemoveListeners(std::span<IInteractable* const>());
    EXPECT_EQ(controller->Interactables().size(), 2u);

    auto joystick = Joystick({&a});
    controller->AddListeners(std::span<IJoystickInteractable* const>(joystick));
    controller->RemoveAllListeners();
    EXPECT_TRUE(controller->Interactables().empty());
    EXPECT_TRUE(controller->JoystickInteractables().empty());
}

// The number of entries is taken once, but each index is looked up in the current list and the
// walk stops if the list has become shorter. With a, b, c registered and a removing b, index 1
// finds c and index 2 is past the end, so c is called once.
TEST_F(PlayerControllerTest, AFanOutReadsTheListAsItStandsUpToTheCountTakenAtTheStart) {
    struct Case {
        const char* name;
        std::function<void()> actionOfA;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a handler clearing the lists ends the fan-out", [&] { controller->RemoveAllListeners(); }, {"a down 1"}},
        {"a handler removing a later tool shortens the walk",
         [&] {
             auto onlyB = Pointer({&b});
             controller->RemoveListeners(std::span<IInteractable* const>(onlyB));
         },
         {"a down 1", "c down 1"}},
        {"a handler removing itself skips the next index, never reads past the end",
         [&] {
             // Removing itself shifts b to index 0, which has already been visited, so b misses
             // this event and index 1 finds c.
             auto self = Pointer({&a});
             controller->RemoveListeners(std::span<IInteractable* const>(self));
         },
         {"a down 1", "c down 1"}},
        {"a tool appended by a handler waits for the next event",
         [&] {
             // The new list has four entries, but the count of three still holds, so the second b
             // is not reached.
             auto more = Pointer({&a, &b, &c, &b});
             controller->AddListeners(std::span<IInteractable* const>(more));
         },
         {"a down 1", "b down 1", "c down 1"}},
    };
    for (const auto& c2 : cases) {
        SCOPED_TRACE(c2.name);
        log.clear();
        auto tools = Pointer({&a, &b, &c});
        // Registering replaces whatever the previous case left behind, so each case starts from
        // the same three tools.
        controller->AddListeners(std::span<IInteractable* const>(tools));
        bool once = true;
        a.onCall = [&] {
            if (once) c2.actionOfA();
            once = false;
        };
        controller->PointerDown(Vector3(1, 0, 0));
        EXPECT_EQ(log, c2.expected);
        // The callback refers to variables of this loop pass and must not outlive it.
        a.onCall = nullptr;
    }

    // With a single entry the list is already empty when its only call returns.
    log.clear();
    auto single = Pointer({&a});
    controller->AddListeners(std::span<IInteractable* const>(single));
    a.onCall = [&] { controller->RemoveAllListeners(); };
    controller->PointerDown(Vector3(2, 0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"a down 2"})) << "a single tool clearing the lists";
}

// Destroying a tool leaves a null in its slot instead of shortening the list, so the positions of
// the others do not move. Tool a is no scene object, so the list has to cope with both kinds.
TEST_F(PlayerControllerTest, AToolDestroyedWhileRegisteredReadsAsNullAndIsSkipped) {
    auto* tool = engine::GameObject::Create("Knife")->AddComponent<SceneTool>();
    std::vector<IInteractable*> tools = {tool, &a};
    controller->AddListeners(std::span<IInteractable* const>(tools));
    controller->PointerDown(Vector3(1, 0, 0));
    // Read before the destruction, since the raw pointer must not be used afterwards.
    EXPECT_EQ(tool->calls, 1);
    // The immediate form takes effect without a stepped frame, so the slot can be checked on the
    // next line.
    engine::DestroyImmediate(tool->GetGameObject());
    EXPECT_EQ(controller->Interactables(), (std::vector<IInteractable*>{nullptr, &a}));
    log.clear();
    controller->PointerDown(Vector3(3, 0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"a down 3"}));
}

}  // namespace
}  // namespace kitchen
