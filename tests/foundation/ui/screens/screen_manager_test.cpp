/*
 * Checks screen changes on the authored GUI root, with some screen templates replaced by ones that
 * write their hooks into a journal. A change first hides the current screen, then destroys it and
 * creates the next, so the tests watch the order of lines and the number of live screens frame by
 * frame. Further tests cover the fade and boss covers, the rate prompt, the gem counter and the
 * collect effects that hang on the same manager. Two of them build a separate manager on an
 * inactive object, because its references have to be set before it wakes.
 */
#include "foundation/ui/screens/screen_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/register_all.h"
#include "content/ui_templates.h"
#include "economy/statistics/currency_collect_effect.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "screens/menu/rate_us_popup_new.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::CustomUI {
namespace {

using engine::Engine;
using engine::GameObject;
using Log = std::vector<std::string>;

// File-level state, since the screens are made inside template builders that a test cannot pass a
// log to. SetUp clears it, and tests clear it again before the phase they compare.
Log journal;

// Writes its hooks into the journal.
class RecordingScreen : public Screen {
protected:
    void ShowStart() override { journal.push_back(Name() + ":ShowStart"); }
    void ShowFinish() override { journal.push_back(Name() + ":ShowFinish"); }
    void HideStart() override { journal.push_back(Name() + ":HideStart"); }
    void HideFinish() override { journal.push_back(Name() + ":HideFinish"); }

private:
    std::string Name() const { return EnumToString(currentScreenType); }
};

// Also writes when it wakes and when it is destroyed.
class WakingScreen : public RecordingScreen {
protected:
    void Awake() override { journal.push_back(EnumToString(currentScreenType) + ":Awake"); }
    void OnDestroy() override { journal.push_back(EnumToString(currentScreenType) + ":OnDestroy"); }
};

// Keeps the close callback until the test closes the prompt.
class StubRateUs : public RateUsPopupNew {
public:
    // Nothing is shown or closed here. The callback is stored so that the test decides when the
    // prompt closes by calling it.
    void OpenPopup(std::function<void()> onClose) override { close = std::move(onClose); }
    std::function<void()> close;
};

// Recording screens: Shop comes and goes animated, LoseScreen at once.
void RegisterRecordingScreens() {
    // These paths already have entries in the authored screen list, so the manager reaches the
    // recording screens through its normal lookup.
    engine::Assets::RegisterTemplate(content::ScreenPath(ScreenType::Shop), [](GameObject& root) {
        content::BuildScreen<RecordingScreen>(root, ScreenType::Shop, true);
    });
    engine::Assets::RegisterTemplate(content::ScreenPath(ScreenType::LoseScreen), [](GameObject& root) {
        content::BuildScreen<RecordingScreen>(root, ScreenType::LoseScreen, false);
    });
    // Loads but has no Screen component, which gives the failure case of a template that exists
    // and cannot be used.
    engine::Assets::RegisterTemplate(content::ScreenPath(ScreenType::PrizeMachine), [](GameObject&) {});
    engine::Assets::RegisterTemplate(content::ScreenPath(ScreenType::ShopBox), [](GameObject& root) {
        content::BuildScreen<WakingScreen>(root, ScreenType::ShopBox, true);
    });
}

// Loads the complete GUI root and takes the screen manager from it, so the covers, entries and
// shared objects are the authored ones.
class ScreenManagerTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        content::RegisterAll();
        // Comes after RegisterAll so that the recording templates take the place of the authored
        // ones, and before the root is loaded and any screen is asked for.
        RegisterRecordingScreens();
        root = engine::Instantiate(engine::Assets::Load<GameObject>(content::kGuiRootPath));
        manager = root->GetComponent<GUIManager>()->ScreenManager();
        // The manager finishes part of its setup in the frame after it wakes; the gem counter test
        // below shows one such step.
        Engine::Step();
    }

    void Show(ScreenType type, const std::string& tag) {
        // The tag separates the callbacks of different calls, and the copies in the lambdas stay
        // valid for changes that complete many frames later.
        manager->ShowScreen(
            type, [tag](Screen*) { journal.push_back(tag + ":onShowStart"); },
            [tag](Screen*) { journal.push_back(tag + ":onShowComplete"); });
    }
    bool RunUntilJournalHas(const std::string& line, int maxFrames = 200) {
        return Engine::RunUntil(
            [&] { return std::find(journal.begin(), journal.end(), line) != journal.end(); }, maxFrames);
    }
    // Counts inactive screens as well, but leaves out those already marked for destruction, which
    // remain children of the manager until they are really removed. Without that filter a correct
    // change would look like two screens at once.
    std::vector<Screen*> LiveScreens() const {
        std::vector<Screen*> live;
        for (Screen* s : manager->GetComponentsInChildren<Screen>(true))
            if (!s->IsDestroyRequested()) live.push_back(s);
        return live;
    }

    GameObject* root = nullptr;
    ScreenManager* manager = nullptr;
};

// With no old screen to hide and no animation to wait for, everything happens inside the call.
// Here the ShowFinish hook runs before onShowComplete.
TEST_F(ScreenManagerTest, FirstScreenWithoutAnimationShowsWithinTheCall) {
    EXPECT_EQ(manager->ActualScreen(), nullptr);
    Show(ScreenType::LoseScreen, "a");
    EXPECT_EQ(journal,
              (Log{"a:onShowStart", "LoseScreen:ShowStart", "LoseScreen:ShowFinish", "a:onShowComplete"}));
    ASSERT_NE(manager->ActualScreen(), nullptr);
    EXPECT_EQ(manager->ActualScreen()->CurrentScreenType(), ScreenType::LoseScreen);
    EXPECT_EQ(manager->ActualScreen()->GetTransform()->GetParent(), manager->GetTransform());
}

TEST_F(ScreenManagerTest, ShowAnimationCompletesOnceAfterItHasEnded) {
    Show(ScreenType::Shop, "a");
    EXPECT_EQ(journal, (Log{"a:onShowStart", "Shop:ShowStart"}));
    auto* group = manager->ActualScreen()->GetComponent<engine::CanvasGroup>();
    // The group is transparent right after the call, so the screen does not flash at full alpha
    // before its first animated frame.
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f) << "starts from its begin state";
    ASSERT_TRUE(RunUntilJournalHas("a:onShowComplete"));
    // For an animated screen onShowComplete comes before the ShowFinish hook, the other way round
    // from a screen without animation. Code in either place must not count on the other having
    // run.
    EXPECT_EQ(journal, (Log{"a:onShowStart", "Shop:ShowStart", "a:onShowComplete", "Shop:ShowFinish"}));
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    // Extra frames would bring out a completion that repeats; the journal has to stay at its four
    // lines.
    Engine::Step(60);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(ScreenManagerTest, NextScreenComesUpOnlyAfterTheOldOneHasHidden) {
    Show(ScreenType::Shop, "a");
    ASSERT_TRUE(RunUntilJournalHas("a:onShowComplete"));
    Screen* old = manager->ActualScreen();
    // Lets the test see the destruction of the old screen later without touching a dangling
    // pointer.
    engine::Ref<Screen> oldRef(old);
    journal.clear();

    // At the call only the hide begins. The new screen is created when that hide is complete, so
    // its callbacks are still missing from the journal right after.
    Show(ScreenType::LoseScreen, "b");
    EXPECT_EQ(journal, (Log{"Shop:HideStart"}));
    EXPECT_EQ(manager->ActualScreen(), old) << "the old screen is current while it hides";
    ASSERT_TRUE(RunUntilJournalHas("b:onShowComplete"));
    // The hide's completion (the change) runs before the old screen's HideFinish hook.
    EXPECT_EQ(journal, (Log{"Shop:HideStart", "b:onShowStart", "LoseScreen:ShowStart",
                            "LoseScreen:ShowFinish", "b:onShowComplete", "Shop:HideFinish"}));
    EXPECT_EQ(manager->ActualScreen()->CurrentScreenType(), ScreenType::LoseScreen);
    EXPECT_EQ(LiveScreens().size(), 1u);
    Engine::Step();
    EXPECT_FALSE(oldRef) << "the replaced screen is destroyed";
}

// Opens the same type twice, so both screens write under one name. With the journal cleared in
// between, the OnDestroy line belongs to the old screen and the Awake line to the new one. The
// order matters to a screen that gives up something shared when destroyed: if it went second, it
// could undo what the new one had just set up.
TEST_F(ScreenManagerTest, TheReplacedScreenIsGoneBeforeTheNextOneWakes) {
    Show(ScreenType::ShopBox, "a");
    ASSERT_TRUE(RunUntilJournalHas("a:onShowComplete"));
    journal.clear();
    Show(ScreenType::ShopBox, "b");
    ASSERT_TRUE(RunUntilJournalHas("b:onShowStart"));
    const auto at = [](const std::string& line) { return std::find(journal.begin(), journal.end(), line); };
    ASSERT_NE(at("ShopBox:OnDestroy"), journal.end());
    EXPECT_LT(at("ShopBox:OnDestroy"), at("ShopBox:Awake")) << "what the old one lets go of never outlives the new";
    EXPECT_EQ(LiveScreens().size(), 1u);
}

TEST_F(ScreenManagerTest, AuthoredScreensChainOneAtATime) {
    // The order screen animates both ways, the game screen has no animation.
    const std::vector<ScreenType> chain = {ScreenType::CustomerScreen, ScreenType::GameScreen,
                                           ScreenType::CustomerScreen, ScreenType::GameScreen};
    for (size_t i = 0; i < chain.size(); ++i) {
        const std::string tag = std::to_string(i);
        Show(chain[i], tag);
        int frames = 0;
        // Leaves the loop when the change completes or after 200 frames. The count is checked
        // after each frame, because two screens overlapping for a single frame would not show in
        // the final state.
        while (std::find(journal.begin(), journal.end(), tag + ":onShowComplete") == journal.end() &&
               frames++ < 200) {
            Engine::Step();
            EXPECT_LE(LiveScreens().size(), 1u) << "frame " << frames << " of change " << i;
        }
        ASSERT_EQ(manager->ActualScreen()->CurrentScreenType(), chain[i]);
    }
    // The authored screens do not write to the journal, so just the callbacks appear: each change
    // completes before the next one starts.
    EXPECT_EQ(journal, (Log{"0:onShowStart", "0:onShowComplete", "1:onShowStart", "1:onShowComplete",
                            "2:onShowStart", "2:onShowComplete", "3:onShowStart", "3:onShowComplete"}));
}

TEST_F(ScreenManagerTest, ChangeAskedWhileTheOldScreenHidesFollowsIt) {
    Show(ScreenType::Shop, "a");
    ASSERT_TRUE(RunUntilJournalHas("a:onShowComplete"));
    journal.clear();
    Show(ScreenType::LoseScreen, "b");
    // Asked while Shop is still hiding for b. Neither request is lost or merged: LoseScreen comes
    // up in full, is hidden again, and then CustomerScreen follows.
    Show(ScreenType::CustomerScreen, "c");
    ASSERT_TRUE(RunUntilJournalHas("c:onShowComplete"));
    // LoseScreen has no animations, so it shows and hides within the completion of Shop's hide,
    // and c starts there too. That is why Shop:HideFinish, which runs after that completion,
    // stands behind c:onShowStart.
    EXPECT_EQ(journal,
              (Log{"Shop:HideStart", "b:onShowStart", "LoseScreen:ShowStart", "LoseScreen:ShowFinish",
                   "b:onShowComplete", "LoseScreen:HideStart", "LoseScreen:HideFinish", "c:onShowStart",
                   "Shop:HideFinish", "c:onShowComplete"}));
    Engine::Step();
    EXPECT_EQ(LiveScreens().size(), 1u);
    EXPECT_EQ(manager->ActualScreen()->CurrentScreenType(), ScreenType::CustomerScreen);
}

TEST_F(ScreenManagerTest, TypeWithoutUsableTemplateIsLoggedAndTheCurrentScreenStays) {
    // Removing the entry makes SecondChance the case without one; the other two types keep their
    // entries and fail at a later step.
    manager->screenInfos.erase(
        std::remove_if(manager->screenInfos.begin(), manager->screenInfos.end(),
                       [](const ScreenInfo& i) { return i.screenType == ScreenType::SecondChance; }),
        manager->screenInfos.end());
    // The current screen is a recording one without animation, so even the beginning of a hide
    // would leave a line in the journal.
    Show(ScreenType::LoseScreen, "a");
    Screen* current = manager->ActualScreen();
    struct Case {
        ScreenType type;
        const char* what;
    };
    for (const Case& c :
         {Case{ScreenType::SecondChance, "no entry"}, Case{ScreenType::Hub, "unloadable template"},
          Case{ScreenType::PrizeMachine, "template without a screen"}}) {
        SCOPED_TRACE(c.what);
        engine::LogCapture capture;
        journal.clear();
        Show(c.type, "x");
        // Frames pass so that a delayed change would show. The empty journal means that the
        // failure is found before the current screen starts to hide; otherwise the player would be
        // left with no screen.
        Engine::Step(30);
        EXPECT_TRUE(
            capture.Has(engine::LogLevel::Error, "Failed to get AssetLink for " + EnumToString(c.type)));
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(manager->ActualScreen(), current);
        EXPECT_EQ(LiveScreens().size(), 1u);
    }
}

TEST_F(ScreenManagerTest, TransitionsCallBackOneFrameAfterTheirAnimation) {
    struct Case {
        const char* name;
        TransitionType type;
        bool show;
    };
    for (const Case& c :
         {Case{"fade in", TransitionType::Fade, true}, Case{"fade out", TransitionType::Fade, false},
          Case{"boss show", TransitionType::Boss, true}, Case{"boss hide", TransitionType::Boss, false}}) {
        SCOPED_TRACE(c.name);
        // Boss uses one animation for both directions, while Fade has a separate one for each.
        MTweens::MTweenAnimation* animation = c.type == TransitionType::Boss
                                                  ? manager->bossTransitionShowAnimation.Get()
                                              : c.show ? manager->fadeIn.Get()
                                                       : manager->fadeOut.Get();
        // Picks the event that marks the end of the run. The boss hide plays its animation
        // backwards and so ends at the begin state; the other three cases play forward and finish
        // at the end state.
        engine::Event<>& event =
            c.show || c.type == TransitionType::Fade ? animation->onSetEndState : animation->onSetBeginState;
        // Both hold frame numbers, with -1 for not yet. If the animation ends in frame 40, the
        // callback is expected in frame 41.
        int64_t endedAt = -1, calledAt = -1;
        event.AddListener([&] { endedAt = engine::Time::FrameCount(); });
        if (c.show)
            manager->ShowTransition(c.type, [&] { calledAt = engine::Time::FrameCount(); });
        else
            manager->HideTransition(c.type, [&] { calledAt = engine::Time::FrameCount(); });
        ASSERT_TRUE(Engine::RunUntil([&] { return calledAt >= 0; }, 200));
        EXPECT_GT(endedAt, 0);
        EXPECT_EQ(calledAt, endedAt + 1);
        // The listener added by this test is gone as well, so a transition empties the event
        // instead of removing just its own entry. Code that listens to these animations has to add
        // its listener again for each transition.
        EXPECT_EQ(event.ListenerCount(), 0u) << "every listener of the event was removed, others' too";
    }
}

// A caller can use the same path with or without a cover: type None needs no frame, and both
// callbacks have run when the calls return.
TEST_F(ScreenManagerTest, NoTransitionCallsBackWithinTheCall) {
    int calls = 0;
    manager->ShowTransition(TransitionType::None, [&] { ++calls; });
    manager->HideTransition(TransitionType::None, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(ScreenManagerTest, CoversAreOnOnlyBetweenTheirShowAndHide) {
    EXPECT_FALSE(manager->fadeObject->ActiveSelf());
    EXPECT_FALSE(manager->bossTransitionObject->ActiveSelf());
    struct Case {
        TransitionType type;
        engine::GameObject* cover;
    };
    for (const Case& c : {Case{TransitionType::Fade, manager->fadeObject.Get()},
                          Case{TransitionType::Boss, manager->bossTransitionObject.Get()}}) {
        SCOPED_TRACE(EnumToString(c.type));
        bool covered = false, uncovered = false, onWhenUncovered = false;
        manager->ShowTransition(c.type, [&] { covered = true; });
        // The cover object must be on from the call itself, since an animation on an inactive
        // object would not be seen.
        EXPECT_TRUE(c.cover->ActiveSelf());
        ASSERT_TRUE(Engine::RunUntil([&] { return covered; }, 200));
        EXPECT_TRUE(c.cover->ActiveSelf());
        // Records the state of the cover from inside the callback. It is still on there, and off
        // by the time RunUntil returns in that same frame, so work done in the callback happens
        // before the cover is switched off.
        manager->HideTransition(c.type, [&] {
            uncovered = true;
            onWhenUncovered = c.cover->ActiveSelf();
        });
        ASSERT_TRUE(Engine::RunUntil([&] { return uncovered; }, 200));
        EXPECT_TRUE(onWhenUncovered) << "the callback runs before the cover goes";
        EXPECT_FALSE(c.cover->ActiveSelf());
    }
}

TEST_F(ScreenManagerTest, ScreenSwitchesReachTheCurrentScreenOnly) {
    // Both switches must accept the time before the first screen, when there is no current screen
    // to reach.
    manager->SetIsActualScreenCanvasEnabled(false);  // no screen: nothing
    manager->SetIsActualScreenRaycasterEnabled(false);
    Show(ScreenType::LoseScreen, "a");
    Screen* screen = manager->ActualScreen();
    manager->SetIsActualScreenCanvasEnabled(false);
    manager->SetIsActualScreenRaycasterEnabled(false);
    EXPECT_FALSE(screen->canvas->IsEnabled());
    EXPECT_FALSE(screen->raycaster->IsEnabled());
    manager->SetIsActualScreenCanvasEnabled(true);
    EXPECT_TRUE(screen->canvas->IsEnabled());
}

TEST_F(ScreenManagerTest, LoadingAScreenAheadUsesItsEntry) {
    // Looks the entry up anew at each use, because erasing from the vector below invalidates
    // iterators taken earlier.
    auto entry = [&](ScreenType type) {
        return std::find_if(manager->screenInfos.begin(), manager->screenInfos.end(),
                            [type](const ScreenInfo& i) { return i.screenType == type; });
    };
    // Erasing needs a valid iterator, so this relies on SecondChance being in the authored list;
    // erasing end() would be undefined.
    manager->screenInfos.erase(entry(ScreenType::SecondChance));
    manager->LoadScreenAsync(ScreenType::SecondChance);  // no entry: nothing
    manager->LoadScreenAsync(ScreenType::GameScreen);
    // The asynchronous load has not finished when the call returns and needs the frames below.
    // LoadScreen, in contrast, has the asset loaded on return.
    EXPECT_FALSE(entry(ScreenType::GameScreen)->assetLink.IsLoaded());
    Engine::Step(2);
    EXPECT_TRUE(entry(ScreenType::GameScreen)->assetLink.IsLoaded());
    manager->LoadScreen(ScreenType::CustomerScreen);
    EXPECT_TRUE(entry(ScreenType::CustomerScreen)->assetLink.IsLoaded());
}

TEST_F(ScreenManagerTest, RateUsPromptIsOnOnlyWhileOpen) {
    auto* holder = GameObject::Create("Manager");
    // The object is inactive while the component is added, so the manager wakes at
    // SetActive(true), when its prompt is already assigned.
    holder->SetActive(false);
    auto* local = holder->AddComponent<ScreenManager>();
    auto* prompt = GameObject::Create("RateUs", holder->GetTransform())->AddComponent<StubRateUs>();
    local->rateUsPopup = prompt;
    holder->SetActive(true);
    EXPECT_FALSE(prompt->GetGameObject()->ActiveSelf()) << "switched off when the manager wakes";

    bool closed = false, offWhenClosed = false;
    local->ShowRateUs([&] {
        closed = true;
        // Read inside the close callback: the prompt is switched off first and the caller told
        // afterwards, so the caller may open something else without the prompt still being on.
        offWhenClosed = !prompt->GetGameObject()->ActiveSelf();
    });
    EXPECT_TRUE(prompt->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(prompt->close);
    prompt->close();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(offWhenClosed);
}

TEST_F(ScreenManagerTest, GemCounterFollowsTheBalanceFromTheFrameAfterWaking) {
    // The three balances tell the steps apart: 7 is set before the manager exists, 9 after it
    // wakes but before the next frame, 12 once the counter is bound.
    StatisticsManager::Instance()->GemsCount().SetValue(7);
    auto* holder = GameObject::Create("Manager");
    auto* shared = holder->AddComponent<UISharedObjects>();
    auto* gems = GameObject::Create("Gems", holder->GetTransform())->AddComponent<UIValueCounter>();
    shared->gemsCounter = gems;
    // Waking is held back until the shared objects are assigned, as the manager needs them to find
    // the counter.
    holder->SetActive(false);
    auto* local = holder->AddComponent<ScreenManager>();
    local->uiSharedObjects = shared;
    holder->SetActive(true);
    StatisticsManager::Instance()->GemsCount().SetValue(9);
    EXPECT_EQ(gems->prevValue, 0) << "not bound in the frame it wakes";
    // This frame binds the counter, which takes the balance as it is now, 9, and not the 7 from
    // the time before waking. After that a change reaches it without a frame, as the 12 below
    // shows.
    Engine::Step();
    EXPECT_EQ(gems->prevValue, 9) << "the current balance first";
    StatisticsManager::Instance()->GemsCount().SetValue(12);
    EXPECT_EQ(gems->prevValue, 12);
}

TEST_F(ScreenManagerTest, CollectEffectsAreOfferedToTheEconomy) {
    ASSERT_NE(manager->CoinsCollectEffect(), nullptr);
    // The effects are looked up by currency through a registry, so the economy code can play them
    // without knowing the screen manager. Both have to be the very objects the manager holds.
    EXPECT_EQ(CurrencyCollectEffects::Find(CurrencyType::Coins), manager->CoinsCollectEffect());
    EXPECT_EQ(CurrencyCollectEffects::Find(CurrencyType::Gems), manager->GemsCollectEffect());
    EXPECT_EQ(manager->UiSharedObjects()->GemsCounter(), manager->GemsCollectEffect()->counter.Get());

    bool landed = false;
    CurrencyCollectEffects::Play(CurrencyType::Coins, 5, 50, nullptr, [&] { landed = true; });
    // The callback arrives when the effect has finished, so the counter is read after the whole
    // value has been added.
    ASSERT_TRUE(Engine::RunUntil([&] { return landed; }, 600));
    // Comparing with the balance makes the check independent of the starting amount: with a
    // balance of 200 the counter has to read 250.
    EXPECT_EQ(manager->UiSharedObjects()->CoinsCounter()->prevValue -
                  StatisticsManager::Instance()->CoinsCount().Value(),
              50)
        << "the counter gained the collected value";
}

TEST_F(ScreenManagerTest, ShortcutOfTheRootShowsThroughItsManager) {
    bool complete = false;
    // GameScreen has no animation and no screen is up yet, so the completion is expected within
    // the call. The start callback is left null, which the shortcut has to accept.
    GUIManager::ShowScreen(ScreenType::GameScreen, nullptr, [&](Screen*) { complete = true; });
    EXPECT_TRUE(complete);
    EXPECT_EQ(manager->ActualScreen()->CurrentScreenType(), ScreenType::GameScreen);
}

}  // namespace
}  // namespace kitchen::CustomUI
