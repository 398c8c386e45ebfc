#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/items/item_type.h"
#include "economy/rewards/progression_manager.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "screens/menu/filled_progress_bar.h"
#include "screens/results/coins_reward_panel.h"
#include "screens/results/collect_reward_panel.h"
#include "screens/results/kinds/result_screen_type.h"
#include "screens/results/level_stages_feedback_panel.h"
#include "screens/results/location_map.h"
#include "screens/results/new_skin_progress.h"
#include "screens/results/result_screen.h"
#include "screens/results/skin_purchase_panel.h"
#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen {

class Customer;
class Level;

// The screen after every level off the boss hub. Stage one: the customer
// eats and reacts, the coins come with the collect-x offer, the stages show
// their marks and the layout's offers; it is left by a next button or a
// watched collect-x ad. Between the stages: rate-us once, and the surprise
// box when the recipe grants one. Stage two: the progression bar with its
// reward and the days map, then the next level, the delivery of new
// equipment or the day's result; with the remote switch off only the
// reward, and the screen moves on by itself.
class DefaultResultScreen : public ResultScreen {
public:
    struct ScreenInfo {
        ResultScreenType type = ResultScreenType::Default;
        engine::Ref<engine::GameObject> buttonsRoot;
        engine::Ref<CoinsRewardPanel> coinsRewardPanel;
        engine::Ref<CollectRewardPanel> collectRewardPanel;
    };
    struct NewSkinProgressInfo {
        ItemType itemType = ItemType::Knife;
        std::string textKey;
        engine::Ref<engine::GameObject> root;
        void SetActive(bool active) const {
            if (engine::GameObject* go = root.Get()) go->SetActive(active);
        }
    };
    // Where the screen went on to.
    enum class Path { None, NextLevel, Delivery, DayResult, DayResultEvent };

    void NextScreenStageButton_OnClick();
    void ProcessCollectXButtonClick();
    void NextLevelButton_OnClick();
    void DeliveryButton_OnClick();

    // What the screen is at, for its driver and tests.
    bool IsStageOneLeft() const { return _stageOneLeft; }
    bool IsCollectXPending() const { return _collectXPending; }
    bool IsSecondStageStarted() const { return _secondStageStarted; }
    Path LedTo() const { return _path; }
    // Where a delivery goes on to once the item is collected.
    Path AfterDelivery() const { return _afterDelivery; }
    bool HasLedOn() const { return _path != Path::None; }
    bool IsDeliveryAvailable() const { return isDeliveryAvailable; }
    bool HasSurpriseBox() const { return hasSurpriseBox; }
    ResultScreenType CurrentResultScreenType() const { return currentResultScreenType; }
    const ScreenInfo* CurrentScreenInfo() const;
    CustomerReactionType ReactionType() const { return customerReactionType; }

    // Authored; times in seconds.
    float customerEatingAnimationStartDelay = 0.0f;
    float customerReactionDelay = 0.0f;
    float customerCommentShowDelay = 0.0f;
    float customerCommentHideDelay = 0.0f;
    float customerHideDelay = 0.0f;
    std::vector<engine::Ref<UIAnimatedButtonWrapper>> nextScreenStageButtons;
    float nextScreenStageButtonHideDelay = 0.0f;
    float coinsRewardPanelShowDelay = 0.0f;
    float coinsRewardPanelHideDelay = 0.0f;
    engine::Ref<MTweens::MTweenAnimation> announcerShowAnimation;
    engine::Ref<engine::Text> orderLabel;
    float announcerShowDelay = 0.0f;
    float coinsCounterShowDelay = 0.0f;
    engine::Ref<LocationMap> locationMap;
    float locationMapShowDelay = 0.0f;
    engine::Ref<UIAnimatedButtonWrapper> nextLevelButton;
    float nextLevelButtonShowDelay = 0.0f;
    engine::Ref<UIAnimatedButtonWrapper> deliveryButton;
    float deliveryButtonShowDelay = 0.0f;
    float nextLevelButtonAutoClickDelay = 0.5f;
    float deliveryButtonAutoClickDelay = 0.5f;
    engine::Ref<LevelStagesFeedbackPanel> levelStagesFeedbackPanel;
    float levelStagesFeedbackPanelShowDelay = 0.0f;
    float levelStagesFeedbackPanelHideDelay = 0.0f;
    engine::Ref<FilledProgressBar> filledProgressBar;
    float filledProgressBarShowDelay = 0.0f;
    float filledProgressBarHideDelay = 0.0f;
    float surpriseBoxPopupShowDelay = 0.0f;
    std::vector<ScreenInfo> screenInfos;
    std::vector<engine::Ref<engine::Text>> defaultRewardLabels;
    engine::Ref<UIAnimatedButtonWrapper> collectXButton;
    engine::Ref<NewSkinProgress> newSkinProgress;
    float newSkinProgressShowDelay = 1.0f;
    std::vector<engine::Ref<engine::Text>> newSkinProgressLabels;
    std::vector<NewSkinProgressInfo> newSkinProgressInfos;
    engine::Ref<SkinPurchasePanel> skinPurchasePanel;
    float removeBeadSortTime = 0.5f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    void StartFirstStage();
    void LeaveFirstStage();
    void TryShowSurpriseBox(std::function<void()> continuation);
    void FinishFirstStage();
    void PlaySecondStageAnimations();
    void UpdateNewSkinProgressInfo(const ProgressionManager::ItemInfo* reward);
    void StartNextLevel();
    // Where leading on from this level goes: the next level, or the day's
    // result after the day's last recipe.
    static Path WayOn();
    static void Take(Path way);
    // Whether the finished recipe unlocked equipment to deliver.
    bool ContentDeliveryAvailable() const;
    void DeliverContent();
    // Claims the one way on; false when the screen has already led on.
    bool LeadOn(Path path);
    void After(float seconds, std::function<void()> action);
    void Listen(UIAnimatedButtonWrapper* button, std::function<void()> action);
    void Unlisten(UIAnimatedButtonWrapper* button);
    CoinsRewardPanel* CoinsPanel() const;
    CollectRewardPanel* CollectPanel() const;
    Level* CurrentLevel() const;
    Customer* CurrentCustomer() const;
    bool OffersLayout() const;

    CustomerReactionType customerReactionType = CustomerReactionType::None;
    int _screenInfoIndex = -1;
    ResultScreenType currentResultScreenType = ResultScreenType::Default;
    bool isDeliveryAvailable = false;
    bool hasSurpriseBox = false;
    bool _hasReward = false;
    int _showResultScreen = 0;
    bool _stageOneLeft = false;
    bool _collectXPending = false;
    bool _secondStageStarted = false;
    Path _path = Path::None;
    Path _afterDelivery = Path::None;
    engine::DisposableSlot _showStageButtonsTimer;
    engine::CompositeDisposable _timers;
    struct Listening {
        engine::Ref<UIAnimatedButtonWrapper> button;
        engine::ListenerId id;
    };
    // Run-time: a clone listens to nothing.
    struct Listeners {
        std::vector<Listening> list;
        Listeners() = default;
        Listeners(const Listeners&) {}
        Listeners& operator=(const Listeners&) { return *this; }
    } _listeners;
};

}  // namespace kitchen
