/*
 * Pins down the order in which a popup's hooks, the caller's callbacks and the static popup events
 * run, and which popups the manager counts as open. Small templates with differing animations are
 * registered in code, and everything that happens is written as lines into one shared journal.
 * Tests clear the journal between phases and compare it whole, so an extra, missing or swapped
 * line fails. Opening and closing go through the manager, which maps the type, finds its entry,
 * creates the popup under the given parent and drops it from the list after the hide.
 */
#include "foundation/ui/popups/popup_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/game_settings.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/popups/popup.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using MTweens::MTweenAnimation;
using Log = std::vector<std::string>;

// Shared at file level because the popups are created inside template builders, where a test has
// no other way to hand them a log. SetUp empties it, so no lines carry over between tests.
Log journal;

// Writes its hooks into the journal.
class RecordingPopup : public Popup {
protected:
    void ShowStart() override { journal.push_back(Name() + ":ShowStart"); }
    void ShowFinish() override { journal.push_back(Name() + ":ShowFinish"); }
    void HideStart() override { journal.push_back(Name() + ":HideStart"); }
    void HideFinish() override { journal.push_back(Name() + ":HideFinish"); }

private:
    // Reads the type when the hook runs, so the journal names the popup that was really opened;
    // for a mapped type that is HubNew and not the requested Hub.
    std::string Name() const { return EnumToString(type); }
};

// An animation of the given length on a child of root.
MTweenAnimation* AddAnimation(GameObject& root, const std::string& name, float duration) {
    auto* go = GameObject::Create(name, root.GetTransform());
    auto* animation = go->AddComponent<MTweenAnimation>();
    animation->duration = duration;
    return animation;
}

// Describes one test popup: its type and the length in seconds of each animation it is to have.
struct TemplateSpec {
    PopupType type;
    float showDuration;  // 0: none
    float hideDuration;  // 0: none
};

void RegisterPopupTemplate(const std::string& path, TemplateSpec spec) {
    // The builder runs when the template is used, after this function has returned, so it holds
    // its own copy of the spec.
    engine::Assets::RegisterTemplate(path, [spec](GameObject& root) {
        auto* popup = root.AddComponent<RecordingPopup>();
        popup->type = spec.type;
        // A zero length leaves the reference unset, which is how a popup without that animation is
        // made. A very short animation would not do, as it would still need a frame.
        if (spec.showDuration > 0) popup->showAnimation = AddAnimation(root, "Show", spec.showDuration);
        if (spec.hideDuration > 0) popup->hideAnimation = AddAnimation(root, "Hide", spec.hideDuration);
    });
}

// Builds a manager by hand, without the GUI root, so that its entries, parent and templates are
// known to the tests.
class PopupManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        // The templates cover the ways a popup can close: Settings has its own hide animation,
        // Message has only a show animation to play back, and the rest finish within the call.
        RegisterPopupTemplate("test/popups/Settings", {PopupType::Settings, 0.3f, 0.2f});
        RegisterPopupTemplate("test/popups/Message", {PopupType::Message, 0.25f, 0.0f});
        RegisterPopupTemplate("test/popups/Event", {PopupType::Event, 0.0f, 0.0f});
        RegisterPopupTemplate("test/popups/Hub", {PopupType::Hub, 0.0f, 0.0f});
        RegisterPopupTemplate("test/popups/HubNew", {PopupType::HubNew, 0.0f, 0.0f});
        // Loads without trouble but carries no popup component, for the case where a template
        // exists and still cannot be used.
        engine::Assets::RegisterTemplate("test/popups/Bare", [](GameObject&) {});

        auto* root = GameObject::Create("UI");
        // The parent is a different object from the manager's own, so a popup created under the
        // wrong one is noticed.
        parent = GameObject::Create("Popups", root->GetTransform())->GetTransform();
        manager = root->AddComponent<PopupManager>();
        manager->popupParent = parent;
        // The order matters: the loading test addresses entries by index, with Settings at 0, Hub
        // at 3 and HubNew at 4. The path given for Shop has no template registered, and
        // SurpriseBox is left out of the list altogether.
        for (auto [type, path] :
             std::vector<std::pair<PopupType, std::string>>{{PopupType::Settings, "test/popups/Settings"},
                                                            {PopupType::Message, "test/popups/Message"},
                                                            {PopupType::Event, "test/popups/Event"},
                                                            {PopupType::Hub, "test/popups/Hub"},
                                                            {PopupType::HubNew, "test/popups/HubNew"},
                                                            {PopupType::Shop, "test/popups/Missing"},
                                                            {PopupType::Wardrobe, "test/popups/Bare"}}) {
            PopupInfo info;
            info.popupType = type;
            info.assetLink.assetPath = path;
            manager->popupInfos.push_back(info);
        }
        // These events are static and outlast the manager, so the ids are kept and the listeners
        // removed in TearDown. Otherwise a second test would write each event line twice.
        showListener =
            Popup::OnShow.Add([](Popup* p) { journal.push_back(EnumToString(p->Type()) + ":OnShow"); });
        hideListener =
            Popup::OnHide.Add([](Popup* p) { journal.push_back(EnumToString(p->Type()) + ":OnHide"); });
    }
    void TearDown() override {
        Popup::OnShow.Remove(showListener);
        Popup::OnHide.Remove(hideListener);
        EngineTest::TearDown();
    }

    Popup* Show(PopupType type, const std::string& tag) {
        // The tag tells apart callbacks of calls for the same type. It is captured by value
        // because the callbacks may run many frames later.
        return manager->ShowPopup(
            type, [tag](Popup*) { journal.push_back(tag + ":shown"); },
            [tag](Popup*) { journal.push_back(tag + ":hidden"); });
    }
    void Hide(PopupType type, const std::string& tag) {
        manager->HidePopup(type, [tag] { journal.push_back(tag + ":HidePopup done"); });
    }
    // Steps frames until the exact line is present, and returns false when the limit is reached. A
    // line left from an earlier phase would satisfy it at once, so tests clear the journal before
    // they wait for the same line again.
    bool RunUntilJournalHas(const std::string& line, int maxFrames = 200) {
        return Engine::RunUntil(
            [&] { return std::find(journal.begin(), journal.end(), line) != journal.end(); }, maxFrames);
    }

    PopupManager* manager = nullptr;
    engine::Transform* parent = nullptr;
    engine::ListenerId showListener, hideListener;
};

// ShowStart runs inside the call, and the other lines wait for the animation. At the end the
// popup's own hook comes first, then the caller's callback, then the static event.
TEST_F(PopupManagerTest, ShowStartsAtOnceAndCompletesWhenTheShowAnimationEnds) {
    Popup* popup = Show(PopupType::Settings, "a");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetTransform()->GetParent(), parent);
    EXPECT_EQ(journal, (Log{"Settings:ShowStart"})) << "the caller can set the popup up before it has shown";
    ASSERT_TRUE(RunUntilJournalHas("a:shown"));
    EXPECT_EQ(journal, (Log{"Settings:ShowStart", "Settings:ShowFinish", "a:shown", "Settings:OnShow"}));
    EXPECT_EQ(manager->ActivePopups(), (std::vector<Popup*>{popup}));
}

TEST_F(PopupManagerTest, SeveralOpenTogetherAndEachClosesInTheCallbackOrder) {
    // A Ref turns empty when its object is destroyed, so it can be asked after the hide, when a
    // plain pointer would dangle.
    engine::Ref<Popup> settings = Show(PopupType::Settings, "a");
    Popup* message = Show(PopupType::Message, "b");
    ASSERT_TRUE(RunUntilJournalHas("a:shown"));
    ASSERT_TRUE(RunUntilJournalHas("b:shown"));
    EXPECT_EQ(manager->ActivePopups(), (std::vector<Popup*>{settings.Get(), message}));

    journal.clear();
    Hide(PopupType::Settings, "a");
    EXPECT_EQ(journal, (Log{"Settings:HideStart"}));
    ASSERT_TRUE(RunUntilJournalHas("a:hidden"));
    // On closing, the static event comes before the hidden callback, the reverse of showing, where
    // the caller's callback precedes OnShow. The callback of HidePopup runs earlier than both.
    EXPECT_EQ(journal, (Log{"Settings:HideStart", "Settings:HideFinish", "a:HidePopup done",
                            "Settings:OnHide", "a:hidden"}));
    EXPECT_EQ(manager->ActivePopups(), (std::vector<Popup*>{message}));
    EXPECT_FALSE(settings) << "the hidden popup goes at the end of its frame";

    // Without a hide animation the show animation plays back.
    journal.clear();
    Hide(PopupType::Message, "b");
    ASSERT_TRUE(RunUntilJournalHas("b:hidden"));
    EXPECT_EQ(journal, (Log{"Message:HideStart", "Message:HideFinish", "b:HidePopup done", "Message:OnHide",
                            "b:hidden"}));
    EXPECT_TRUE(manager->ActivePopups().empty());
}

// No frame is stepped in this test: without animations the whole sequence must be in the journal
// when each call returns.
TEST_F(PopupManagerTest, PopupWithoutAnimationsShowsAndHidesWithinTheCall) {
    Show(PopupType::Event, "e");
    EXPECT_EQ(journal, (Log{"Event:ShowStart", "Event:ShowFinish", "e:shown", "Event:OnShow"}));
    journal.clear();
    Hide(PopupType::Event, "e");
    EXPECT_EQ(journal,
              (Log{"Event:HideStart", "Event:HideFinish", "e:HidePopup done", "Event:OnHide", "e:hidden"}));
}

TEST_F(PopupManagerTest, ShowingAnOpenTypeAgainReusesItAndKeepsOnlyTheLastHideCallback) {
    // The second call finds the type already open and gives back the same popup, so the list keeps
    // one entry. Its hidden callback replaces the earlier one, which is why first:hidden is absent
    // below.
    Popup* first = Show(PopupType::Event, "first");
    Popup* second = Show(PopupType::Event, "second");
    EXPECT_EQ(first, second);
    EXPECT_EQ(manager->ActivePopups().size(), 1u);
    journal.clear();
    Hide(PopupType::Event, "x");
    EXPECT_EQ(journal, (Log{"Event:HideStart", "Event:HideFinish", "x:HidePopup done", "Event:OnHide",
                            "second:hidden"}));
}

TEST_F(PopupManagerTest, SecondHideWhileHidingWaitsForTheFirstAndCallsEveryCallbackOnce) {
    Show(PopupType::Settings, "a");
    ASSERT_TRUE(RunUntilJournalHas("a:shown"));
    journal.clear();
    Hide(PopupType::Settings, "first");
    // Three frames put the second request in the middle of the 0.2 second hide.
    Engine::Step(3);
    Hide(PopupType::Settings, "second");
    EXPECT_EQ(journal, (Log{"Settings:HideStart"})) << "the running hide is not restarted";
    ASSERT_TRUE(RunUntilJournalHas("a:hidden"));
    // Further frames after the end would bring out a callback that runs twice. Both HidePopup
    // callbacks are expected, in the order of the calls, with one set of hooks around them.
    Engine::Step(30);
    EXPECT_EQ(journal, (Log{"Settings:HideStart", "Settings:HideFinish", "first:HidePopup done",
                            "second:HidePopup done", "Settings:OnHide", "a:hidden"}));
    EXPECT_TRUE(manager->ActivePopups().empty());
}

// The type has an entry but no open popup, so no hook or event runs. The callback still has to, or
// a caller waiting for the popup to be gone would wait for good.
TEST_F(PopupManagerTest, HidingATypeThatIsNotOpenCallsBackAtOnce) {
    Hide(PopupType::Settings, "a");
    EXPECT_EQ(journal, (Log{"a:HidePopup done"}));
}

TEST_F(PopupManagerTest, PopupDestroyedByOthersIsNoLongerOpen) {
    Popup* popup = Show(PopupType::Event, "e");
    // The popup is removed behind the manager's back. The list must leave it out, and a later hide
    // treats the type as not open: just the HidePopup callback runs, not the hidden callback given
    // at the show.
    engine::DestroyImmediate(popup->GetGameObject());
    EXPECT_TRUE(manager->ActivePopups().empty());
    journal.clear();
    Hide(PopupType::Event, "e");
    EXPECT_EQ(journal, (Log{"e:HidePopup done"}));
}

TEST_F(PopupManagerTest, TypeWithoutUsableTemplateIsLoggedAndSkipped) {
    struct Case {
        PopupType type;
        const char* what;
    };
    // Each case stops at a different step: finding the entry, loading the template, finding the
    // popup on the new object. All of them end in the same error text and a null result.
    for (const Case& c :
         {Case{PopupType::SurpriseBox, "no entry"}, Case{PopupType::Shop, "unloadable template"},
          Case{PopupType::Wardrobe, "template without a popup"}}) {
        SCOPED_TRACE(c.what);
        engine::LogCapture capture;
        journal.clear();
        EXPECT_EQ(Show(c.type, "x"), nullptr);
        EXPECT_TRUE(
            capture.Has(engine::LogLevel::Error, "Failed to get AssetLink for " + EnumToString(c.type)));
        EXPECT_TRUE(journal.empty());
        EXPECT_TRUE(manager->ActivePopups().empty());
        // In the Wardrobe case an object can be created before the popup turns out to be missing,
        // so the parent is checked for leftovers as well.
        EXPECT_TRUE(parent->Children().empty()) << "nothing is left behind";
    }
}

TEST_F(PopupManagerTest, HubOpensTheLayoutTheSwitchAsksFor) {
    for (bool useNew : {true, false}) {
        SCOPED_TRACE(useNew);
        // The value stays the same between show and hide, since both calls pass the requested Hub
        // through this switch. With true, Show(Hub) opens HubNew and Hide(Hub) looks for HubNew.
        GameSettings::Instance()->useNewHubScreen = useNew;
        journal.clear();
        Popup* popup = Show(PopupType::Hub, "h");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Type(), useNew ? PopupType::HubNew : PopupType::Hub);
        Hide(PopupType::Hub, "h");
        EXPECT_TRUE(manager->ActivePopups().empty()) << "the hide maps the type the same way";
    }
}

TEST_F(PopupManagerTest, LoadingUsesTheTypeUnchanged) {
    // With the switch on, a show of Hub would pick HubNew. Loading does not map, so entry 3 gets
    // loaded and entry 4 stays untouched.
    GameSettings::Instance()->useNewHubScreen = true;
    manager->LoadPopupAsync(PopupType::Hub);
    manager->LoadPopup(PopupType::SurpriseBox);  // no entry: nothing
    // The asynchronous load needs frames to finish, while the plain LoadPopup further down has its
    // asset loaded on return.
    Engine::Step(2);
    EXPECT_TRUE(manager->popupInfos[3].assetLink.IsLoaded()) << "Hub itself";
    EXPECT_FALSE(manager->popupInfos[4].assetLink.IsLoaded()) << "not HubNew";
    manager->LoadPopup(PopupType::Settings);
    EXPECT_TRUE(manager->popupInfos[0].assetLink.IsLoaded());
}

// Hiding the popup itself runs all hooks, events and callbacks, but taking it off the open list is
// the work of the manager's HidePopup. Code that needs the list to be right has to close through
// the manager.
TEST_F(PopupManagerTest, DirectHideKeepsThePopupOpenInTheList) {
    Popup* popup = Show(PopupType::Event, "e");
    journal.clear();
    popup->Hide([] { journal.push_back("direct done"); });
    EXPECT_EQ(journal,
              (Log{"Event:HideStart", "Event:HideFinish", "direct done", "Event:OnHide", "e:hidden"}));
    EXPECT_EQ(manager->ActivePopups(), (std::vector<Popup*>{popup}));
}

// Checked straight after the show call, with no frame stepped: the hide animation stands at its
// begin and the show animation has not jumped to its end, so the popup does not start out looking
// open.
TEST_F(PopupManagerTest, PopupWakesClosed) {
    Popup* popup = Show(PopupType::Settings, "a");
    EXPECT_EQ(popup->hideAnimation->CurrentState(), MTweens::MTweenState::BeginState);
    EXPECT_NE(popup->showAnimation->CurrentState(), MTweens::MTweenState::EndState);
}

}  // namespace
}  // namespace kitchen
