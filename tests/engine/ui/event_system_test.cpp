/*
 * Drives the event system with injected touches and checks which pointer events reach which
 * objects, and in what order. A test places images with recorder components on a canvas, injects
 * input and steps the engine, since events are delivered during a step. The recorders append
 * tagged entries to one log owned by the fixture, so a single comparison covers the order across
 * objects as well as within one. The later tests apply the same taps to buttons and toggles.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::Input;
using engine::PointerEventData;
using engine::Rect;
using engine::Vector2;
using Log = std::vector<std::string>;

// Presses and clicks, but leaves drags to its parents.
class PressRecorder : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    // Borrowed from the fixture and used without a null check, so it must be set before the first
    // event arrives.
    Log* log = nullptr;
    std::string tag;
    bool destroySelfOnDown = false;
    bool switchOffEventsOnClick = false;
    void OnPointerDown(PointerEventData&) override {
        log->push_back(tag + ":down");
        // The entry is logged first, so the press stays visible although the object is going away.
        if (destroySelfOnDown) engine::Destroy(GetGameObject());
    }
    void OnPointerUp(PointerEventData&) override { log->push_back(tag + ":up"); }
    void OnPointerClick(PointerEventData&) override {
        log->push_back(tag + ":click");
        if (switchOffEventsOnClick) EventSystem::Current()->GetGameObject()->SetActive(false);
    }
};

class EventSystemTest : public kitchen::testing::EngineTest {
protected:
    // The base class has to set up the engine before the event system and canvas can be created.
    void SetUp() override {
        EngineTest::SetUp();
        events = uitest::MakeEventSystem();
        canvas = uitest::MakeCanvas();
    }

    engine::RectTransform* Root() { return canvas->GetRectTransform(); }

    // Makes an image that records presses, clicks and drags. Use Presser for an object that must
    // not take drags itself.
    uitest::Recorder* Target(const std::string& name, const Rect& pixels) {
        Image* image = uitest::MakeImage(Root(), name, pixels);
        return uitest::AddRecorder(image, log, name);
    }

    // Takes the parent as an argument so that the object can be nested, and returns the component
    // so that a test can set its switches before any input.
    PressRecorder* Presser(engine::Transform* parent, const std::string& name, const Rect& pixels) {
        auto* p = uitest::MakeImage(parent, name, pixels)->GetGameObject()->AddComponent<PressRecorder>();
        p->log = &log;
        p->tag = name;
        return p;
    }

    // Applies one injected change and runs a frame.
    void Down(const Vector2& p, int finger = 0) {
        Input::TouchDown(finger, p);
        Engine::Step();
    }
    void Move(const Vector2& p, int finger = 0) {
        Input::TouchMove(finger, p);
        Engine::Step();
    }
    void Up(int finger = 0) {
        Input::TouchUp(finger);
        Engine::Step();
    }
    // The extra frame at the end lets the finger disappear, because a pointer still counts as over
    // its object during the release frame. Without it a following tap would start from that
    // leftover state.
    void Tap(const Vector2& p) {
        Down(p);
        Up();
        Engine::Step();
    }

    EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;
    // Shared by the recorders of a test; clear it to look at a later phase alone.
    Log log;
};

TEST_F(EventSystemTest, TapPressesReleasesAndClicks) {
    uitest::Recorder* r = Target("A", Rect{0, 0, 100, 100});
    Down({50, 50});
    EXPECT_EQ(log, (Log{"A:down"}));
    EXPECT_EQ(r->last.pointerId, 0);
    EXPECT_EQ(r->last.pressPosition, Vector2(50, 50));
    Up();
    // The release and the click come in the same frame, with the release first.
    EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));
    EXPECT_FALSE(r->last.dragging);
    EXPECT_EQ(r->last.clickCount, 1);
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndClicksWhenReleasedOverThePressedObject) {
    uitest::Recorder* r = Target("A", Rect{0, 0, 200, 200});
    Down({50, 50});
    Move({55, 50});
    EXPECT_EQ(log, (Log{"A:down"})) << "5 pixels stay under the 10 pixel threshold";
    // The distance is taken from the press position: 62 - 50 = 12 passes the threshold. The begin
    // event and the first drag event then arrive together.
    Move({62, 50});
    EXPECT_EQ(log, (Log{"A:down", "A:begin-drag", "A:drag"}));
    EXPECT_TRUE(r->last.dragging);
    // Delta counts from the previous position, 62 - 55 = 7, not from where the press began.
    EXPECT_EQ(r->last.delta, Vector2(7, 0));
    Engine::Step();  // held still: no drag event
    Move({70, 60});
    EXPECT_EQ(r->last.delta, Vector2(8, 10));
    Up();
    EXPECT_EQ(log, (Log{"A:down", "A:begin-drag", "A:drag", "A:drag", "A:up", "A:end-drag", "A:click"}));
}

TEST_F(EventSystemTest, DragThresholdIsSettable) {
    // The 4 pixel move below passes this threshold but would stay under the default of 10.
    events->pixelDragThreshold = 3;
    Target("A", Rect{0, 0, 200, 200});
    Down({50, 50});
    Move({54, 50});
    EXPECT_EQ(log, (Log{"A:down", "A:begin-drag", "A:drag"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereDoesNotClick) {
    Target("A", Rect{0, 0, 100, 100});
    Target("B", Rect{200, 0, 100, 100});
    Down({50, 50});
    // The finger ends over B, yet drag and release still go to A, where the press began. B gets
    // nothing, and neither object gets a click.
    Move({250, 50});
    Up();
    EXPECT_EQ(log, (Log{"A:down", "A:begin-drag", "A:drag", "A:up", "A:end-drag"}));
}

// The item has no drag handlers, so its parent receives the drag. The item is then released early,
// between the parent's begin and first drag event, and loses its click.
TEST_F(EventSystemTest, ParentTakingTheDragEndsTheChildPress) {
    Image* list = uitest::MakeImage(Root(), "List", Rect{0, 0, 300, 300});
    uitest::AddRecorder(list, log, "List");
    Presser(list->GetTransform(), "Item", Rect{0, 0, 100, 100});

    Tap({50, 50});
    EXPECT_EQ(log, (Log{"Item:down", "Item:up", "Item:click"})) << "a tap stays with the item";

    log.clear();
    Down({50, 50});
    Move({50, 80});
    EXPECT_EQ(log, (Log{"Item:down", "List:begin-drag", "Item:up", "List:drag"}));
    Move({50, 90});
    Up();
    // The real release brings only the end of the drag: the item already had its release and must
    // not get a second one.
    EXPECT_EQ(log, (Log{"Item:down", "List:begin-drag", "Item:up", "List:drag", "List:drag", "List:end-drag"}));
}

// The icon is the topmost hit but handles no events, so they go up to the panel.
TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    Image* panel = uitest::MakeImage(Root(), "Panel", Rect{0, 0, 300, 300});
    uitest::AddRecorder(panel, log, "Panel");
    uitest::MakeImage(panel->GetTransform(), "Icon", Rect{10, 10, 50, 50});
    Tap({20, 20});
    EXPECT_EQ(log, (Log{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheFinger) {
    uitest::Recorder* a = Target("A", Rect{0, 0, 100, 100});
    uitest::Recorder* b = Target("B", Rect{100, 0, 100, 100});
    // Hover entries are recorded only on request, which keeps them out of the logs the other tests
    // compare.
    a->recordHover = b->recordHover = true;
    Down({50, 50});
    Move({150, 50});
    Up();
    // Within a frame, hover changes come before press and drag events. Lifting the finger also
    // ends the hover, hence the exit from B at the end.
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:exit", "B:enter", "A:begin-drag", "A:drag", "A:up", "A:end-drag",
                        "B:exit"}));
}

TEST_F(EventSystemTest, SwitchedOffEventSystemDeliversNothing) {
    Target("A", Rect{0, 0, 100, 100});
    events->GetGameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    Tap({50, 50});
    EXPECT_TRUE(log.empty());

    events->GetGameObject()->SetActive(true);
    EXPECT_EQ(EventSystem::Current(), events);
    Tap({50, 50});
    EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));

    // Switched off mid-press: the held press is forgotten, not released.
    log.clear();
    Down({50, 50});
    // The finger is lifted while the event system is off. Switching it on again must not deliver a
    // late release or click for that press.
    events->SetEnabled(false);
    Up();
    events->SetEnabled(true);
    Engine::Step();
    EXPECT_EQ(log, (Log{"A:down"}));
    Tap({50, 50});
    // The first entry is the forgotten press; the remaining three are a complete new tap.
    EXPECT_EQ(log, (Log{"A:down", "A:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, HandlerSwitchingInputOffStopsTheRestOfTheFrame) {
    PressRecorder* a = Presser(Root(), "A", Rect{0, 0, 100, 100});
    Presser(Root(), "B", Rect{200, 0, 100, 100});
    a->switchOffEventsOnClick = true;
    Input::TouchDown(0, {50, 50});
    Input::TouchDown(1, {250, 50});
    // One step handles both fingers. In the release step below, A's click switches the event
    // system off before finger 1 is handled, so B gets neither release nor click.
    Engine::Step();
    Input::TouchUp(0);
    Input::TouchUp(1);
    Engine::Step();
    EXPECT_EQ(log, (Log{"A:down", "B:down", "A:up", "A:click"}));
}

// The fixture's own event system is the older one and becomes current again once the newer one is
// disabled.
TEST_F(EventSystemTest, LatestEnabledEventSystemIsCurrent) {
    EventSystem* second = uitest::MakeEventSystem();
    EXPECT_EQ(EventSystem::Current(), second);
    second->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), events);
}

TEST_F(EventSystemTest, PointerOverUi) {
    Target("A", Rect{0, 0, 100, 100});
    Down({50, 50});
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_TRUE(events->IsPointerOverGameObject());
    // Finger 3 never touched the screen, so it is over nothing.
    EXPECT_FALSE(events->IsPointerOverGameObject(3));
    // A second finger on an empty spot shows that the answer is kept per pointer.
    Input::TouchDown(1, {500, 500});
    Engine::Step();
    EXPECT_FALSE(events->IsPointerOverGameObject(1));
    EXPECT_TRUE(events->IsPointerOverGameObject()) << "the primary pointer is finger 0";
    Up(0);
    EXPECT_TRUE(events->IsPointerOverGameObject(0)) << "still over it on the release frame";
    Engine::Step();
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, WithoutTouchSupportThePrimaryPointerDrivesTheUi) {
    // The injected touches now reach the UI as the primary pointer with id -1. Unlike a finger it
    // does not vanish on release, so no exit event follows.
    Input::SetTouchSupported(false);
    uitest::Recorder* r = Target("A", Rect{0, 0, 100, 100});
    r->recordHover = true;
    Tap({50, 50});
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:click"})) << "the mouse keeps hovering after the release";
    EXPECT_EQ(r->last.pointerId, -1);
    EXPECT_TRUE(events->IsPointerOverGameObject());
    Tap({50, 50});
    EXPECT_EQ(r->last.clickCount, 2) << "a second press within 0.3 s";
}

TEST_F(EventSystemTest, PressedObjectDestroyedBeforeTheReleaseGetsNothing) {
    PressRecorder* p = Presser(Root(), "A", Rect{0, 0, 100, 100});
    // The press is forgotten along with the object, so the later release must neither reach it nor
    // produce a click.
    p->destroySelfOnDown = true;
    Down({50, 50});
    Up();
    EXPECT_EQ(log, (Log{"A:down"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractableAndInputIsOn) {
    engine::Button* button = uitest::MakeImage(Root(), "Button", Rect{0, 0, 100, 100})
                                 ->GetGameObject()
                                 ->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // The cases share one button, so each change is paired with an undo that restores the plain
    // state for the next case.
    struct Case {
        const char* name;
        void (*apply)(engine::Button*, EventSystem*);
        void (*undo)(engine::Button*, EventSystem*);
        int clicks;
    };
    const Case cases[] = {
        {"plain", [](engine::Button*, EventSystem*) {}, [](engine::Button*, EventSystem*) {}, 1},
        {"not interactable", [](engine::Button* b, EventSystem*) { b->interactable = false; },
         [](engine::Button* b, EventSystem*) { b->interactable = true; }, 0},
        {"group not interactable",
         [](engine::Button* b, EventSystem*) {
             b->GetGameObject()->ParentObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
         },
         [](engine::Button* b, EventSystem*) {
             // The immediate form removes the group before the next case taps; a group left behind
             // would keep blocking clicks.
             engine::DestroyImmediate(b->GetGameObject()->ParentObject()->GetComponent<engine::CanvasGroup>());
         },
         0},
        {"dispatcher switched off", [](engine::Button*, EventSystem* e) { e->GetGameObject()->SetActive(false); },
         [](engine::Button*, EventSystem* e) { e->GetGameObject()->SetActive(true); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        c.apply(button, events);
        Tap({50, 50});
        EXPECT_EQ(clicks, c.clicks);
        c.undo(button, events);
    }
}

// The toggle starts on, so the first click turns it off and hides the check mark, whose enabled
// state follows the value.
TEST_F(EventSystemTest, ToggleFlipsOnClick) {
    auto* toggle = uitest::MakeImage(Root(), "Toggle", Rect{0, 0, 100, 100})->GetGameObject()->AddComponent<engine::Toggle>();
    Image* check = uitest::MakeImage(toggle->GetTransform(), "Check", Rect{0, 0, 10, 10});
    check->raycastTarget = false;
    toggle->graphic = check;
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    Tap({50, 50});
    EXPECT_FALSE(toggle->GetIsOn());
    EXPECT_FALSE(check->IsEnabled());
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->IsEnabled());
    toggle->SetIsOn(true);
    // Only the click is reported. The silent setter notifies nobody, and setting the value it
    // already has is not a change.
    EXPECT_EQ(values, (std::vector<bool>{false}));
}

// The fingers are released in the opposite order to the press. B completes its click while A is
// still held, and A's own click is unaffected.
TEST_F(EventSystemTest, EachFingerIsItsOwnPointer) {
    Presser(Root(), "A", Rect{0, 0, 100, 100});
    Presser(Root(), "B", Rect{200, 0, 100, 100});
    Input::TouchDown(0, {50, 50});
    Input::TouchDown(1, {250, 50});
    Engine::Step();
    Input::TouchUp(1);
    Engine::Step();
    Input::TouchUp(0);
    Engine::Step();
    EXPECT_EQ(log, (Log{"A:down", "B:down", "B:up", "B:click", "A:up", "A:click"}));
}

}  // namespace
