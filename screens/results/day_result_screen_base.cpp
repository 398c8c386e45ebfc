/*
 * Carries what day result screens have in common, from working out the earnings to crediting them.
 * PrepareDay sets the contents and begin states, timers then reveal the panels and buttons, and
 * OnTap routes taps to the derived screen's OnClaim or OnDecline. Two flags guard this path:
 * _adOpen blocks taps while an ad is open, and _ledOn, once set, is never cleared.
 * PlayCollectEffect adds to the balance when a flight lands, or at once when there is no effect to
 * fly. Callbacks of timers, ads and flights check a Ref to the screen before they touch it, since
 * it may be gone.
 */
#include "screens/results/day_result_screen_base.h"

#include <memory>
#include <string>

#include "core/assets/resource_manager.h"
#include "core/day/day_progress_controller.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_collect_effect.h"
#include "foundation/ui/widgets/ui_shared_objects.h"
#include "foundation/ui/widgets/ui_value_counter.h"

namespace kitchen {

namespace {

constexpr const char* kPlace = "day_result_screen";
constexpr const char* kCollectXPlace = "ad_rewarded_collect_x_day_result";

// Holds the input lock for one flight; each flight has its own, so input
// returns only once every flight has landed.
class InputLockToken : public engine::Component {};

CustomUI::ScreenManager* Screens() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui ? gui->ScreenManager() : nullptr;
}

UIValueCounter* GemsCounter() {
    CustomUI::ScreenManager* screens = Screens();
    UISharedObjects* shared = screens ? screens->UiSharedObjects() : nullptr;
    return shared ? shared->GemsCounter() : nullptr;
}

void Credit(CurrencyType currency, int count) {
    if (currency == CurrencyType::Gems) StatisticsManager::Instance()->AddGems(count, kPlace);
    if (currency == CurrencyType::Coins) StatisticsManager::Instance()->AddCoins(count, kPlace);
}

}  // namespace

CurrencyType DayResultScreenBase::EarningsCurrency() { return GameSettings::Instance()->dayResultScreenCurrencyType; }

std::vector<CustomerReactionType> DayResultScreenBase::DayReactions() {
    std::vector<CustomerReactionType> reactions;
    for (const auto& data : DayProgressController::GetDayProgressData().levelResultDatas)
        reactions.push_back(data.customerReactionType);
    return reactions;
}

int DayResultScreenBase::Earned(const std::vector<CustomerReactionType>& reactions) {
    return DayProgressController::Instance()->GetTotalReward(reactions, EarningsCurrency());
}

void DayResultScreenBase::PrepareDay() {
    // Kept in _reactions so that the panel and the earnings are built from the same list.
    _reactions = DayReactions();
    // Set to the start state now because the tween plays only after its delay; until then the
    // announcer would show in whatever state it was left.
    if (auto* a = announcerShowAnimation.Get()) a->SetBeginState();
    if (auto* a = earnedCashPanelShowAnimation.Get()) a->SetBeginState();
    if (DayResultPanel* panel = dayResultPanel.Get()) panel->Initialize(_reactions);
    _earned = Earned(_reactions);
    if (engine::Text* label = earnedCashCountLabel.Get()) label->SetText(std::to_string(_earned));
    // Stays off until the claim's show tween has had its time, when StartButtonTimers turns it on.
    if (engine::Button* extra = additionalCollectXButton.Get()) extra->interactable = false;
    SetCurrencyIcons(EarningsCurrency(), currencySmallIcons, currencyBigIcons, currencyBoxIcons);
}

void DayResultScreenBase::SetCurrencyIcons(CurrencyType currency, const std::vector<engine::Ref<engine::Image>>& small,
                                           const std::vector<engine::Ref<engine::Image>>& big,
                                           const std::vector<engine::Ref<engine::Image>>& box) {
    ResourceManager::CurrencyInfo info;
    // Without info for the currency the icons keep the sprites they have.
    if (!ResourceManager::Instance()->TryGetCurrencyInfo(currency, info)) return;
    const auto fill = [](const std::vector<engine::Ref<engine::Image>>& images, const std::string& path) {
        engine::Sprite* sprite = ResourceManager::LoadSprite(path);
        for (const auto& image : images)
            if (image) image->SetSprite(sprite);
    };
    fill(small, info.smallIcon);
    fill(big, info.bigIcon);
    fill(box, info.boxIcon);
}

void DayResultScreenBase::OnTap(engine::Button* button, bool claim) {
    if (!button) return;
    button->onClick.AddListener(
        [this, claim] {
            // Tested at tap time, not when wired: during an ad or after leading on, the tap does
            // nothing.
            if (!IsDeciding()) return;
            if (claim)
                OnClaim();
            else
                OnDecline();
        },
        this);
}

void DayResultScreenBase::StartPanelTimers() {
    engine::Ref<DayResultScreenBase> self(this);
    // Each delay counts from this call, so the order in which the panels appear depends on the
    // authored values and not on the order of these timers.
    engine::Rx::Timer(announcerShowDelay)
        .Subscribe([self] {
            if (auto* a = self ? self->announcerShowAnimation.Get() : nullptr) a->PlayForwardFromStart();
        })
        .AddTo(this);
    engine::Rx::Timer(dayResultPanelShowDelay)
        .Subscribe([self] {
            if (DayResultPanel* panel = self ? self->dayResultPanel.Get() : nullptr) panel->Show();
        })
        .AddTo(this);
    engine::Rx::Timer(earnedCashPanelShowDelay)
        .Subscribe([self] {
            if (auto* a = self ? self->earnedCashPanelShowAnimation.Get() : nullptr) a->PlayForwardFromStart();
        })
        .AddTo(this);
}

void DayResultScreenBase::StartButtonTimers(UIAnimatedButtonWrapper* claim) {
    engine::Ref<DayResultScreenBase> self(this);
    engine::Ref<UIAnimatedButtonWrapper> claimRef(claim);
    if (claim) {
        collectXButtonShowDisposable.Set(
            engine::Rx::Timer(collectXButtonShowDelay)
                .Subscribe([self, claimRef] {
                    DayResultScreenBase* screen = self.Get();
                    UIAnimatedButtonWrapper* button = claimRef.Get();
                    // The screen may have led on during the delay; showing the claim now would
                    // bring back a button that HideButtons has put away.
                    if (!screen || !button || screen->HasLedOn()) return;
                    button->Show(false);
                    MTweens::MTweenAnimation* tween = button->ShowAnimation();
                    // Without a tween the additional button wakes after a zero delay. With a show
                    // delay of 1 second and a tween of 0.5 it wakes 1.5 seconds after the start.
                    const double wake = tween ? tween->Duration() : 0.0;
                    // The wake timer takes over the slot of the timer that has just fired, so one
                    // Dispose in HideButtons or OnDestroy stops whichever is pending.
                    screen->collectXButtonShowDisposable.Set(
                        engine::Rx::Timer(wake)
                            .Subscribe([self] {
                                DayResultScreenBase* s = self.Get();
                                if (s && !s->HasLedOn())
                                    if (engine::Button* extra = s->additionalCollectXButton.Get())
                                        extra->interactable = true;
                            })
                            .AddTo(screen));
                })
                .AddTo(this));
    }
    // This delay comes from the game settings, unlike the claim's authored one, and runs from the
    // same moment, so No can appear before the claim.
    noButtonShowDisposable.Set(engine::Rx::Timer(GameSettings::Instance()->dayResultRewardSkipButtonShowDelay)
                                   .Subscribe([self] {
                                       DayResultScreenBase* screen = self.Get();
                                       if (!screen || screen->HasLedOn()) return;
                                       if (UIAnimatedButtonWrapper* no = screen->noButton.Get()) no->Show(false);
                                   })
                                   .AddTo(this));
}

void DayResultScreenBase::ShowCounters() {
    const CurrencyType currency = EarningsCurrency();
    if (currency != CurrencyType::Coins)
        if (UIValueCounter* coins = GUIManager::CoinsCounter()) coins->Hide(false);
    if (currency == CurrencyType::Gems)
        if (UIValueCounter* gems = GemsCounter()) gems->Show(false, true);
}

void DayResultScreenBase::HideCounters() {
    if (EarningsCurrency() == CurrencyType::Gems)
        if (UIValueCounter* gems = GemsCounter()) gems->Hide(false);
}

void DayResultScreenBase::TrackSlot() {
    PlovixManager* sdk = PlovixManager::Instance();
    // The place asked about is the one AskForAd shows, so the event tells whether a claim could
    // get its ad.
    sdk->TrackEvent("slot_on_screen", "get_x_coins", sdk->IsRewardedAvailable(kCollectXPlace) ? "available" : "unavailable");
}

void DayResultScreenBase::AskForAd(std::function<void(bool)> closed) {
    // Set before the request, so an answer that comes within the call can't leave the flag on.
    _adOpen = true;
    engine::Ref<DayResultScreenBase> self(this);
    PlovixManager::Instance()->ShowRewarded(kCollectXPlace, [self, closed = std::move(closed)](bool watched) {
        DayResultScreenBase* screen = self.Get();
        if (!screen) return;
        // Cleared before closed runs, so after an unwatched ad the buttons act again. When closed
        // leads on after a watched one, it does so in this same call, leaving no gap for a tap.
        screen->_adOpen = false;
        // Declined or failed: the screen stays as it was.
        if (closed) closed(watched);
    });
}

bool DayResultScreenBase::LeadOn() {
    // The first call gets true and each later one false, so a caller that pays must test the
    // result first.
    if (_ledOn) return false;
    _ledOn = true;
    return true;
}

void DayResultScreenBase::HideButtons() {
    if (UIAnimatedButtonWrapper* claim = collectXButton.Get()) {
        claim->Hide(false);
        // The listeners go too, so a tap while the button hides reaches nothing.
        claim->OnClick().RemoveAllListeners();
    }
    // HideButtons doesn't set _ledOn itself, so a timer left pending could show the claim again if
    // the screen had not led on.
    collectXButtonShowDisposable.Dispose();
    if (engine::Button* extra = additionalCollectXButton.Get()) {
        extra->interactable = false;
        extra->onClick.RemoveAllListeners();
    }
    if (UIAnimatedButtonWrapper* no = noButton.Get()) {
        no->Hide(false);
        no->OnClick().RemoveAllListeners();
    }
    noButtonShowDisposable.Dispose();
}

void DayResultScreenBase::PlayCollectEffect(CurrencyType currency, int count, const engine::Vector3& from,
                                            std::function<void()> callback) {
    engine::Ref<DayResultScreenBase> self(this);
    auto then = [self, callback = std::move(callback)] {
        if (self && callback) callback();
    };
    if (currency != CurrencyType::Gems && currency != CurrencyType::Coins) {
        then();
        return;
    }
    CustomUI::ScreenManager* screens = Screens();
    UICollectEffect* effect =
        screens ? (currency == CurrencyType::Gems ? screens->GemsCollectEffect() : screens->CoinsCollectEffect()) : nullptr;
    if (!effect) {
        // No flight means no landing to wait for, so the sum is credited now and input is never
        // locked.
        Credit(currency, count);
        then();
        return;
    }
    // The token sits on an object of its own and not on the screen, so it can still release the
    // lock when the screen is destroyed during the flight.
    engine::Ref<InputLockToken> token(engine::GameObject::Create("DayResultInputLock")->AddComponent<InputLockToken>());
    GUIManager::InputDisable(token.Get());
    effect->Collect(count, count, from, [token, currency, count, then] {
        if (InputLockToken* t = token.Get()) {
            GUIManager::InputEnable(t);
            engine::Destroy(t->GetGameObject());
        }
        // Credited before the callback, which may move on to the next level, so the new balance is
        // in place by then.
        Credit(currency, count);
        then();
    });
}

void DayResultScreenBase::PlayGemsCollectEffect(int count, std::function<void()> callback) {
    // Without an authored start point the gems fly from the screen's own position.
    engine::Transform* from = gemsCollectEffectTransform.Get();
    PlayCollectEffect(CurrencyType::Gems, count, from ? from->GetPosition() : GetTransform()->GetPosition(),
                      std::move(callback));
}

void DayResultScreenBase::PlayCoinsCollectEffect(int count, std::function<void()> callback) {
    engine::Transform* from = gemsCollectEffectTransform.Get();
    PlayCollectEffect(CurrencyType::Coins, count, from ? from->GetPosition() : GetTransform()->GetPosition(),
                      std::move(callback));
}

void DayResultScreenBase::OnDestroy() {
    if (UIAnimatedButtonWrapper* claim = collectXButton.Get()) claim->OnClick().RemoveAllListeners();
    if (engine::Button* extra = additionalCollectXButton.Get()) extra->onClick.RemoveAllListeners();
    if (UIAnimatedButtonWrapper* no = noButton.Get()) no->OnClick().RemoveAllListeners();
    // Covers a screen destroyed before HideButtons ran, whose button timers could still be
    // pending.
    collectXButtonShowDisposable.Dispose();
    noButtonShowDisposable.Dispose();
    ResultScreen::OnDestroy();
}

}  // namespace kitchen
