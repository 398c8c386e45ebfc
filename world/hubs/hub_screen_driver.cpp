/*
 * Walks an open hub popup through one visit as a coroutine: wait until it is shown, page there and
 * back on the classic kind, tap one upgrade, wait for the level to rise, and close. The helpers
 * find the popup and decide which control can be tapped, so Play works with both kinds of screen.
 * The popup can go away at any suspension, so it is held in a Ref and checked again after waits.
 * Each long wait is bounded by a time limit, so a visit cannot hang on it.
 */
#include "world/hubs/hub_screen_driver.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/screen_drivers.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "world/hubs/hub_screen.h"
#include "world/hubs/hub_screen_new.h"

namespace kitchen {

namespace {

// Recognises a hub popup by its interface, not its concrete class, so both kinds are found. The
// first match in the active list wins.
Popup* OpenHubPopup() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    PopupManager* popups = gui ? gui->PopupManager() : nullptr;
    if (!popups) return nullptr;
    for (Popup* popup : popups->ActivePopups())
        if (dynamic_cast<IHubScreen*>(popup)) return popup;
    return nullptr;
}

// A popup without a show animation counts as shown at once; one that is hiding never does, even if
// its animation still stands at the end state.
bool FullyShown(const Popup* popup) {
    const MTweens::MTweenAnimation* show = popup ? popup->showAnimation.Get() : nullptr;
    return popup && !popup->IsHiding() && (!show || show->CurrentState() == MTweens::MTweenState::EndState);
}

// An interactable button is not enough: its show animation, if it has one, must have finished, or
// the tap would aim at a control still moving in.
bool Tappable(const UIAnimatedButtonWrapper* wrapper) {
    const MTweens::MTweenAnimation* show = wrapper ? wrapper->ShowAnimation() : nullptr;
    return wrapper && wrapper->Button() && wrapper->Button()->IsInteractable() &&
           (!show || show->CurrentState() == MTweens::MTweenState::EndState);
}

engine::RectTransform* RectOf(const engine::Component* c) {
    return c ? c->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// The tappable face of the first button showing a wanted state, the states
// taken in the order given; both popups' buttons answer the same calls.
template <class Buttons, class Type>
UIAnimatedButtonWrapper* FirstTappable(const Buttons& buttons, std::initializer_list<Type> order,
                                       HubContent*& content, bool& rewarded) {
    // The states form the outer loop, so the preferred state beats list order: with a Build button
    // first and a Rewarded one second, the Rewarded one is taken. A button in the right state that
    // cannot be tapped is passed over. The two outputs are written only on success.
    for (Type wanted : order)
        for (const auto& button : buttons) {
            if (!button || button->CurrentButtonType() != wanted) continue;
            UIAnimatedButtonWrapper* typed = button->FindTypedButton(wanted);
            if (!Tappable(typed)) continue;
            content = button->CachedHubContent();
            rewarded = wanted == Type::Rewarded;
            return typed;
        }
    return nullptr;
}

// What a player would tap on the new popup: the rewarded offer first, else
// an affordable upgrade.
UIAnimatedButtonWrapper* Choice(HubScreenNew& screen, HubContent*& content, bool& rewarded) {
    using Type = HubUpgradeButtonNew::ButtonType;
    return FirstTappable(screen.HubUpgradeButtons(), {Type::Rewarded, Type::Gems, Type::Build}, content,
                         rewarded);
}

// The same on the classic popup, over the hub on show.
UIAnimatedButtonWrapper* Choice(HubScreen& screen, HubContent*& content, bool& rewarded) {
    using Type = HubUpgradeButton::ButtonType;
    // Limited to the hub on show, as buttons exist for every open hub and the others may be off
    // screen. The list is a temporary, but the pointers in it refer to buttons owned elsewhere.
    return FirstTappable(screen.ButtonsOf(screen.ShownHubScene()),
                         {Type::Rewarded, Type::Currency, Type::Build}, content, rewarded);
}

UIAnimatedButtonWrapper* CloseButton(Popup* popup) {
    if (auto* fresh = dynamic_cast<HubScreenNew*>(popup)) return fresh->closeButton.Get();
    // The classic popup may have several close buttons; the first one is used, and an empty list
    // gives null.
    if (auto* classic = dynamic_cast<HubScreen*>(popup); classic && !classic->closeButtons.empty())
        return classic->closeButtons.front().Get();
    return nullptr;
}

// Unscaled time, so the step limits keep their length when the time scale changes.
double Now() { return engine::Time::UnscaledTime(); }

// Game seconds each step of a visit may take.
constexpr double kStepSeconds = 30.0;

}  // namespace

// True as soon as the popup is listed as active, even while it is still animating.
bool HubScreenDriver::IsOpen() { return OpenHubPopup() != nullptr; }

engine::Routine HubScreenDriver::Play(engine::Component& shown, AutoplayContext& context) {
    engine::Ref<Popup> popup(dynamic_cast<Popup*>(&shown));
    AutoplayFinger& finger = context.Finger();
    double since = Now();
    // Captures the start time by reference, so assigning since again gives the next step a fresh
    // limit.
    auto expired = [&since] { return Now() - since > kStepSeconds; };
    // Ends in one of three ways: the popup is gone, it is up with a hub to show, or time has run
    // out. After a timeout the visit carries on and still tries to close the popup.
    const engine::WaitUntil up{[&] {
        auto* hub = dynamic_cast<IHubScreen*>(popup.Get());
        return !popup || (FullyShown(popup.Get()) && hub && hub->ShownHubScene()) || expired();
    }};
    co_await up;
    if (!popup) co_return;
    // The buttons settle on the frames after the popup is up.
    const engine::WaitForSeconds settle{0.5f};
    co_await settle;

    // On the classic popup a player looks at the next location and comes
    // back before buying: the camera follows the pages.
    if (auto* classic = dynamic_cast<HubScreen*>(popup.Get()); classic && classic->scroll) {
        engine::Ref<HubScreenScroll> scroll(classic->scroll.Get());
        // Forward first, then back. If the forward button cannot be tapped, as with no next page,
        // the loop stops and the backward tap is not tried either, so the starting page stays on
        // show.
        for (bool forward : {true, false}) {
            UIAnimatedButtonWrapper* page =
                scroll ? (forward ? scroll->nextPageButton : scroll->previousPageButton).Get() : nullptr;
            engine::RectTransform* rect = page && Tappable(page) ? RectOf(page->Button()) : nullptr;
            if (!rect) break;
            co_await finger.TapUI(*rect);
            const engine::WaitForSeconds look{1.0f};
            co_await look;
        }
    }

    // A Ref, because the content can disappear during the waits below; the raw pointers are used
    // only before the tap suspends the routine.
    engine::Ref<HubContent> content;
    int before = 0;
    bool rewarded = false;
    HubContent* chosen = nullptr;
    UIAnimatedButtonWrapper* typed = nullptr;
    // At most one of the two casts succeeds, so the second line does not overwrite a choice made
    // by the first.
    if (auto* fresh = dynamic_cast<HubScreenNew*>(popup.Get())) typed = Choice(*fresh, chosen, rewarded);
    if (auto* classic = dynamic_cast<HubScreen*>(popup.Get())) typed = Choice(*classic, chosen, rewarded);
    StatisticsManager* stats = StatisticsManager::Instance();
    // Taken before the tap, so that the difference afterwards is the price paid.
    const int coinsBefore = stats->CoinsCount().Value(), gemsBefore = stats->GemsCount().Value();
    if (typed && chosen) {
        content = chosen;
        before = chosen->CurrentLevel();
        if (engine::RectTransform* rect = RectOf(typed->Button())) co_await finger.TapUI(*rect);
    }
    if (content) {
        since = Now();
        // The level number is the proof of success: it must exceed the one read before the tap. A
        // timeout or a vanished content writes no note.
        const engine::WaitUntil built{[&] { return !content || content->CurrentLevel() > before || expired(); }};
        co_await built;
        if (content && content->CurrentLevel() > before) {
            auto* screen = dynamic_cast<IHubScreen*>(popup.Get());
            HubScene* hub = screen ? screen->ShownHubScene() : nullptr;
            // What it cost, as the run's ledger reads it.
            const int coins = coinsBefore - stats->CoinsCount().Value(), gems = gemsBefore - stats->GemsCount().Value();
            // Only a balance that fell is listed. Gems going from 20 to 15 add " -5 gems", coins
            // going from 500 to 350 add " -150", and a balance that rose or stayed adds nothing.
            std::string paid = rewarded ? ", ad" : ", paid";
            if (gems > 0) paid += " -" + std::to_string(gems) + " gems";
            if (coins > 0) paid += " -" + std::to_string(coins);
            context.Note("hub " + (hub ? EnumToString(hub->HubType()) + " " : std::string()) + content->ItemKey() +
                         " to level " + std::to_string(content->CurrentLevel()) + paid);
            // The new level plays after the ad's half second, then grows in.
            const engine::WaitForSeconds play{1.2f};
            co_await play;
        }
    }
    // The closing step gets its own limit, whatever the earlier steps used.
    since = Now();
    // One attempt is either a tap or a single frame's wait while the button is not ready. The
    // button is looked up anew each time, because the popup may have changed in between.
    for (int attempt = 0; attempt < 20 && popup && !popup->IsHiding() && !expired(); ++attempt) {
        UIAnimatedButtonWrapper* close = CloseButton(popup.Get());
        engine::RectTransform* rect = close && Tappable(close) ? RectOf(close->Button()) : nullptr;
        if (rect)
            co_await finger.TapUI(*rect);
        else
            co_await engine::NextFrame{};
    }
}

// The factory makes a new driver on each call, so visits share no state.
void RegisterHubScreenDriver() {
    for (PopupType type : {PopupType::Hub, PopupType::HubNew})
        ScreenDrivers::RegisterPopup(type, [] { return std::make_unique<HubScreenDriver>(); });
}

}  // namespace kitchen
