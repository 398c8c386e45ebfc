#pragma once

#include <functional>
#include <vector>

#include "economy/statistics/kinds/currency_type.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "screens/menu/day_result_panel.h"
#include "screens/results/result_screen.h"
#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen {

// What both day results share: the day's reactions and earnings, the
// announcer, the reaction and earned panels, the claim and No buttons, and
// the collect effects that credit what they fly. A day result leads on
// once: from a claim until its ad has closed no button acts, and after the
// buttons have gone none ever does again.
class DayResultScreenBase : public ResultScreen {
public:
    // The currency the day pays in, and what it paid.
    static CurrencyType EarningsCurrency();
    static std::vector<CustomerReactionType> DayReactions();
    static int Earned(const std::vector<CustomerReactionType>& reactions);

    // Whether a claim or No may still act: no ad is open for a claim and
    // the screen has not led on.
    bool IsDeciding() const { return !_adOpen && !_ledOn; }
    bool HasLedOn() const { return _ledOn; }
    int EarnedValue() const { return _earned; }

    void PlayGemsCollectEffect(int count, std::function<void()> callback);
    void PlayCoinsCollectEffect(int count, std::function<void()> callback);
    // Hides the claim and No buttons for good and drops their timers.
    virtual void HideButtons();

    // Authored.
    float announcerShowDelay = 0.0f;
    engine::Ref<MTweens::MTweenAnimation> announcerShowAnimation;
    float dayResultPanelShowDelay = 0.0f;
    engine::Ref<DayResultPanel> dayResultPanel;
    float earnedCashPanelShowDelay = 0.0f;
    engine::Ref<MTweens::MTweenAnimation> earnedCashPanelShowAnimation;
    engine::Ref<engine::Text> earnedCashCountLabel;
    engine::Ref<UIAnimatedButtonWrapper> noButton;
    float collectXButtonShowDelay = 0.0f;
    engine::Ref<UIAnimatedButtonWrapper> collectXButton;
    engine::Ref<engine::Button> additionalCollectXButton;
    engine::Ref<engine::Transform> gemsCollectEffectTransform;
    std::vector<engine::Ref<engine::Image>> currencySmallIcons;
    std::vector<engine::Ref<engine::Image>> currencyBigIcons;
    std::vector<engine::Ref<engine::Image>> currencyBoxIcons;

protected:
    void OnDestroy() override;

    // Flies count of the currency from the point into its counter with the
    // input locked by a token of its own, then credits it with the day
    // result's place and calls back. The credit holds only values, so it
    // pays even when the screen is gone by then; the callback runs only
    // while the screen lives. None credits nothing and calls back at once.
    void PlayCollectEffect(CurrencyType currency, int count, const engine::Vector3& from,
                           std::function<void()> callback);
    // The icons of the currency into the three lists, when it has any.
    static void SetCurrencyIcons(CurrencyType currency, const std::vector<engine::Ref<engine::Image>>& small,
                                 const std::vector<engine::Ref<engine::Image>>& big,
                                 const std::vector<engine::Ref<engine::Image>>& box);
    // The shared panels' begin states and the reactions' row.
    void PrepareDay();
    // The announcer, the reaction panel and the earned panel after their delays.
    void StartPanelTimers();
    // Claim (with its show tween's length before the additional button
    // wakes) and No after their delays.
    void StartButtonTimers(UIAnimatedButtonWrapper* claim);
    // The coin counter goes unless the day pays coins; the gem counter
    // comes when it pays gems.
    static void ShowCounters();
    static void HideCounters();
    // "slot_on_screen" for the collect-x ad.
    static void TrackSlot();
    // Wires a button to the claim (or, without claim, No), which acts only
    // while deciding.
    void OnTap(engine::Button* button, bool claim);

    // A claim asks for its ad: no button acts until it has closed; watched
    // or not says what happens next.
    void AskForAd(std::function<void(bool)> closed);
    virtual void OnClaim() = 0;
    virtual void OnDecline() = 0;
    // Leaving for the next day; true the first time only.
    bool LeadOn();

    std::vector<CustomerReactionType> _reactions;
    int _earned = 0;
    engine::DisposableSlot collectXButtonShowDisposable;
    engine::DisposableSlot noButtonShowDisposable;

private:
    bool _adOpen = false;
    bool _ledOn = false;
};

}  // namespace kitchen
