/*
 * Exercises the GUI root as the rest of the game meets it: static calls for locking input, showing
 * popups and driving the loading overlay. The fixture loads the registered root template, so the
 * manager, its screen and popup managers and its event dispatcher are wired as authored. Input
 * locking is observed through the dispatcher's active flag and through the list of holders, two
 * results that can differ when there is no dispatcher. The overlay and popup tests step the engine
 * frame by frame, because their outcome depends on animations reaching their begin or end state.
 */
#include "foundation/ui/gui_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/register_all.h"
#include "content/ui_templates.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using MTweens::MTweenState;

// Holds a live GUI root for each test. The three pointers belong to that root, so they mean
// nothing once the engine has been reset.
class GUIManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registration has to come before the load below, which finds the root template by its
        // path.
        content::RegisterAll();
        root = engine::Instantiate(engine::Assets::Load<GameObject>(content::kGuiRootPath));
        gui = root->GetComponent<GUIManager>();
        // The dispatcher object is kept separately, so InputOn can still read it after a test has
        // cleared the manager's own reference.
        dispatcher = gui->EventSystem()->GetGameObject();
    }

    // A lock is tied to the identity of the component passed in, so a bare component on a fresh
    // object is enough to act as a holder.
    engine::Component* Holder(const std::string& name) {
        return GameObject::Create(name)->AddComponent<engine::Component>();
    }
    bool InputOn() const { return dispatcher->ActiveSelf(); }

    GameObject* root = nullptr;
    GUIManager* gui = nullptr;
    GameObject* dispatcher = nullptr;
};

TEST_F(GUIManagerTest, RootIsTheRegisteredInstanceAndStartsWithTheOverlayHidden) {
    EXPECT_EQ(GUIManager::InstanceIfExist(), gui);
    EXPECT_NE(gui->ScreenManager(), nullptr);
    EXPECT_NE(gui->PopupManager(), nullptr);
    EXPECT_NE(gui->GuiCamera(), nullptr);
    EXPECT_FALSE(gui->loadingScreen->ActiveSelf());
    EXPECT_EQ(gui->loadingAnimation->CurrentState(), MTweenState::BeginState);
    EXPECT_TRUE(InputOn());
}

// The lock behaves as a set of holders: input returns when the set is empty, however often one
// holder has asked. In the second case A disables twice and the count stays 1, so a single release
// brings it to 0 and switches input on.
TEST_F(GUIManagerTest, LockCountsHoldersNotCalls) {
    // Each step: holder index (-1: none), enable, input on afterwards, holders.
    struct Step {
        int holder;
        bool enable;
        bool inputOn;
        size_t holders;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // A release from B while A holds changes nothing, since B is not in the set. A null sender
    // neither adds a holder nor frees one: disabling with null leaves input on with 0 holders, and
    // enabling with null leaves A's lock in place with 1.
    const std::vector<Case> cases = {
        {"two holders release in turn",
         {{0, false, false, 1}, {1, false, false, 2}, {0, true, false, 1}, {1, true, true, 0}}},
        {"one holder twice, released once", {{0, false, false, 1}, {0, false, false, 1}, {0, true, true, 0}}},
        {"release by a stranger", {{0, false, false, 1}, {1, true, false, 1}, {0, true, true, 0}}},
        {"none as sender", {{-1, false, true, 0}, {0, false, false, 1}, {-1, true, false, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::Component*> holders = {Holder("A"), Holder("B")};
        for (const Step& s : c.steps) {
            engine::Component* sender = s.holder < 0 ? nullptr : holders[s.holder];
            if (s.enable)
                GUIManager::InputEnable(sender);
            else
                GUIManager::InputDisable(sender);
            EXPECT_EQ(InputOn(), s.inputOn);
            EXPECT_EQ(gui->InputHolders().size(), s.holders);
        }
        // The cases share one manager, and a case may end with a holder left, as the last one does
        // with A. Releasing both holders gives whatever case follows an empty set.
        for (auto* h : holders) GUIManager::InputEnable(h);
    }
}

// The dispatcher is switched off directly here, so the set is empty and A was never in it. A
// release that finds no holders still switches input on, unlike a stranger's release while
// somebody else holds the lock.
TEST_F(GUIManagerTest, ReleaseWithNoHolderSwitchesInputOn) {
    dispatcher->SetActive(false);
    GUIManager::InputEnable(Holder("A"));
    EXPECT_TRUE(InputOn());
}

TEST_F(GUIManagerTest, DestroyedHolderNoLongerKeepsTheLock) {
    engine::Component* stays = Holder("Stays");
    engine::Component* dies = Holder("Dies");
    GUIManager::InputDisable(stays);
    GUIManager::InputDisable(dies);
    // Destroy is deferred, so frames have to pass before the holder counts as gone. The other
    // holder remains, which shows that a destroyed holder is dropped by itself and does not clear
    // the whole set.
    engine::Destroy(dies->GetGameObject());
    Engine::Step(2);
    EXPECT_FALSE(InputOn()) << "the other holder still holds it";
    EXPECT_EQ(gui->InputHolders(), (std::vector<engine::Component*>{stays}));
    GUIManager::InputEnable(stays);
    EXPECT_TRUE(InputOn());

    // With a sole holder the set becomes empty through destruction alone. Nobody calls InputEnable
    // here, so input has to come back without a release.
    engine::Component* alone = Holder("Alone");
    GUIManager::InputDisable(alone);
    engine::Destroy(alone->GetGameObject());
    Engine::Step(2);
    EXPECT_TRUE(InputOn()) << "its destruction released the lock";
    EXPECT_TRUE(gui->InputHolders().empty());
}

TEST_F(GUIManagerTest, LockWithoutDispatcherStillCountsHolders) {
    // Without this reference the manager has no object to switch, yet it must keep its books: the
    // holder count goes to 1 and back to 0 while the dispatcher stays active.
    gui->eventSystems = nullptr;
    engine::Component* a = Holder("A");
    GUIManager::InputDisable(a);
    EXPECT_EQ(gui->InputHolders().size(), 1u);
    EXPECT_TRUE(InputOn()) << "nothing to switch";
    GUIManager::InputEnable(a);
    EXPECT_TRUE(gui->InputHolders().empty());
}

TEST_F(GUIManagerTest, LockMadeBeforeAnyRootCreatesOneWithoutDispatcher) {
    // The reset discards the root made by SetUp, so from here on the test leaves the fixture's
    // pointers alone and works with the instance that the lock call brings into being.
    engine::Engine::Reset();
    engine::Component* a = Holder("A");
    // The static call must create a manager when none exists; otherwise a lock taken early would
    // be lost. That manager has no dispatcher, so only its holder list can be checked.
    GUIManager::InputDisable(a);
    GUIManager* created = GUIManager::InstanceIfExist();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->InputHolders().size(), 1u);
    GUIManager::InputEnable(a);
    EXPECT_TRUE(created->InputHolders().empty());
}

// Checks the effect of the lock on a real click, from touch input through the raycaster to the
// button, where the other lock tests look at the flag and the list.
TEST_F(GUIManagerTest, ButtonUnderSwitchedOffDispatcherDoesNotClick) {
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 100;
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    auto* buttonObject = GameObject::Create("Button", canvasObject->GetTransform());
    auto* rect = buttonObject->AddComponent<engine::RectTransform>();
    // With anchors and pivot at zero and a size of 100 by 100, the button covers 0 to 100 on both
    // axes of the canvas, so a touch at (50, 50) lands in its middle.
    rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.0f));
    rect->SetPivot(engine::Vector2(0.0f));
    rect->SetSizeDelta(engine::Vector2(100.0f, 100.0f));
    buttonObject->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // A frame runs between touch down and touch up so that press and release are seen separately;
    // the two frames after the release leave time for the click to arrive.
    auto tap = [] {
        engine::Input::TouchDown(0, engine::Vector2(50.0f, 50.0f));
        Engine::Step();
        engine::Input::TouchUp(0);
        Engine::Step(2);
    };
    Engine::Step();

    engine::Component* holder = Holder("Stage");
    GUIManager::InputDisable(holder);
    tap();
    EXPECT_EQ(clicks, 0);
    GUIManager::InputEnable(holder);
    tap();
    EXPECT_EQ(clicks, 1);
}

// Covers the overlay in both modes. An immediate show has to be complete when the call returns, so
// no frame is stepped before its checks.
TEST_F(GUIManagerTest, LoadingOverlayShowsAndHides) {
    GUIManager* g = gui;
    g->ShowLoading(true);
    EXPECT_TRUE(g->loadingScreen->ActiveSelf());
    EXPECT_EQ(g->loadingAnimation->CurrentState(), MTweenState::EndState);

    // An animated hide plays the loading animation back to its begin state, and the screen object
    // is switched off only on arrival. Switching it off at the start would cut the animation from
    // view.
    g->HideLoading(false);
    Engine::Step(3);
    EXPECT_TRUE(g->loadingScreen->ActiveSelf()) << "on until the animation has played back";
    ASSERT_TRUE(Engine::RunUntil([&] { return !g->loadingScreen->ActiveSelf(); }, 100));
    EXPECT_EQ(g->loadingAnimation->CurrentState(), MTweenState::BeginState);

    g->ShowLoading(false);
    ASSERT_TRUE(
        Engine::RunUntil([&] { return g->loadingAnimation->CurrentState() == MTweenState::EndState; }, 100));
}

// An animated hide leaves a listener on onSetBeginState that finishes the job later. If an
// immediate hide left it there, it would run the next time the animation reached its begin state
// and act for a hide that is long over.
TEST_F(GUIManagerTest, ImmediateHideDuringAnAnimatedHideRemovesThePendingListener) {
    GUIManager* g = gui;
    g->ShowLoading(true);
    g->HideLoading(false);
    Engine::Step(3);
    EXPECT_EQ(g->loadingAnimation->onSetBeginState.ListenerCount(), 1u);
    g->HideLoading(true);
    EXPECT_FALSE(g->loadingScreen->ActiveSelf());
    EXPECT_EQ(g->loadingAnimation->onSetBeginState.ListenerCount(), 0u);
    g->ShowLoading(true);
    // Sixty frames give a leftover hide time to take effect, so the overlay still being on means
    // that nothing was pending.
    Engine::Step(60);
    EXPECT_TRUE(g->loadingScreen->ActiveSelf()) << "the old hide is gone";
}

TEST_F(GUIManagerTest, ShortcutOpensAuthoredPopupsTogetherAndTheyCloseApart) {
    std::vector<std::string> log;
    // The callbacks run after this lambda has returned, so the tag is captured by value; the log
    // outlives them and is captured by reference.
    auto show = [&](PopupType type, const std::string& tag) {
        return GUIManager::ShowPopup(
            type, [&log, tag](Popup*) { log.push_back(tag + " shown"); },
            [&log, tag](Popup*) { log.push_back(tag + " hidden"); });
    };
    Popup* settings = show(PopupType::Settings, "settings");
    Popup* message = show(PopupType::Message, "message");
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(settings->GetTransform()->GetParent(), gui->PopupManager()->GetTransform());
    ASSERT_TRUE(Engine::RunUntil([&] { return log.size() == 2; }, 100));
    EXPECT_EQ(gui->PopupManager()->ActivePopups(), (std::vector<Popup*>{settings, message}));

    // Settings closes through its hide animation, the message by playing its
    // show animation back.
    gui->PopupManager()->HidePopup(PopupType::Message, [&] { log.push_back("message closed"); });
    // The message is asked to close first but finishes last, so the closing order follows the
    // length of the animations and not the order of the calls.
    gui->PopupManager()->HidePopup(PopupType::Settings, [&] { log.push_back("settings closed"); });
    // Six entries are the two from showing plus two per closing popup: the callback given to
    // HidePopup, then the hidden callback given to ShowPopup.
    ASSERT_TRUE(Engine::RunUntil([&] { return log.size() == 6; }, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"settings shown", "message shown", "settings closed",
                                             "settings hidden", "message closed", "message hidden"}));
    EXPECT_TRUE(gui->PopupManager()->ActivePopups().empty());
}

}  // namespace
}  // namespace kitchen
