/*
 * Drives the result screen with a coroutine that reads the screen's state afresh on each turn of a
 * loop and does at most one thing per turn. An open rate-us prompt comes first, then stage one's
 * offers, ads and next buttons, then stage two's reward and way on; a turn with nothing ready
 * waits a frame. Choices drawn before the loop and a list of controls already tapped carry over
 * between turns. The loop ends once the screen has led on or is gone, and the path taken is noted
 * last.
 */
#include "screens/results/default_result_screen_driver.h"

#include <memory>
#include <string>
#include <vector>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/screen_drivers.h"
#include "core/sdk/plovix_manager.h"
#include "economy/rewards/progression_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "screens/menu/rate_us_popup_new.h"
#include "screens/results/default_result_screen.h"

namespace kitchen {

namespace {

using Finger = AutoplayFinger;

// Gives the prompt only while it is active in the hierarchy, so a non-null result means it is on
// screen now. A missing manager or a popup of another type counts as no prompt.
RateUsPopupNew* OpenRateUs() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    auto* prompt = screens ? dynamic_cast<RateUsPopupNew*>(screens->rateUsPopup.Get()) : nullptr;
    return prompt && prompt->GetGameObject()->ActiveInHierarchy() ? prompt : nullptr;
}

// A null item still yields a word, so a note built from it stays readable.
std::string ItemName(const ShopItemBase* item) { return item ? item->ShopItemName() : std::string("nothing"); }

// With no button, or one without a RectTransform, it waits a frame instead, so the loop in Play
// still yields before it looks again.
engine::Routine Tap(AutoplayFinger& finger, engine::Component* button) {
    if (auto* rect = button ? button->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr)
        co_await finger.TapUI(*rect);
    else
        co_await engine::NextFrame{};
}

// A collect-x credit with its place, once the ad has answered.
void NoteCollectX(AutoplayContext& context, bool paid, int extra) {
    // Paid with extra 60 gives "collect-x result_screen +60"; when not paid, extra is ignored.
    context.Note(paid ? "collect-x result_screen +" + std::to_string(extra) : std::string("collect-x not watched"));
}

const char* PathName(DefaultResultScreen::Path path) {
    using Path = DefaultResultScreen::Path;
    switch (path) {
        case Path::NextLevel: return "next level";
        case Path::Delivery: return "delivery";
        case Path::DayResult: return "day result";
        case Path::DayResultEvent: return "day result (event)";
        case Path::None: break;
    }
    return "none";
}

}  // namespace

// The context is held by reference across every wait, so it must outlive the routine. The shown
// component is read only before the first wait; after that the Ref stands in for it.
engine::Routine DefaultResultScreenDriver::Play(engine::Component& shown, AutoplayContext& context) {
    const engine::Ref<DefaultResultScreen> screen(dynamic_cast<DefaultResultScreen*>(&shown));
    if (!screen) co_return;
    AutoplayFinger& finger = context.Finger();
    // Started again on the same screen, it goes on from what the screen shows.
    std::vector<engine::Ref<engine::Component>> tapped;
    // Testing also records the control, so this must stay the last condition of a chain. Placed
    // earlier, it would mark a button that was not yet ready, and that button would never be
    // tapped.
    const auto once = [&tapped](engine::Component* c) {
        for (const auto& t : tapped)
            if (t.Get() == c) return false;
        tapped.emplace_back(c);
        return true;
    };
    // The run's choices, drawn once per screen: rate or close, the ad or
    // not, the reward or not.
    const int rateChoice = context.Choose(2);
    // All three draws are made even if no ad, prompt or reward turns up, so their number does not
    // depend on what the screen shows.
    const bool takeAd = context.Choose(2) == 0;
    const bool takeReward = context.Choose(2) == 0;
    while (screen && !screen->HasLedOn()) {
        // While the prompt is open it takes the whole turn through the continue below, so nothing
        // on the result screen is pressed in the meantime.
        if (RateUsPopupNew* prompt = OpenRateUs()) {
            if (!prompt->RatingSet() && !prompt->starButtons.empty()) {
                co_await Tap(finger, prompt->starButtons.back().Get());
            } else if (prompt->IsButtonsShown() && Finger::Ready(prompt->rateButton.Get()) &&
                       (!prompt->buttonsShowAnimation ||
                        prompt->buttonsShowAnimation->CurrentState() == MTweens::MTweenState::EndState)) {
                // The count is the number of star buttons because the last one was tapped: five
                // buttons and a rateChoice of 0 give "rate-us 5 stars, rate".
                context.Note(std::string("rate-us ") + std::to_string(prompt->starButtons.size()) + " stars, " +
                             (rateChoice == 0 ? "rate" : "close"));
                co_await Tap(finger, rateChoice == 0 ? prompt->rateButton.Get() : prompt->closeButton.Get());
            } else {
                co_await engine::NextFrame{};
            }
            continue;
        }
        if (!screen->IsStageOneLeft()) {
            SkinPurchasePanel* offers = screen->skinPurchasePanel.Get();
            SkinPurchaseButton* affordable = nullptr;
            // Offers are taken once the panel has come in.
            if (offers && offers->GetGameObject()->ActiveInHierarchy() && offers->IsShown())
                for (const auto& b : offers->Buttons())
                    if (b && Finger::Ready(b->button.Get()) && b->button->Button()->IsEnabled() &&
                        b->Price() <= StatisticsManager::Instance()->CoinsCount().Value() && once(b.Get()))
                        affordable = b.Get();
            if (affordable) {
                // The tap spans frames in which the button may be destroyed, so it is held by a
                // Ref and tested again afterwards. The note's text is built beforehand, while the
                // offer can still be read.
                const engine::Ref<SkinPurchaseButton> offer(affordable);
                const std::string bought =
                    "offer " + ItemName(affordable->Offer().ShopItem) + " -" + std::to_string(affordable->Price());
                co_await Tap(finger, affordable->button.Get());
                // A bought offer's button is switched off.
                if (offer && !offer->button->Button()->IsEnabled()) context.Note(bought);
                continue;
            }
            UIAnimatedButtonWrapper* collect = screen->collectXButton.Get();
            const DefaultResultScreen::ScreenInfo* info = screen->CurrentScreenInfo();
            const CoinsRewardPanel* coins = info ? info->coinsRewardPanel.Get() : nullptr;
            // The offer is seen once the coins it multiplies have come in.
            if (!screen->IsCollectXPending() && Finger::Ready(collect) && coins && coins->IsShown() &&
                PlovixManager::Instance()->IsRewardedAvailable("ad_rewarded_collect_x_level_result") &&
                takeAd && once(collect)) {
                // Read before the tap, since the panel may change or vanish while the ad runs.
                // Counts of 90 and 30 give an extra of 60.
                const int extra = coins->CoinsCount() - coins->CollectCoinsCount();
                co_await Tap(finger, collect);
                // A watched ad pays and leaves stage one as it answers.
                const engine::WaitUntil answered{[&screen] { return !screen || !screen->IsCollectXPending(); }};
                // The wait also ends when the screen is destroyed; otherwise it could hang on a
                // screen that can no longer answer.
                co_await answered;
                // Having left stage one serves as the proof of payment, so a screen that is gone
                // is noted as not watched.
                NoteCollectX(context, screen && screen->IsStageOneLeft(), extra);
                continue;
            }
            // The other layouts carry collect-x on their collect panel; it pays
            // without leaving stage one.
            const engine::Ref<CollectRewardPanel> panel(info ? info->collectRewardPanel.Get() : nullptr);
            engine::Button* panelCollect = panel ? panel->collectXButton.Get() : nullptr;
            // The panel is tried once whatever the ad's outcome, so an ad that was not watched
            // does not bring the driver back to it and the next button gets its turn.
            if (panel && panel->IsShown() && Finger::Ready(panelCollect) && panelCollect->IsEnabled() &&
                !panel->IsMultipliedRewardCollected() &&
                PlovixManager::Instance()->IsRewardedAvailable("ad_rewarded_collect_x_level_result") && takeAd &&
                once(panel.Get())) {
                const int extra = panel->MultipliedReward();
                co_await Tap(finger, panelCollect);
                const engine::WaitUntil answered{[&panel] { return !panel || !panel->IsAdPending(); }};
                co_await answered;
                // Stage one says nothing about payment here, so the panel's own collected flag
                // decides which note is written.
                NoteCollectX(context, panel && panel->IsMultipliedRewardCollected(), extra);
                continue;
            }
            UIAnimatedButtonWrapper* next = nullptr;
            for (const auto& b : screen->nextScreenStageButtons)
                if (Finger::Ready(b.Get())) next = b.Get();
            // Next comes after the offers and collect-x because it leaves stage one, where they
            // are. It is held back while an ad is pending; of several ready buttons the last in
            // the list is pressed.
            if (next && !screen->IsCollectXPending()) {
                co_await Tap(finger, next);
                continue;
            }
            co_await engine::NextFrame{};
            continue;
        }
        // A hidden panel or a pending purchase skips the reward choice, and the turn goes on to
        // the button that leads on.
        if (NewSkinProgress* progress = screen->newSkinProgress.Get();
            progress && !progress->IsHide() && !progress->IsPurchasePending()) {
            ProgressionManager::ItemInfo reward;
            ProgressionManager::Instance()->TryGetCurrentItemInfo(reward);
            // Get-it is tapped once per run. If the panel is still up on a later turn, control
            // falls through to no-thanks, so a purchase that did not go through cannot trap the
            // loop.
            if (takeReward && Finger::Ready(progress->getItButton.Get()) && once(progress->getItButton.Get())) {
                context.Note("progress reward get-it " + ItemName(reward.shopItem));
                co_await Tap(finger, progress->getItButton.Get());
                continue;
            }
            // This is reached when the reward is declined, but also when get-it is not ready or
            // has already been tried.
            if (Finger::Ready(progress->noThanksButton.Get())) {
                context.Note("progress reward no-thanks " + ItemName(reward.shopItem));
                co_await Tap(finger, progress->noThanksButton.Get());
                continue;
            }
        }
        // Only the button that fits the screen's delivery state is considered, even if the other
        // one is ready.
        UIAnimatedButtonWrapper* next =
            screen->IsDeliveryAvailable() ? screen->deliveryButton.Get() : screen->nextLevelButton.Get();
        if (Finger::Ready(next)) {
            co_await Tap(finger, next);
            continue;
        }
        // Without this wait, a turn with nothing to press would spin within one frame and the
        // screen could never advance.
        co_await engine::NextFrame{};
    }
    // The loop also ends when the screen is destroyed, and then there is no path left to read.
    if (!screen) co_return;
    // A delivery that goes on to the next level reads "result delivery, then next level".
    std::string path = std::string("result ") + PathName(screen->LedTo());
    if (screen->LedTo() == DefaultResultScreen::Path::Delivery)
        path += std::string(", then ") + PathName(screen->AfterDelivery());
    context.Note(path);
}

void RegisterDefaultResultScreenDriver() {
    // The factory makes a new driver on each call. The driver has no fields: a run's choices and
    // tapped list live in Play's own frame.
    ScreenDrivers::RegisterScreen(CustomUI::ScreenType::DefaultResultScreen,
                                  [] { return std::make_unique<DefaultResultScreenDriver>(); });
}

}  // namespace kitchen
