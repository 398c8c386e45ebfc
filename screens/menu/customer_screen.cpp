/*
 * Runs the menu screen shown before an order. Awake picks the event or plain variant of the start
 * button and progress bar and wires the listeners; ShowStart rewinds the animations, schedules the
 * start button and the order label, and ends with ShowEvent. A start click sets _started, hands
 * over to the restaurant and hides the menu widgets. Later steps reach the button and bar through
 * the two _current references, so the variant picked in Awake holds until OnDestroy.
 */
#include "screens/menu/customer_screen.h"

#include <memory>
#include <string>

#include "core/game/game_manager.h"
#include "screens/menu/current_day.h"
#include "screens/menu/new_customer_screen_buttons.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/badges/badge_controller.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_shared_objects.h"
#include "foundation/ui/widgets/ui_value_counter.h"

namespace kitchen {

namespace {

// The tutorial's step at each of the first orders' start.
constexpr struct {
    int level;
    int step;
} kStartSteps[] = {{1, 3}, {2, 15}, {3, 24}, {4, 36}, {5, 39}};

// Takes null, so Awake can pass authored references that were left empty.
void Activate(const engine::Component* component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}

}  // namespace

// Jumps to the end of the animation or replays it from the start; a panel without one is left as
// it is.
void DayEventPanel::Show(bool immediately) {
    MTweens::MTweenAnimation* animation = showAnimation.Get();
    if (!animation) return;
    if (immediately)
        animation->SetEndState();
    else
        animation->PlayForwardFromStart();
}

// Hiding has an animation of its own, so its end state is the hidden one; it is not the show
// animation run backwards.
void DayEventPanel::Hide(bool immediately) {
    MTweens::MTweenAnimation* animation = hideAnimation.Get();
    if (!animation) return;
    if (immediately)
        animation->SetEndState();
    else
        animation->PlayForwardFromStart();
}

void CustomerScreen::Awake() {
    CustomUI::Screen::Awake();
    // IsPanelShown() dereferences this pointer, so it may be called only after this line has run.
    _isPanelShown.value = std::make_shared<BoolPrefsReactiveProperty>("is_panel_shown", false);
    // Asked without the recipe: the event alone is needed here, and generating a recipe would
    // re-seed the global generator.
    const DayEventInfo* info = CurrentDay::Get(false).event;
    _hasEvent = info != nullptr;
    _currentStartButton = _hasEvent ? startButtonEvent : startButton;
    _currentDayCustomersProgressBar = _hasEvent ? dayCustomersProgressBarEvent : dayCustomersProgressBar;
    Activate(startButton.Get(), !_hasEvent);
    Activate(startButtonEvent.Get(), _hasEvent);
    Activate(dayCustomersProgressBar.Get(), !_hasEvent);
    Activate(dayCustomersProgressBarEvent.Get(), _hasEvent);
    if (info)
        if (DayCustomersProgressBar* bar = dayCustomersProgressBarEvent.Get())
            if (engine::Image* back = bar->Back()) back->SetColor(info->progressColor);
    if (UIAnimatedButtonWrapper* start = _currentStartButton.Get())
        start->OnClick().AddListener([this] { OnStartClick(); }, this);
    // This listener only reports the click; it does not open the hub.
    if (engine::Button* hub = openHubButton.Get())
        hub->onClick.AddListener([] { PlovixManager::Instance()->TrackClick("hub", "main_menu"); }, this);
    const bool cook = GameSettings::Instance()->isPlayerCookAvailable;
    if (engine::GameObject* with = oldCustomerScreenRootWithWardrobe.Get()) with->SetActive(cook);
    if (engine::GameObject* without = oldCustomerScreenRootWithoutWardrobe.Get()) without->SetActive(!cook);
    if (NewCustomerScreen* layout = newCustomerScreen.Get()) {
        layout->Initialize();
        // Asked only after Initialize. An active newer layout replaces the old root, and the
        // listed elements move to their authored height while keeping their x.
        if (layout->IsActive()) {
            if (engine::GameObject* old = oldCustomerScreenRoot.Get()) old->SetActive(false);
            for (const RectPositionInfo& info : rectPositionInfos)
                if (engine::RectTransform* rect = info.rectTransform.Get())
                    rect->SetAnchoredPosition(engine::Vector2(rect->GetAnchoredPosition().x, info.positionByY));
        }
    }
    if (BadgeController* badges = BadgeController::Instance()) {
        badges->Initialize();
        badges->ShouldCheckAvailability = true;
    }
}

void CustomerScreen::ShowStart() {
    CustomUI::Screen::ShowStart();
    if (MTweens::MTweenAnimation* hide = hideOrderAnimation.Get()) hide->SetBeginState();
    PlovixManager::Instance()->TrackScreen("main_menu");
    // The timers below capture this reference instead of the bare pointer and test it when they
    // fire, since the screen may be gone by then.
    engine::Ref<CustomerScreen> self(this);
    // Hidden at once, then shown with its animation after showTapToPlayDelay.
    if (UIAnimatedButtonWrapper* start = _currentStartButton.Get()) start->Hide(true);
    engine::Rx::Timer(showTapToPlayDelay)
        .Subscribe([self] {
            CustomerScreen* screen = self.Get();
            // After a start the button has to stay hidden, so a late timer must not bring it back.
            if (!screen || screen->_started) return;
            if (UIAnimatedButtonWrapper* start = screen->_currentStartButton.Get()) start->Show(false);
        })
        .AddTo(this);
    if (MTweens::MTweenAnimation* show = showOrderAnimation.Get()) show->SetBeginState();
    // The level number counts from 0: level 0 is shown as order 1.
    if (engine::Text* label = orderLabel.Get())
        label->SetText(std::to_string(StatisticsManager::Instance()->CurrentLevelNumber().Value() + 1));
    engine::Rx::Timer(showOrderDelay)
        .Subscribe([self] {
            CustomerScreen* screen = self.Get();
            if (!screen) return;
            if (MTweens::MTweenAnimation* show = screen->showOrderAnimation.Get()) show->PlayForwardFromStart();
            // Started inside the first timer, so the two delays add up: with the defaults the
            // label starts to show after 1 and to hide after 1 + 1 = 2.
            engine::Rx::Timer(screen->hideOrderDelay)
                .Subscribe([self] {
                    if (MTweens::MTweenAnimation* hide = self ? self->hideOrderAnimation.Get() : nullptr)
                        hide->PlayForward();
                })
                .AddTo(screen);
        })
        .AddTo(this);
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    if (UISharedObjects* shared = screens ? screens->UiSharedObjects() : nullptr) shared->UpdateCurrencyCounters();
    if (UIValueCounter* coins = GUIManager::CoinsCounter()) coins->Show(true, true);
    if (DayCustomersProgressBar* bar = _currentDayCustomersProgressBar.Get()) bar->Initialize();
    ShowEvent();
}

void CustomerScreen::ShowEvent() {
    // The recipe is needed this time: IsFirstOrder() compares its place in the day with 0, and
    // without a recipe that place is -1.
    const CurrentDay day = CurrentDay::Get(true);
    const DayEventInfo* info = day.event;
    EventButton* button = eventButton.Get();
    // On a day without an event both widgets are hidden at once, and the persisted flag keeps its
    // value.
    if (!info) {
        if (button) button->Hide(true);
        if (DayEventPanel* p = panel.Get()) p->Hide(true);
        return;
    }
    IsPanelShown() = true;
    if (button) button->Initialize(*info);
    if (DayEventPanel* p = panel.Get()) p->Hide(true);
    if (button) button->Show(false);
    // The button shows on each order of an event day, but the popup opens by itself only on the
    // first one and only if SetCanShowEvent allowed it.
    if (day.IsFirstOrder() && _showEvent && button) button->ShowPopup();
}

void CustomerScreen::OnStartClick() {
    if (_started) return;
    GameManager* game = GameManager::InstanceIfExist();
    IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
    // Leaves before _started is set and before the listeners go, so a later click can try again.
    if (!restaurant) {
        engine::Log::Warning("Order screen: no restaurant to start cooking");
        return;
    }
    // Set before anything else happens, so a second click returns at the top and StartCooking runs
    // once per screen.
    _started = true;
    if (UIAnimatedButtonWrapper* start = _currentStartButton.Get()) {
        start->OnClick().RemoveAllListeners();
        start->Hide(false);
    }
    // Each start offers all the pairs in the table; TryTrackTutorialStep gets both level and step
    // to decide with.
    for (const auto& step : kStartSteps) PlovixManager::Instance()->TryTrackTutorialStep(step.level, step.step);
    restaurant->StartCooking();
    if (MTweens::MTweenAnimation* hide = hideOrderAnimation.Get()) hide->PlayForward();
    // Panels that are not shown are skipped here and below, so no hide animation runs on a button
    // that was never up.
    for (const auto& shop : shopButtons)
        if (shop && shop->IsShown()) shop->Hide(false, true, nullptr);
    for (const auto& hub : hubButtons)
        if (hub && hub->IsShown()) hub->Hide(false, true, nullptr);
    if (SettingsButtonPanel* settings = settingsButtonPanel.Get(); settings && settings->IsShown())
        settings->Hide(false, true, nullptr);
    if (WardrobeButton* wardrobe = wardrobeButton.Get(); wardrobe && wardrobe->IsShown())
        wardrobe->Hide(false, true, nullptr);
    if (EventButton* button = eventButton.Get()) button->Hide(false);
    if (DayCustomersProgressBar* bar = _currentDayCustomersProgressBar.Get()) bar->Hide();
    if (NewCustomerScreen* layout = newCustomerScreen.Get()) layout->Hide();
}

void CustomerScreen::OnDestroy() {
    if (UIAnimatedButtonWrapper* start = _currentStartButton.Get()) start->OnClick().RemoveAllListeners();
    if (engine::Button* hub = openHubButton.Get()) hub->onClick.RemoveAllListeners();
    // Asks only for an existing controller, unlike Awake, because teardown may come after it has
    // gone.
    if (BadgeController* badges = BadgeController::InstanceIfExist()) badges->Release();
    CustomUI::Screen::OnDestroy();
}

// With the newer layout active the answer comes from its additional button alone, which may be of
// another kind, hence the cast; there is no fallback to the old buttons. In the old layout the
// first available hub button that is active in the hierarchy wins.
engine::Button* CustomerScreen::ShownHubButton() const {
    if (NewCustomerScreen* layout = newCustomerScreen.Get(); layout && layout->IsActive()) {
        CustomerScreenButton* cafe = layout->AdditionalButton();
        return cafe && cafe->WasAvailable() && dynamic_cast<NewHubButton*>(cafe) ? cafe->button.Get() : nullptr;
    }
    for (const auto& hub : hubButtons)
        if (hub && hub->IsAvailable() && hub->GetGameObject()->ActiveInHierarchy()) return hub->hubButton.Get();
    return nullptr;
}

}  // namespace kitchen
