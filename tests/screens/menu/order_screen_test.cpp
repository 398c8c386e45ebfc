/*
 * Runs the order screen, its menu buttons and the settings and message popups in the game's
 * interface, over a restaurant that merely notes what it is asked. A test of the order screen
 * prepares schedule, level and settings, calls ShowOrder, lets engine time pass so that delays and
 * animations run, then reads the widgets, the notes or the calls kept by the Plovix recorder. The
 * preparation has to come first, because the screen takes its layout, order number and event while
 * it is being shown. Two further fixtures build on OrderScreenTest to make a single button or open
 * the settings popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/register_all.h"
#include "content/ui_templates.h"
#include "core/customer_screen/customer_screen_settings.h"
#include "core/day/day_recipe_manager.h"
#include "core/game/game_manager.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/settings/game_settings.h"
#include "economy/badges/badge_controller.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sdk/plovix.h"
#include "foundation/audio/audio_manager_pro.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "screens/menu/customer_screen.h"
#include "screens/menu/event_popup.h"
#include "screens/menu/message_popup.h"
#include "screens/menu/new_customer_screen_buttons.h"
#include "screens/menu/settings_popup.h"
#include "tests/screens/menu/menu_fixture.h"
#include "tests/support/finger.h"
#include "tests/support/shop_catalog_double.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::sdk::Plovix;
using CustomUI::ScreenType;

// Records what the order screen and its buttons ask of the restaurant.
class RecordingRestaurant : public engine::Component, public IRestaurant {
public:
    // One word per noted call, in the order of the calls, so a single comparison checks which
    // calls came, how often and in what order.
    std::vector<std::string> notes;
    void ShowNewCustomer() override {}
    void StartCooking() override { notes.push_back("cook"); }
    // The callback is dropped without being run, so nothing that should follow the hub happens in
    // these tests.
    void ShowHub(std::function<void()>) override { notes.push_back("hub"); }
    void ShowWardrobe() override { notes.push_back("wardrobe"); }
    void ShowTournamentScene() override { notes.push_back("tournament"); }
};

class OrderScreenTest : public testing::MenuFixture {
protected:
    // The base SetUp has to run first, since it registers the schedule that UseDays fills. The
    // settings written here are the common start, the older layout for a new user on the first
    // order, and a test that wants something else changes them before ShowOrder.
    void SetUp() override {
        MenuFixture::SetUp();
        restaurant = StartGame<RecordingRestaurant>();
        CustomerScreenSettings::Instance()->useNewCustomerScreen = false;
        GameSettings::Instance()->showHubButton = true;
        StatisticsManager::Instance()->IsNewUser() = true;
        // Levels count from 0, so levels 0 to 2 are the first day's orders and 3 to 5 the
        // second's. After that the last day repeats.
        UseDays({3, 3});
        SetLevel(0);
    }

    // Shown as the restaurant shows it, the event allowed or not.
    CustomerScreen* ShowOrder(bool canShowEvent = true) {
        // Kept to tell the new screen from the old one, as both can be a CustomerScreen and the
        // old one stays the actual screen until it has hidden.
        const engine::Ref<CustomUI::Screen> before(gui->ScreenManager()->ActualScreen());
        gui->ScreenManager()->ShowScreen(
            ScreenType::CustomerScreen,
            [canShowEvent](CustomUI::Screen* s) {
                // The flag is handed over in the show callback, before ShowOrder lets any frame
                // pass for the automatic event popup. The cast skips a screen of another type.
                if (auto* order = dynamic_cast<CustomerScreen*>(s)) order->SetCanShowEvent(canShowEvent);
            },
            nullptr);
        // The screen before hides first.
        Engine::RunUntil([&] { return gui->ScreenManager()->ActualScreen() != before.Get(); }, 120);
        // A short moment for the new screen to settle, far shorter than the delays under test.
        // Times in the tests count from the end of this wait.
        Engine::RunFor(0.05);
        return dynamic_cast<CustomerScreen*>(gui->ScreenManager()->ActualScreen());
    }
    std::vector<Popup*> Popups() const { return gui->PopupManager()->ActivePopups(); }
    // A popup that is still playing its hide counts as closed, so a null result means that none of
    // this type is open or opening.
    Popup* Open(PopupType type) const {
        for (Popup* p : Popups())
            if (p->Type() == type && !p->IsHiding()) return p;
        return nullptr;
    }
    // An event day needs both halves: the schedule marks the day with the event type, and
    // DayRecipeManager holds that event's name and dishes. Only the first day is marked. Call it
    // before ShowOrder, and after any UseDays, which would replace the marked day.
    void UseFishDay(int dishes) {
        schedule->randomData.recipeDaysSets[0].dayEventType = DayEventType::FishDay;
        // Initialize runs again after the change, as it does at the end of UseDays, so that the
        // schedule is prepared from the marked day.
        schedule->randomData.Initialize();
        auto* days = static_cast<DayRecipeManager*>(
            engine::Assets::RegisterAsset("DayRecipeManager", std::make_unique<DayRecipeManager>()));
        DayEventInfo fish;
        fish.dayEventType = DayEventType::FishDay;
        fish.eventName = "day_event_fish_day";
        // The same dish is repeated on purpose: the tests look at the number of entries, which
        // becomes the number of cells in the popup.
        for (int i = 0; i < dishes; ++i) fish.recipeResultInfos.push_back({"dish_grilled_fish", ""});
        days->dayEventInfos = {fish};
    }

    RecordingRestaurant* restaurant = nullptr;
};

// Level 1 is the second order, hence the label "2". About 1.45 s after the screen appears the
// banner has finished showing and the button accepts taps, while the banner's hiding has not
// finished. One second later it has.
TEST_F(OrderScreenTest, TheBannerAndTheStartButtonComeOnTheirDelays) {
    SetLevel(1);
    CustomerScreen* screen = ShowOrder();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->orderLabel->GetText(), "2");
    EXPECT_FALSE(screen->CurrentStartButton()->Button()->IsInteractable());
    EXPECT_EQ(screen->showOrderAnimation->CurrentState(), MTweens::MTweenState::BeginState);
    Engine::RunFor(1.4);
    EXPECT_EQ(screen->showOrderAnimation->CurrentState(), MTweens::MTweenState::EndState);
    EXPECT_TRUE(screen->CurrentStartButton()->Button()->IsInteractable());
    EXPECT_NE(screen->hideOrderAnimation->CurrentState(), MTweens::MTweenState::EndState);
    Engine::RunFor(1.0);
    EXPECT_EQ(screen->hideOrderAnimation->CurrentState(), MTweens::MTweenState::EndState);
}

TEST_F(OrderScreenTest, StartActsOnceWithTheTutorialStep) {
    CustomerScreen* screen = ShowOrder();
    Engine::RunFor(1.5);
    // Cleared after the screen has come in, so that the tutorial step counted below can only stem
    // from the taps.
    Plovix::recorder().Clear();
    Tap(screen->CurrentStartButton());
    // No frame passes between the two taps, so the first one has to block the second by itself,
    // without help from an animation or a later update.
    Tap(screen->CurrentStartButton());
    Engine::RunFor(0.5);
    EXPECT_EQ(restaurant->notes, (std::vector<std::string>{"cook"}));
    EXPECT_TRUE(screen->HasStarted());
    const std::vector<std::string> steps = Events("tutor_step");
    ASSERT_EQ(steps.size(), 1u);
    // Only the beginning of the parameters is compared, which leaves the later ones free to
    // change.
    EXPECT_NE(steps[0].find("[3,0,"), std::string::npos) << steps[0];
}

// The second ShowOrder replaces the first screen, so this would catch a badge controller that ends
// together with the screen that used it and is not set up again.
TEST_F(OrderScreenTest, TheNextOrderScreenFindsTheBadgesLive) {
    ShowOrder();
    Engine::RunFor(1.0);
    ShowOrder();
    Engine::RunFor(1.0);
    EXPECT_TRUE(BadgeController::Instance()->IsInitialized());
}

// Walks one event day: the popup opens by itself on order 1, closes, reopens by its button, and
// stays away on order 2. The event also swaps the plain start button for the event one.
TEST_F(OrderScreenTest, TheEventPopupOpensByItselfOnlyOnTheDaysFirstOrder) {
    UseFishDay(3);
    CustomerScreen* screen = ShowOrder();
    EXPECT_TRUE(screen->HasEvent());
    EXPECT_FALSE(screen->startButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(screen->startButtonEvent->GetGameObject()->ActiveSelf());
    Engine::RunFor(0.5);
    auto* popup = dynamic_cast<EventPopup*>(Open(PopupType::Event));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Cells().size(), 3u);
    EXPECT_EQ(popup->label->GetText(), "Fish Day");
    // Continue closes it, and the button opens it again with the same cells.
    Tap(popup->continueButton.Get());
    Engine::RunFor(0.5);
    EXPECT_EQ(Open(PopupType::Event), nullptr);
    screen->eventButton->ShowPopup();
    // The second call comes while the popup is already on its way. Three cells afterwards, not six
    // or nine, show that reopening does not add to the cells of an earlier show.
    screen->eventButton->ShowPopup();
    Engine::RunFor(0.5);
    popup = dynamic_cast<EventPopup*>(Open(PopupType::Event));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Cells().size(), 3u);

    // Closed before the next order, so that a popup left over from this one cannot be taken for
    // one that opened by itself. Level 1 still lies in the three-order fish day, so the day has
    // its event and only the order number differs.
    gui->PopupManager()->HidePopup(PopupType::Event, nullptr);
    SetLevel(1);
    ShowOrder();
    Engine::RunFor(0.5);
    EXPECT_EQ(Open(PopupType::Event), nullptr) << "not on the day's second order";
}

// Day and level are those of the first order, where the popup would open by itself. The false
// passed to ShowOrder is the only thing that holds it back.
TEST_F(OrderScreenTest, AfterADayResultTheEventPopupWaits) {
    UseFishDay(1);
    ShowOrder(false);
    Engine::RunFor(0.5);
    EXPECT_EQ(Open(PopupType::Event), nullptr);
}

// The wait goes past the start button's delay, so a missing event widget is not just one that has
// yet to appear. The event button itself is checked for taking no taps, not for being inactive.
TEST_F(OrderScreenTest, AnOrdinaryDayShowsNoEventButton) {
    CustomerScreen* screen = ShowOrder();
    Engine::RunFor(1.5);
    EXPECT_FALSE(screen->HasEvent());
    EXPECT_FALSE(screen->startButtonEvent->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screen->dayCustomersProgressBarEvent->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screen->eventButton->Button()->IsInteractable());
}

TEST_F(OrderScreenTest, WithoutTheCookTheOlderLayoutHasNoWardrobe) {
    GameSettings::Instance()->isPlayerCookAvailable = false;
    CustomerScreen* screen = ShowOrder();
    // Put back before the checks, which therefore hold only if the layout was chosen while the
    // screen was being shown.
    GameSettings::Instance()->isPlayerCookAvailable = true;
    EXPECT_FALSE(screen->oldCustomerScreenRootWithWardrobe->ActiveSelf());
    EXPECT_TRUE(screen->oldCustomerScreenRootWithoutWardrobe->ActiveSelf());
}

// Both passes expect the same buttons in the same places, with Cook first and Tournament last.
// They differ in the show animation alone.
TEST_F(OrderScreenTest, TheNewLayoutsMainButtonsPlayInFromTheSecondOrder) {
    CustomerScreenSettings::Instance()->useNewCustomerScreen = true;
    for (int level : {0, 1}) {
        SetLevel(level);
        CustomerScreen* screen = ShowOrder();
        Engine::RunFor(0.6);
        NewCustomerScreen* layout = screen->newCustomerScreen.Get();
        ASSERT_TRUE(layout->IsActive());
        EXPECT_FALSE(screen->oldCustomerScreenRoot->ActiveSelf());
        ASSERT_EQ(layout->MainButtons().size(), 5u);
        EXPECT_EQ(layout->MainButtons()[0]->GetCustomerScreenButtonType(), CustomerScreenButtonType::Cook);
        EXPECT_EQ(layout->MainButtons()[4]->GetCustomerScreenButtonType(), CustomerScreenButtonType::Tournament);
        ASSERT_NE(layout->AdditionalButton(), nullptr);
        EXPECT_EQ(layout->AdditionalButton()->GetCustomerScreenButtonType(), CustomerScreenButtonType::Cafe);
        // One equality covers both passes: at level 0 the animation must not have ended, at level
        // 1 it must have.
        EXPECT_EQ(layout->showAnimation->CurrentState() == MTweens::MTweenState::EndState, level == 1) << level;
    }
}

// The first main button is of type Cook but leads to the wardrobe. The three notes follow the
// order of the taps, so a button wired to the wrong call or firing twice would change the list.
TEST_F(OrderScreenTest, MenuButtonsReachTheRestaurantAndReportTheirClicks) {
    CustomerScreenSettings::Instance()->useNewCustomerScreen = true;
    SetLevel(3);
    CustomerScreen* screen = ShowOrder();
    Engine::RunFor(1.0);
    const auto& buttons = screen->newCustomerScreen->MainButtons();
    Plovix::recorder().Clear();
    Tap(buttons[0].Get());
    Tap(buttons[4].Get());
    Tap(screen->newCustomerScreen->AdditionalButton());
    EXPECT_EQ(restaurant->notes, (std::vector<std::string>{"wardrobe", "tournament", "hub"}));
    std::vector<std::string> clicks;
    // The recorder also keeps events of other types, so the clicks are picked out first. All three
    // are counted, and the first is read for its button and place.
    for (const auto& event : Plovix::recorder().Events())
        if (event.Type() == "click") clicks.push_back(event.Line());
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_NE(clicks[0].find("\"wardrobe\",\"element\":\"main_menu\""), std::string::npos) << clicks[0];
}

// The newer layout's buttons on their own, made from the screen's templates.
class MenuButtonTest : public OrderScreenTest {
protected:
    // A button of the kind from the order screen's templates, set up first
    // when asked, then woken.
    template <class T>
    T* Make(CustomerScreenButtonType type, std::function<void(T&)> setUp = nullptr) {
        // Each call shows an order screen anew, so the schedule, level and settings in force at
        // that moment are the ones the button meets.
        auto* screen = ShowOrder();
        std::vector<engine::Ref<CustomerScreenButton>> templates = screen->newCustomerScreen->mainButtonTemplates;
        for (const auto& t : screen->newCustomerScreen->additionalButtonTemplates) templates.push_back(t);
        for (const auto& t : templates) {
            auto* kind = dynamic_cast<T*>(t.Get());
            // Class and type must both match, so a template of the right class but another type is
            // passed over.
            if (!kind || kind->GetCustomerScreenButtonType() != type) continue;
            // The change goes to the template and not to the copy, so the copy already carries it
            // when it wakes and works out its availability.
            if (setUp) setUp(*kind);
            GameObject* copy = engine::Instantiate(kind->GetGameObject(), screen->GetTransform());
            // Templates wait inactive and so does their copy, which starts working only here.
            copy->SetActive(true);
            return copy->GetComponent<T>();
        }
        return nullptr;
    }
};

// A required day becomes the number of its first order. With days of 5 and 3, day 2 begins at
// order 5 + 1 = 6. With days of 2 and 3, day 3 begins at 2 + 3 + 1 = 6, and day 9 gives 6 as well,
// since the count stops after the listed days.
TEST_F(MenuButtonTest, TheHubTellsFromWhichOrderItWorks) {
    const struct {
        std::vector<int> days;
        int requiredDay;
        int required;
    } cases[] = {{{5, 3}, 2, 6}, {{5, 3}, 1, 1}, {{2, 3}, 3, 6}, {{2, 3}, 9, 6}};
    for (const auto& c : cases) {
        UseDays(c.days);
        SetLevel(0);
        auto* hub = Make<NewHubButton>(CustomerScreenButtonType::Cafe,
                                       [&c](NewHubButton& h) { h.requiredDayNumber = c.requiredDay; });
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->RequiredOrderNumber(), c.required) << c.requiredDay;
        // The level is 0, so only a hub required from the first day is open. The label is read
        // just for the locked ones, which show the order to reach.
        EXPECT_EQ(hub->WasAvailable(), c.requiredDay <= 1);
        if (!hub->WasAvailable()) {
            EXPECT_EQ(hub->orderNumberLabel->GetText(), "Order " + std::to_string(c.required)) << c.requiredDay;
        }
    }
}

// The minimum of 2 is compared with the order number, not the level: level 0 is order 1 and too
// early, level 1 is order 2 and enough.
TEST_F(MenuButtonTest, TheShopWorksFromItsOrderAndTheTournamentGivesNoHint) {
    GameSettings::Instance()->minLevelNumberForShopButton = 2;
    SetLevel(0);
    EXPECT_FALSE(Make<NewShopButton>(CustomerScreenButtonType::Knives)->WasAvailable());
    SetLevel(1);
    EXPECT_TRUE(Make<NewShopButton>(CustomerScreenButtonType::Knives)->WasAvailable());
    auto* tournament = Make<NewTournamentButton>(CustomerScreenButtonType::Tournament,
                                                 [](NewTournamentButton& t) { t.isButtonAvailable = false; });
    EXPECT_FALSE(tournament->WasAvailable());
    EXPECT_EQ(tournament->orderNumberLabel->GetText(), "") << "no hint without an order number";
}

// The controller's event is fired by hand, so the test needs no real change in the hub. Lighting
// up takes an animation, while going dark is immediate: the last check follows without a frame in
// between.
TEST_F(MenuButtonTest, ABadgeLightsWithTheControllersAnswer) {
    SetLevel(3);
    auto* hub = Make<NewHubButton>(CustomerScreenButtonType::Cafe);
    BadgeController::Instance()->OnHubAvailabilityChanged.Invoke(true);
    Engine::RunFor(0.5);
    EXPECT_EQ(hub->badgeShowAnimation->CurrentState(), MTweens::MTweenState::EndState);
    BadgeController::Instance()->OnHubAvailabilityChanged.Invoke(false);
    EXPECT_EQ(hub->badgeShowAnimation->CurrentState(), MTweens::MTweenState::BeginState);
}

class SettingsPopupTest : public OrderScreenTest {
protected:
    SettingsPopup* OpenSettings() {
        auto* popup = dynamic_cast<SettingsPopup*>(GUIManager::ShowPopup(PopupType::Settings, nullptr, nullptr));
        // Half a second lets the show animation end before a test taps anything in the popup.
        Engine::RunFor(0.5);
        return popup;
    }
    void Close(SettingsPopup* popup) {
        Tap(popup->closeButton.Get());
        // Gives the hide time to finish, so that the next OpenSettings starts from a closed popup.
        Engine::RunFor(0.5);
    }
};

TEST_F(SettingsPopupTest, SwitchesShowTheStoredValuesAndStoreTheirClicks) {
    SettingsPopup* popup = OpenSettings();
    ASSERT_NE(popup, nullptr);
    for (SettingsPopupSwitchButton* s : {popup->musicButton.Get(), popup->soundButton.Get(), popup->vibrationButton.Get()})
        EXPECT_TRUE(s->Value()) << "all on at first launch";
    Tap(popup->musicButton.Get());
    EXPECT_FALSE(AudioManagerPro::Instance()->IsMusicEnabled().Value());
    // The fallback 1010 would come back if nothing had been stored, so a 0 proves that the tap
    // wrote the value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_music_enabled", 1010), 0);
    Close(popup);
    EXPECT_EQ(Open(PopupType::Settings), nullptr);
    popup = OpenSettings();
    EXPECT_FALSE(popup->musicButton->Value());
    // The popup opened again takes its switch from the stored value and rests at the off end. The
    // sound switch, never tapped, is still on.
    EXPECT_EQ(popup->musicButton->switchAnimation->CurrentState(), MTweens::MTweenState::BeginState);
    EXPECT_TRUE(popup->soundButton->Value());
}

// Covers unknown, no and yes. An unknown answer counts as no, so the button stays hidden. The
// settings are changed before each opening, and the rest of them are kept by editing a copy.
TEST_F(SettingsPopupTest, TheConsentButtonShowsOnlyWhereConsentApplies) {
    for (std::optional<bool> applies : {std::optional<bool>{}, std::optional<bool>{false}, std::optional<bool>{true}}) {
        engine::sdk::SdkSettings settings = Plovix::settings();
        settings.gdprApplicable = applies;
        Plovix::setSettings(settings);
        SettingsPopup* popup = OpenSettings();
        EXPECT_EQ(popup->gdprButton->GetGameObject()->ActiveSelf(), applies.value_or(false));
        Close(popup);
    }
}

TEST_F(SettingsPopupTest, TheSettingsButtonOpensThePopupAndAsksForItsInterstitial) {
    CustomerScreen* screen = ShowOrder();
    Engine::RunFor(1.0);
    // Cleared just before the tap, so an interstitial found below was asked for by opening the
    // settings and not by showing the screen.
    Plovix::recorder().Clear();
    Tap(screen->settingsButtonPanel.Get());
    Engine::RunFor(0.5);
    EXPECT_NE(Open(PopupType::Settings), nullptr);
    const auto* ad = Plovix::recorder().LastCall("showInterstitial");
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->args.front(), "ad_interstitial_settings_open");
}

// The text "kept" is a marker: type None must leave it, while Error must replace it. No frame
// passes until the close button is first checked, so the popup is still coming in at that point.
TEST_F(OrderScreenTest, AMessageWithoutAnEntryKeepsItsTexts) {
    auto* popup = dynamic_cast<MessagePopup*>(GUIManager::ShowPopup(PopupType::Message, nullptr, nullptr));
    ASSERT_NE(popup, nullptr);
    popup->headerLabel->SetText("kept");
    popup->Initialize(MessagePopup::MessageType::None);
    EXPECT_EQ(popup->headerLabel->GetText(), "kept");
    popup->Initialize(MessagePopup::MessageType::Error);
    EXPECT_NE(popup->headerLabel->GetText(), "kept");
    EXPECT_FALSE(popup->closeButton->IsInteractable()) << "not before the show has ended";
    Engine::RunFor(0.5);
    EXPECT_TRUE(popup->closeButton->IsInteractable());
}

}  // namespace
}  // namespace kitchen
