/*
 * Offers the surprise box's reward and ends in one of two ways: a claim asks SurpriseBoxManager
 * and closes the popup if the answer is yes, while a skip tells the manager and closes without
 * waiting. Both use the reward and completion stored by Initialize, so that has to come before the
 * first click. _claimPending blocks both buttons while an answer is awaited, and _finished, once
 * set, is not reset, so an instance closes through HidePopup just once.
 */
#include "screens/menu/surprise_box_popup.h"

#include <utility>

#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/items/knife_shop_item.h"
#include "engine/reactive/rx.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "screens/results/reward_preview.h"

namespace kitchen {

namespace {

constexpr const char* kPlace = "ad_rewarded_collect_surprise_box_reward";

}  // namespace

void SurpriseBoxPopup::Awake() {
    Popup::Awake();
    if (UIAnimatedButtonWrapper* claim = claimButton.Get())
        claim->OnClick().AddListener([this] { ClaimButton_OnClick(); }, this);
    for (const auto& extra : additionalClaimButtons)
        if (engine::Button* button = extra.Get()) button->onClick.AddListener([this] { ClaimButton_OnClick(); }, this);
    if (UIAnimatedButtonWrapper* skip = skipButton.Get())
        skip->OnClick().AddListener([this] { SkipButton_OnClick(); }, this);
}

void SurpriseBoxPopup::OnDestroy() {
    DisableButtons();
    Popup::OnDestroy();
}

void SurpriseBoxPopup::Initialize(const SurpriseBoxManager::RewardInfo& reward, std::function<void()> onComplete) {
    _currentRewardInfo = reward;
    _onCompleteCallback = std::move(onComplete);
}

void SurpriseBoxPopup::SetAdditionalClaimButtons(bool enabled) {
    for (const auto& extra : additionalClaimButtons)
        if (engine::Button* button = extra.Get()) button->interactable = enabled;
}

void SurpriseBoxPopup::ShowStart() {
    Popup::ShowStart();
    PlovixManager* sdk = PlovixManager::Instance();
    sdk->TryTrackTutorialStep(3, 32);
    sdk->TrackEvent("slot_on_screen", "surprise_box", sdk->IsRewardedAvailable(kPlace) ? "available" : "unavailable");
    // The extra claim buttons have no entrance of their own, so they take no clicks until the main
    // claim button has finished coming in.
    SetAdditionalClaimButtons(false);
    if (UIAnimatedButtonWrapper* claim = claimButton.Get()) {
        claim->Hide(true);
        engine::Ref<SurpriseBoxPopup> self(this);
        claim->Show(false, [self] {
            if (self) self->SetAdditionalClaimButtons(true);
        });
    }
    if (UIAnimatedButtonWrapper* skip = skipButton.Get()) skip->Hide(true);
    // The slot keeps the timer so that HideStart can cancel it; otherwise an early claim could let
    // the skip button come in on a closing popup.
    skipButtonShowDisposable.Set(
        engine::Rx::Timer(GameSettings::Instance()->surpriseBoxSkipButtonShowDelay).Subscribe([this] {
            if (UIAnimatedButtonWrapper* skip = skipButton.Get()) skip->Show(false);
        }).AddTo(this));
}

void SurpriseBoxPopup::ClaimButton_OnClick() {
    // One claim at a time, and none once the popup is on its way out.
    if (_claimPending || _finished) return;
    // Set before the request: if the answer came inside the call, a flag set afterwards would stay
    // true and block both buttons.
    _claimPending = true;
    engine::Ref<SurpriseBoxPopup> self(this);
    SurpriseBoxManager::Instance()->TryPurchaseReward(_currentRewardInfo, [self](bool bought) {
        SurpriseBoxPopup* popup = self.Get();
        if (!popup) return;
        popup->_claimPending = false;
        // A refusal leaves the popup open with the flag cleared, so the player can claim again or
        // skip.
        if (!bought || popup->_finished) return;
        // The result is ignored on purpose: the reward is bought by now, so the popup closes even
        // if no preview could be made.
        popup->TryCreateRewardPreview(popup->_currentRewardInfo.shopItem);
        popup->HidePopup(true);
    });
}

void SurpriseBoxPopup::SkipButton_OnClick() {
    if (_claimPending || _finished) return;
    HidePopup(false);
}

void SurpriseBoxPopup::HidePopup(bool isSurpriseBoxOpened) {
    if (_finished) return;
    _finished = true;
    // Set before the popup manager is asked to hide, so the choice is in place when the hide
    // begins.
    hideAnimation = isSurpriseBoxOpened ? claimAnimation : skipAnimation;
    if (!isSurpriseBoxOpened) SurpriseBoxManager::Instance()->SkipRewardPurchase(_currentRewardInfo);
    // Moved out and cleared, so the completion is handed over once and the popup keeps no hold on
    // what it captured.
    std::function<void()> complete = std::move(_onCompleteCallback);
    _onCompleteCallback = nullptr;
    // With no popup manager there is no hide to wait for, so the completion runs directly and the
    // caller still goes on.
    if (PopupManager* popups = GUIManager::InstanceIfExist() ? GUIManager::Instance()->PopupManager() : nullptr)
        popups->HidePopup(Type(), std::move(complete));
    else if (complete)
        complete();
}

bool SurpriseBoxPopup::TryCreateRewardPreview(ShopItemBase* item) {
    if (!item) return false;
    const RewardSpawnInfo* spawn = nullptr;
    for (const RewardSpawnInfo& info : rewardSpawnInfos)
        if (info.itemType == item->CurrentItemType()) {
            spawn = &info;
            break;
        }
    // An item type without an authored spawn place gets no preview.
    if (!spawn) return false;
    engine::GameObject* model = nullptr;
    auto* knife = dynamic_cast<KnifeShopItem*>(item);
    // The knife's own template is used only when both the class and the item type say knife;
    // otherwise the general preview template is.
    if (knife && item->CurrentItemType() == ItemType::Knife)
        model = knife->LoadTemplate();
    else
        model = item->PreviewTemplate();
    _preview = CreateRewardPreview(model, spawn->parent.Get());
    return _preview.Get() != nullptr;
}

void SurpriseBoxPopup::HideStart() {
    Popup::HideStart();
    // Awake adds these listeners once, so after a hide starts this instance's buttons do nothing
    // more, even if the hide did not come through HidePopup.
    DisableButtons();
    if (UIAnimatedButtonWrapper* claim = claimButton.Get()) claim->Hide(true);
    if (UIAnimatedButtonWrapper* skip = skipButton.Get()) skip->Hide(true);
    skipButtonShowDisposable.Dispose();
}

void SurpriseBoxPopup::DisableButtons() {
    if (UIAnimatedButtonWrapper* claim = claimButton.Get()) claim->OnClick().RemoveAllListeners();
    for (const auto& extra : additionalClaimButtons)
        if (engine::Button* button = extra.Get()) button->onClick.RemoveAllListeners();
    if (UIAnimatedButtonWrapper* skip = skipButton.Get()) skip->OnClick().RemoveAllListeners();
}

}  // namespace kitchen
