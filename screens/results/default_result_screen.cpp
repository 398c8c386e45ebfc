/*
 * Shows a finished level's result in two stages and then sends the player on. Awake chooses the
 * layout and binds the buttons, and ShowStart begins stage one: the customer's reaction, the coins
 * and the feedback. A tap or a watched ad leaves that stage once, through LeaveFirstStage, which
 * passes the rate and surprise box popups when they are due and reaches PlaySecondStageAnimations.
 * Stage two ends in the next level or the delivery, by tap or by timer, and LeadOn lets only the
 * first through. WayOn then names the destination and Take goes there.
 */
#include "screens/results/default_result_screen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/camera/camera_controller.h"
#include "core/config/plovix_game_config.h"
#include "core/day/day_progress_controller.h"
#include "core/day/day_recipe_manager.h"
#include "core/game/game_manager.h"
#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "core/recipes/recipe_day_set.h"
#include "core/recipes/recipe_manager.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/rewards/surprise_box_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/reactive/rx.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "foundation/audio/background_music_controller.h"
#include "foundation/persistence/custom_prefs.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "screens/menu/day_customers_progress_bar.h"
#include "screens/menu/surprise_box_popup.h"
#include "stations/serving/bead_sort/bead_sort_level_stage.h"
#include "world/content/content_room.h"
#include "world/customers/customer.h"
#include "world/customers/customer_controller.h"

namespace kitchen {

namespace {

constexpr const char* kCollectXPlace = "ad_rewarded_collect_x_level_result";
constexpr const char* kScreenName = "result_screen";
constexpr const char* kRateUsKey = "isRateUs";

int LevelNumber() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }

CustomUI::ScreenManager* Screens() {
    // Null without a GUI manager. Callers then go on without the popup or the fade, so the flow
    // does not stop.
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui ? gui->ScreenManager() : nullptr;
}

// The time an animation takes past its first tween's start; 0 without tweens.
float HideTime(const MTweens::MTweenAnimation* animation) {
    if (!animation || animation->TweensInfos().empty()) return 0.0f;
    // Only the idle lead before the earliest tween is cut off: with delays of 0.5 and 0.2 and a
    // duration of 1.2 the result is 1.0.
    float first = animation->TweensInfos().front().delay;
    for (const auto& info : animation->TweensInfos()) first = std::min(first, info.delay);
    return animation->Duration() - first;
}

// Whether the screen manager can show the type.
bool CanShow(CustomUI::ScreenType type) {
    CustomUI::ScreenManager* screens = Screens();
    if (!screens) return false;
    for (auto& info : screens->screenInfos) {
        // The first entry of the type decides: if its asset is not a game object with a Screen on
        // it the answer is false, even if a later entry would do.
        if (info.screenType != type) continue;
        auto* asset = dynamic_cast<engine::GameObject*>(info.assetLink.GetAsset());
        return asset && asset->GetComponent<CustomUI::Screen>();
    }
    return false;
}

}  // namespace

// --- Waking and showing.

void DefaultResultScreen::Awake() {
    ResultScreen::Awake();
    // The reaction stays None without a level or a recipe, and the last saved result replaces it
    // further down. The coins from GetResult are not used, because the panels take their amount
    // from that saved result.
    customerReactionType = CustomerReactionType::None;
    int coins = 0;
    if (Level* level = CurrentLevel())
        if (level->CurrentRecipe()) level->CurrentRecipe()->GetResult(level->LevelResult(), customerReactionType, coins);

    currentResultScreenType = GameSettings::Instance()->resultScreenType;
    // An index of -1 means no layout. If the list has no Default entry either, it stays -1,
    // CurrentScreenInfo gives null and the coin and collect panels are skipped throughout.
    _screenInfoIndex = -1;
    for (size_t i = 0; i < screenInfos.size(); ++i)
        if (screenInfos[i].type == currentResultScreenType) {
            _screenInfoIndex = static_cast<int>(i);
            break;
        }
    if (_screenInfoIndex < 0) {
        // A layout the screen has no look for is shown as the default one.
        engine::Log::Warning("Result screen: no layout " + EnumToString(currentResultScreenType) +
                             "; the Default layout is shown");
        currentResultScreenType = ResultScreenType::Default;
        for (size_t i = 0; i < screenInfos.size(); ++i)
            if (screenInfos[i].type == ResultScreenType::Default) {
                _screenInfoIndex = static_cast<int>(i);
                break;
            }
    }
    // All roots go off before the current one goes on, so a root shared by two layouts ends up on.
    for (const ScreenInfo& info : screenInfos)
        if (engine::GameObject* root = info.buttonsRoot.Get()) root->SetActive(false);
    const ScreenInfo* current = CurrentScreenInfo();
    if (current && current->buttonsRoot) current->buttonsRoot->SetActive(true);

    if (const auto last = DayProgressController::GetLastLevelResultData()) {
        customerReactionType = last->customerReactionType;
        const int base = last->coinsReward;
        // Below 1 the multiplier would take coins back.
        const int multiplier = std::max(1, GameSettings::Instance()->collectXReward);
        // With a base of 20 and a multiplier of 3 the Default layout shows 60 and the others show
        // 20, while the base passed along is 20 in both cases.
        const int shown = currentResultScreenType == ResultScreenType::Default ? base * multiplier : base;
        if (CoinsRewardPanel* panel = CoinsPanel()) panel->Initialize(customerReactionType, shown, base);
        if (CollectRewardPanel* panel = CollectPanel()) panel->Initialize(base, multiplier);
        for (const auto& label : defaultRewardLabels)
            if (engine::Text* text = label.Get()) text->SetText(std::to_string(base));
    }

    for (const auto& button : nextScreenStageButtons) Listen(button.Get(), [this] { NextScreenStageButton_OnClick(); });
    Listen(collectXButton.Get(), [this] { ProcessCollectXButtonClick(); });
    // Collect-x pays what the coin panel shows beyond the base: without one
    // it has nothing to pay.
    if (!CoinsPanel())
        if (UIAnimatedButtonWrapper* collect = collectXButton.Get()) collect->GetGameObject()->SetActive(false);

    hasSurpriseBox = false;
    // Asked once and kept: the buttons bound here and the automatic clicks of stage two must agree
    // on the same answer. Only one of the two buttons is active and listened to.
    isDeliveryAvailable = ContentDeliveryAvailable();
    if (isDeliveryAvailable)
        Listen(deliveryButton.Get(), [this] { DeliveryButton_OnClick(); });
    else
        Listen(nextLevelButton.Get(), [this] { NextLevelButton_OnClick(); });
    if (UIAnimatedButtonWrapper* button = deliveryButton.Get()) button->GetGameObject()->SetActive(isDeliveryAvailable);
    if (UIAnimatedButtonWrapper* button = nextLevelButton.Get()) button->GetGameObject()->SetActive(!isDeliveryAvailable);
}

void DefaultResultScreen::OnDestroy() {
    // Listeners are removed by the ids that Listen stored, so those added by other code stay. A
    // button that is already gone is passed over.
    for (const Listening& l : _listeners.list)
        if (UIAnimatedButtonWrapper* button = l.button.Get()) button->OnClick().RemoveListener(l.id);
    _listeners.list.clear();
    ResultScreen::OnDestroy();
}

void DefaultResultScreen::ShowStart() {
    ResultScreen::ShowStart();
    PlovixManager* sdk = PlovixManager::Instance();
    sdk->TrackScreen(kScreenName);
    sdk->TrackEvent("slot_on_screen", kScreenName, sdk->IsRewardedAvailable(kCollectXPlace) ? "available" : "unavailable");
    if (auto* announcer = announcerShowAnimation.Get()) announcer->SetBeginState();
    for (const auto& button : nextScreenStageButtons)
        if (UIAnimatedButtonWrapper* b = button.Get()) b->Hide(true);
    // The stored number counts from zero, so level number 4 is shown as order 5.
    if (engine::Text* label = orderLabel.Get()) label->SetText(std::to_string(LevelNumber() + 1));
    StartFirstStage();
    // This flag belongs to the class and not to an object, so it is still set for a progress bar
    // that appears after this screen.
    DayCustomersProgressBar::AnimateCustomersProgression = true;
}

// --- Stage one.

void DefaultResultScreen::StartFirstStage() {
    Level* level = CurrentLevel();
    LevelStage* last = nullptr;
    if (level) {
        const std::vector<LevelStage*> stages = level->CurrentLevelStages();
        if (!stages.empty()) last = stages.back();
    }
    // After a bead sort stage the offset is negative and pulls the steps below forward: with a
    // removal time of 1 second, a step set for 3 seconds runs at 2. The eating animation does not
    // use the offset.
    const float offset = dynamic_cast<BeadSortLevelStage*>(last) ? -removeBeadSortTime : 0.0f;
    // Kept as a Ref because the dish is used only when the timer fires, and it may be gone by
    // then.
    engine::Ref<TablewareContainer> dish(last ? last->tablewareContainer.Get() : nullptr);
    const CustomerReactionType reaction = customerReactionType;

    After(customerEatingAnimationStartDelay, [this, dish] {
        if (Customer* customer = CurrentCustomer()) customer->PlayEatingAnimation(dish.Get(), nullptr);
    });
    After(offset + customerReactionDelay, [this, reaction] {
        if (Customer* customer = CurrentCustomer()) customer->ProcessLevelResult(reaction, nullptr);
    });
    After(offset + customerCommentShowDelay, [this, reaction] {
        if (Customer* customer = CurrentCustomer()) customer->ShowCommentEmoji(reaction);
    });
    // The stage buttons never come before the coin panel: with delays of 2 and 2.5 seconds they
    // wait 2.5, and the offset then moves both alike.
    const float buttonsAt =
        offset + std::max(GameSettings::Instance()->nextResultScreenStageButtonShowDelay, coinsRewardPanelShowDelay);
    // This timer has a handle of its own, apart from those started with After, so that
    // LeaveFirstStage can cancel it alone. Otherwise the buttons could appear after the stage was
    // left.
    _showStageButtonsTimer.Set(engine::Rx::Timer(buttonsAt).Subscribe([this] {
        for (const auto& button : nextScreenStageButtons)
            if (UIAnimatedButtonWrapper* b = button.Get()) b->Show(false);
    }).AddTo(this));
    After(offset + coinsRewardPanelShowDelay, [this] {
        if (CoinsRewardPanel* panel = CoinsPanel()) panel->Show(false, true, nullptr);
        if (CollectRewardPanel* panel = CollectPanel()) {
            engine::Ref<CollectRewardPanel> collect(panel);
            panel->Show(false, true, [collect] {
                if (collect) collect->CollectDefaultReward();
            });
        }
        if (OffersLayout()) {
            if (SkinPurchasePanel* offers = skinPurchasePanel.Get()) {
                offers->Initialize();
                offers->Show(false, true, nullptr);
            }
            if (UIValueCounter* coins = GUIManager::CoinsCounter()) coins->Show(false, true);
        }
    });

    switch (GameSettings::Instance()->resultScreenType) {
        case ResultScreenType::OnlySkinsOffer:
            if (FilledProgressBar* bar = filledProgressBar.Get()) bar->GetGameObject()->SetActive(false);
            if (auto* feedback = levelStagesFeedbackPanel.Get()) feedback->GetGameObject()->SetActive(false);
            break;
        case ResultScreenType::SkinsOfferAndNewProgress:
            After(offset + filledProgressBarShowDelay, [this] {
                FilledProgressBar* bar = filledProgressBar.Get();
                if (!bar) return;
                bar->Initialize();
                // The level's result is read when the bar appears, and the fill runs from 0 up to
                // it; without a level the bar stays at 0.
                const float result = CurrentLevel() ? CurrentLevel()->LevelResult() : 0.0f;
                engine::Ref<FilledProgressBar> ref(bar);
                bar->Show(false, true, [ref, result] {
                    if (ref) ref->PlayFillAnimation(0.0f, result, nullptr);
                });
            });
            break;
        default:
            if (FilledProgressBar* bar = filledProgressBar.Get()) bar->GetGameObject()->SetActive(false);
            After(offset + levelStagesFeedbackPanelShowDelay, [this] {
                LevelStagesFeedbackPanel* feedback = levelStagesFeedbackPanel.Get();
                if (!feedback) return;
                // The rating controller is looked up when the timer fires, and Initialize gets
                // null if no level is current by then.
                feedback->Initialize(CurrentLevel() ? CurrentLevel()->RatingController() : nullptr);
                feedback->Show();
            });
            break;
    }
}

void DefaultResultScreen::NextScreenStageButton_OnClick() {
    // While the collect-x ad is showing, its answer decides.
    if (_collectXPending) return;
    LeaveFirstStage();
}

void DefaultResultScreen::ProcessCollectXButtonClick() {
    // A second tap must not start another ad while one is pending, nor after the stage was left.
    if (_stageOneLeft || _collectXPending) return;
    PlovixManager* sdk = PlovixManager::Instance();
    sdk->TrackClick("collect_x", kScreenName);
    // Set before the ad is requested, so that an answer given at once, inside ShowRewarded, clears
    // it for good.
    _collectXPending = true;
    engine::Ref<DefaultResultScreen> self(this);
    sdk->ShowRewarded(kCollectXPlace, [self](bool watched) {
        DefaultResultScreen* screen = self.Get();
        if (!screen) return;
        // Cleared before the answer is looked at, so a player who did not watch the ad can still
        // use the stage buttons or try again.
        screen->_collectXPending = false;
        if (!watched || screen->_stageOneLeft) return;
        if (CoinsRewardPanel* panel = screen->CoinsPanel()) {
            // Worked out before SetCollectCoinsCount raises the lower count: with 60 shown and 20
            // to collect, the extra is 40. After that call the difference would be 0.
            const int extra = std::max(0, panel->CoinsCount() - panel->CollectCoinsCount());
            panel->SetCollectCoinsCount(panel->CoinsCount());
            StatisticsManager::Instance()->AddCoins(extra, kScreenName);
        }
        screen->LeaveFirstStage();
    });
}

void DefaultResultScreen::LeaveFirstStage() {
    // A stage button and the ad's answer both lead here; the flag makes the second arrival do
    // nothing, so the popups and stage two are not started twice.
    if (_stageOneLeft) return;
    _stageOneLeft = true;
    for (const auto& button : nextScreenStageButtons) Unlisten(button.Get());
    _showStageButtonsTimer.Dispose();
    Unlisten(collectXButton.Get());

    PlovixManager* sdk = PlovixManager::Instance();
    sdk->TryTrackTutorialStep(1, 10);
    sdk->TryTrackTutorialStep(2, 19);
    sdk->TryTrackTutorialStep(3, 29);
    if (auto* music = BackgroundMusicController::InstanceIfExist())
        music->SwitchMusic(BackgroundMusicController::MusicType::Main, false);

    engine::Ref<DefaultResultScreen> self(this);
    auto secondStage = [self] {
        if (self) self->PlaySecondStageAnimations();
    };
    // With rateUsPopupLevel at 5, level numbers 0 to 4 skip the popup. From 5 on it is shown until
    // the saved flag is set, which happens when it closes.
    if (LevelNumber() < GameSettings::Instance()->rateUsPopupLevel || CustomPrefs::GetBool(kRateUsKey, false)) {
        TryShowSurpriseBox(secondStage);
        return;
    }
    sdk->TryTrackTutorialStep(3, 30);
    auto closed = [self, secondStage] {
        PlovixManager::Instance()->TryTrackTutorialStep(3, 31);
        if (self) self->TryShowSurpriseBox(secondStage);
        engine::sdk::Plovix::showCustomRateAppPopup(false);
        CustomPrefs::SetBool(kRateUsKey, true, false);
    };
    // Without a screen manager the closing step runs directly; stage two hangs on it and would not
    // be reached otherwise.
    if (CustomUI::ScreenManager* screens = Screens())
        screens->ShowRateUs(closed);
    else
        closed();
}

void DefaultResultScreen::TryShowSurpriseBox(std::function<void()> continuation) {
    // Comes before the surprise box is decided, because stage one has to clear away whether or not
    // a box follows.
    FinishFirstStage();
    Level* level = CurrentLevel();
    SurpriseBoxManager::RewardInfo reward;
    // The tests run from left to right, so the recipe is read only when there is one, and reward
    // is filled only by the last call. If any test fails, stage two starts at once.
    if (!level || !level->CurrentRecipe() || !level->CurrentRecipe()->ShowSurpriseBox() ||
        !SurpriseBoxManager::Instance()->TryGetCurrentRewardInfo(reward)) {
        continuation();
        return;
    }
    After(surpriseBoxPopupShowDelay, [this, reward, continuation] {
        // Set before the continuation can run, since the hidden form of stage two reads it to
        // choose its delay.
        hasSurpriseBox = true;
        Popup* shown = GUIManager::ShowPopup(PopupType::SurpriseBox, nullptr, nullptr);
        if (auto* box = dynamic_cast<SurpriseBoxPopup*>(shown)) {
            // From here the popup holds the continuation. If no such popup came up it is called
            // below instead, so it runs on one of the two ways and not on both.
            box->Initialize(reward, continuation);
            return;
        }
        engine::Log::Warning("Result screen: no surprise box popup; the screen goes on without it");
        continuation();
    });
}

void DefaultResultScreen::FinishFirstStage() {
    // These steps are timed independently from this moment, so their order on the page does not
    // matter; the delays decide which comes first.
    After(customerHideDelay, [] {
        if (IRestaurant* director = GameManager::RestaurantIfAny())
            if (CustomerController* customers = director->Customers()) customers->HideCustomer(false, nullptr);
    });
    After(coinsRewardPanelHideDelay, [this] {
        if (CoinsRewardPanel* panel = CoinsPanel()) panel->Hide(false, true, nullptr);
        if (CollectRewardPanel* panel = CollectPanel()) panel->Hide(false, true, nullptr);
        if (OffersLayout())
            if (SkinPurchasePanel* offers = skinPurchasePanel.Get()) offers->Hide(false, true, nullptr);
    });
    After(nextScreenStageButtonHideDelay, [this] {
        for (const auto& button : nextScreenStageButtons)
            if (UIAnimatedButtonWrapper* b = button.Get()) b->Hide(false);
    });
    After(levelStagesFeedbackPanelHideDelay, [this] {
        if (LevelStagesFeedbackPanel* feedback = levelStagesFeedbackPanel.Get()) feedback->Hide();
    });
    After(filledProgressBarHideDelay, [this] {
        if (FilledProgressBar* bar = filledProgressBar.Get()) bar->Hide(false, true, nullptr);
    });
    After(customerCommentHideDelay, [this] {
        if (Customer* customer = CurrentCustomer()) customer->HideRecipeCommentEmoji();
    });
    After(coinsCounterShowDelay, [this] {
        if (UIValueCounter* coins = GUIManager::CoinsCounter())
            coins->Show(false, currentResultScreenType == ResultScreenType::Default);
    });
    // Called at once, while the panel itself stays on view until coinsRewardPanelHideDelay has
    // passed.
    if (CoinsRewardPanel* panel = CoinsPanel()) panel->CollectCash();
}

// --- Stage two.

void DefaultResultScreen::PlaySecondStageAnimations() {
    // The continuation travels through popups and timers, so a repeated call is ignored here; a
    // second run would restart the animations and, in the hidden form, raise the progression
    // twice.
    if (_secondStageStarted) return;
    _secondStageStarted = true;
    // A value of 0 goes through stage two without showing it, and StartNextLevel plays its hide
    // animations only for 1.
    _showResultScreen = engine::sdk::Plovix::getGameConfig<PlovixGameConfig>().showResultScreen;
    ProgressionManager* progression = ProgressionManager::Instance();
    ProgressionManager::ItemInfo reward;
    const bool hasReward = progression->TryGetCurrentItemInfo(reward);
    // Looks one level ahead: a value of 0.8 with 0.25 per level gives 1.05 and completes the item,
    // while 0.5 gives 0.75 and does not. It has to be read before IncreaseProgression, or this
    // level would count twice.
    const bool completes =
        hasReward && progression->CurrentProgressionValue() + progression->ProgressionPerLevel() >= 1.0f;
    engine::Ref<DefaultResultScreen> self(this);

    if (_showResultScreen == 0) {
        // Allows one more second when no surprise box was shown: a customerHideDelay of 0.5 waits
        // 1.5 without a box and 0.5 with one. The reward is captured by value, since the local is
        // gone when the timer fires.
        After(customerHideDelay + (hasSurpriseBox ? 0.0f : 1.0f), [this, reward, hasReward, completes, self] {
            ProgressionManager::Instance()->IncreaseProgression();
            const float wait = surpriseBoxPopupShowDelay;
            if (completes) {
                After(wait * 0.5f, [this, self, wait] {
                    // Handed to the reward panel to call when it is done, or called directly
                    // without a panel. The screen may have gone in the meantime, so it goes
                    // through the Ref.
                    auto finish = [self, wait] {
                        DefaultResultScreen* screen = self.Get();
                        if (!screen) return;
                        if (!screen->isDeliveryAvailable)
                            screen->NextLevelButton_OnClick();
                        else
                            screen->After(wait * 0.5f, [screen] { screen->DeliveryButton_OnClick(); });
                    };
                    if (NewSkinProgress* panel = newSkinProgress.Get())
                        panel->ShowRewardOnly(finish);
                    else
                        finish();
                });
            } else if (!isDeliveryAvailable) {
                NextLevelButton_OnClick();
            } else {
                After(wait, [this] { DeliveryButton_OnClick(); });
            }
            // The pointer leads to the timer's own copy of the reward, which is enough because
            // UpdateNewSkinProgressInfo does not keep it.
            UpdateNewSkinProgressInfo(hasReward ? &reward : nullptr);
        });
        return;
    }

    After(announcerShowDelay, [this] {
        if (auto* announcer = announcerShowAnimation.Get()) announcer->PlayForwardFromStart();
    });
    std::function<void()> finish;
    // A completed item leads on by itself: finish starts the automatic click once the panel calls
    // it. Otherwise the buttons are shown, finish does nothing and the player has to tap.
    if (completes) {
        finish = [self] {
            DefaultResultScreen* screen = self.Get();
            if (!screen) return;
            if (screen->isDeliveryAvailable)
                screen->After(screen->deliveryButtonAutoClickDelay, [screen] { screen->DeliveryButton_OnClick(); });
            else
                screen->After(screen->nextLevelButtonAutoClickDelay, [screen] { screen->NextLevelButton_OnClick(); });
        };
    } else {
        After(nextLevelButtonShowDelay, [this] {
            if (UIAnimatedButtonWrapper* button = nextLevelButton.Get()) button->Show(false);
        });
        // Both buttons are told to show, but Awake left only one of their objects active.
        After(deliveryButtonShowDelay, [this] {
            if (UIAnimatedButtonWrapper* button = deliveryButton.Get()) button->Show(false);
        });
        finish = [] {};
    }
    if (hasReward) {
        // Tells StartNextLevel that the progress panel was put up and has to be hidden on the way
        // out.
        _hasReward = true;
        After(newSkinProgressShowDelay, [this, finish] {
            if (NewSkinProgress* panel = newSkinProgress.Get())
                panel->Show(finish);
            else
                finish();
        });
    } else {
        // Without a reward completes is false, so finish is the empty one here and the buttons
        // lead on.
        finish();
    }
    if (LocationMap* map = locationMap.Get()) {
        map->Initialize();
        After(locationMapShowDelay, [this] {
            if (LocationMap* m = locationMap.Get()) m->Show();
        });
    }
    UpdateNewSkinProgressInfo(hasReward ? &reward : nullptr);
}

void DefaultResultScreen::UpdateNewSkinProgressInfo(const ProgressionManager::ItemInfo* reward) {
    // All entries go off first and the first one matching the item's type goes on. With no reward
    // or no match the labels are still written, so no earlier text stays on them.
    for (const NewSkinProgressInfo& info : newSkinProgressInfos) info.SetActive(false);
    std::string text;
    if (reward && reward->shopItem) {
        for (const NewSkinProgressInfo& info : newSkinProgressInfos) {
            if (info.itemType != reward->shopItem->CurrentItemType()) continue;
            info.SetActive(true);
            text = engine::sdk::Plovix::getLocalizedString(info.textKey);
            break;
        }
    }
    for (const auto& label : newSkinProgressLabels)
        if (engine::Text* t = label.Get()) t->SetText(text);
}

// --- Leading on.

bool DefaultResultScreen::LeadOn(Path path) {
    // A tap and an automatic click may both arrive; the first sets the path and later ones get
    // false, so the player is sent on once.
    if (_path != Path::None) return false;
    _path = path;
    return true;
}

void DefaultResultScreen::NextLevelButton_OnClick() {
    if (!LeadOn(Path::NextLevel)) return;
    Unlisten(nextLevelButton.Get());
    PlovixManager::Instance()->TryTrackTutorialStep(1, 11);
    StartNextLevel();
}

void DefaultResultScreen::StartNextLevel() {
    // Decided before anything hides, because the interstitial belongs only to the way straight
    // into the next level; a day's result follows without it.
    const Path way = WayOn();
    if (way == Path::NextLevel) PlovixManager::Instance()->ShowInterstitial("ad_interstitial_level_complete");

    // The wait is the longest of the three: hide times of 0.4, 0.6 and 0.5 give 0.6. A missing
    // button or animation counts as 0.
    float hide = std::max({HideTime(announcerShowAnimation.Get()),
                           HideTime(nextLevelButton ? nextLevelButton->ShowAnimation() : nullptr),
                           HideTime(deliveryButton ? deliveryButton->ShowAnimation() : nullptr)});
    if (_showResultScreen == 1) {
        if (auto* announcer = announcerShowAnimation.Get()) announcer->PlayBackward();
        if (UIAnimatedButtonWrapper* button = nextLevelButton.Get()) button->Hide(false);
        if (UIAnimatedButtonWrapper* button = deliveryButton.Get()) button->Hide(false);
        NewSkinProgress* panel = newSkinProgress.Get();
        MTweens::MTweenAnimation* panelHide = panel ? panel->HideAnimation() : nullptr;
        // The panel is left alone if its hide animation has already played. Otherwise the show
        // animation is paused first, so the two do not run against each other.
        if (_hasReward && panelHide && panelHide->CurrentState() != MTweens::MTweenState::PlayedForward &&
            panelHide->CurrentState() != MTweens::MTweenState::EndState) {
            if (auto* show = panel->ShowAnimation()) show->Pause();
            panelHide->PlayForwardFromStart();
        }
    } else {
        hide = 0.0f;
    }
    // The way on is known at once; it is taken once the screen has hidden.
    _path = way;
    After(hide, [way] { Take(way); });
}

DefaultResultScreen::Path DefaultResultScreen::WayOn() {
    // The day ends with its last recipe: the next one falls on another day.
    const IRecipeDaySet* set = nullptr;
    int day = 0, nextDay = 0;
    std::shared_ptr<IRecipe> none;
    // Compares the day of this level with that of the next. If day 0 holds numbers 0 to 2, number
    // 1 gives 0 and 0 and leads to the next level, while number 2 gives 0 and 1 and leads to the
    // day's result. The set and recipe filled in here are not used.
    RecipeManager::Instance()->CalculateRecipeData(LevelNumber(), day, set, none, false);
    RecipeManager::Instance()->CalculateRecipeData(LevelNumber() + 1, nextDay, set, none, false);
    if (nextDay == day) return Path::NextLevel;
    const IRecipeDaySet* daySet = nullptr;
    int dayIndex = 0;
    RecipeManager::Instance()->CalculateCurrentRecipeData(dayIndex, daySet, none, false);
    const DayEventInfo* event = nullptr;
    // An event result needs both a current day set and an event found for its type; otherwise the
    // plain day result is chosen.
    const bool eventDay = daySet && DayRecipeManager::Instance()->TryGetDayEvent(daySet->DayEventType(), event);
    return eventDay ? Path::DayResultEvent : Path::DayResult;
}

void DefaultResultScreen::Take(Path way) {
    // Uses nothing of the screen object, so it can still be called after the screen was replaced.
    // Any path other than the two day results means the next level.
    if (way != Path::DayResult && way != Path::DayResultEvent) {
        NextLevel();
        return;
    }
    const CustomUI::ScreenType dayScreen =
        way == Path::DayResultEvent ? CustomUI::ScreenType::DayResultEvent : CustomUI::ScreenType::DayResult;
    if (!CanShow(dayScreen)) {
        // Without the day's result the next day follows at once.
        engine::Log::Warning("Result screen: no " + EnumToString(dayScreen) + " screen; the next level follows");
        NextLevel();
        return;
    }
    GUIManager::ShowScreen(dayScreen, nullptr, nullptr);
}

void DefaultResultScreen::DeliveryButton_OnClick() {
    // Shares its guard with the next level button, so a delivery cannot start once the other way
    // was taken.
    if (!LeadOn(Path::Delivery)) return;
    PlovixManager* sdk = PlovixManager::Instance();
    sdk->TryTrackTutorialStep(2, 20);
    sdk->TrackClick("delivery", kScreenName);
    Unlisten(deliveryButton.Get());
    DeliverContent();
}

// A recipe that unlocks equipment is delivered in the restaurant's content room.
bool DefaultResultScreen::ContentDeliveryAvailable() const { return ContentRoom::NeedShow(); }

void DefaultResultScreen::DeliverContent() {
    // The day's last recipe still ends in the day's result, which pays the
    // day's earnings; like any delivery it goes on without the interstitial.
    const Path after = WayOn();
    _afterDelivery = after;
    // The room's unlock screen replaces this one: nothing here holds the screen.
    auto deliver = [after] {
        if (CustomUI::ScreenManager* screens = Screens()) screens->PlayFadeOut(nullptr);
        IRestaurant* restaurant = GameManager::RestaurantIfAny();
        ContentRoom* room = restaurant ? restaurant->CreateContentRoom() : nullptr;
        if (!room) {
            engine::Log::Warning("Result screen: no content room to deliver in; the game goes on without it");
            // The fade out has already been asked for, so the player goes on to the same
            // destination as after a delivery.
            Take(after);
            return;
        }
        if (UIValueCounter* coins = GUIManager::CoinsCounter()) coins->Hide(true);
        // The room may be destroyed before its callback runs; the Ref lets the callback notice
        // that.
        const engine::Ref<engine::GameObject> roomObject(room->GetGameObject());
        room->Show([roomObject, after] {
            if (after != Path::NextLevel)
                // The day's result is shown over the customer's table, not the room about to go.
                if (IRestaurant* director = GameManager::RestaurantIfAny())
                    if (CameraController* camera = director->RestaurantCamera())
                        if (CustomerController* customers = director->Customers())
                            if (engine::Transform* table = customers->ResultCameraTransform())
                                camera->TranslateTo(table, nullptr, true);
            // Back before the way on, so that a day's result can hide it again.
            if (UIValueCounter* coins = GUIManager::CoinsCounter()) coins->Show(true, false);
            Take(after);
            // The room goes last, after the way on was taken, and only if it still exists.
            if (engine::GameObject* made = roomObject.Get()) engine::Destroy(made);
        });
    };
    if (CustomUI::ScreenManager* screens = Screens())
        screens->PlayFadeIn(deliver);
    else
        deliver();
}

// --- Helpers.

const DefaultResultScreen::ScreenInfo* DefaultResultScreen::CurrentScreenInfo() const {
    // Covers both the -1 of a missing layout and a list that has become shorter since Awake.
    if (_screenInfoIndex < 0 || _screenInfoIndex >= static_cast<int>(screenInfos.size())) return nullptr;
    return &screenInfos[static_cast<size_t>(_screenInfoIndex)];
}

CoinsRewardPanel* DefaultResultScreen::CoinsPanel() const {
    const ScreenInfo* info = CurrentScreenInfo();
    return info ? info->coinsRewardPanel.Get() : nullptr;
}

CollectRewardPanel* DefaultResultScreen::CollectPanel() const {
    const ScreenInfo* info = CurrentScreenInfo();
    return info ? info->collectRewardPanel.Get() : nullptr;
}

bool DefaultResultScreen::OffersLayout() const { return currentResultScreenType != ResultScreenType::Default; }

Level* DefaultResultScreen::CurrentLevel() const {
    IRestaurant* director = GameManager::RestaurantIfAny();
    // There may be no restaurant, no level property or no level in it; all three come out as null,
    // and callers check only that.
    engine::ReactiveProperty<Level*>* level = director ? director->CurrentLevel() : nullptr;
    return level ? level->Value() : nullptr;
}

Customer* DefaultResultScreen::CurrentCustomer() const {
    IRestaurant* director = GameManager::RestaurantIfAny();
    CustomerController* customers = director ? director->Customers() : nullptr;
    return customers ? customers->CurrentCustomer() : nullptr;
}

void DefaultResultScreen::After(float seconds, std::function<void()> action) {
    // The subscription is bound to the screen as well as kept in _timers. Actions that capture a
    // plain this count on that, so a step that has to outlive the screen should not be started
    // here.
    _timers.Add(engine::Rx::Timer(seconds).Subscribe([action = std::move(action)] { action(); }).AddTo(this));
}

void DefaultResultScreen::Listen(UIAnimatedButtonWrapper* button, std::function<void()> action) {
    if (!button) return;
    // The id is stored with the button, because Unlisten and OnDestroy need it to remove exactly
    // this listener. A missing button is ignored, so callers need not check.
    _listeners.list.push_back({button, button->OnClick().AddListener(std::move(action), this)});
}

void DefaultResultScreen::Unlisten(UIAnimatedButtonWrapper* button) {
    auto& list = _listeners.list;
    // erase returns the next entry, so the iterator moves on by itself only when nothing was
    // erased. All entries of the button go, not just the first; a null argument clears entries
    // whose button no longer exists.
    for (auto it = list.begin(); it != list.end();) {
        if (it->button.Get() == button) {
            if (button) button->OnClick().RemoveListener(it->id);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace kitchen
