/*
 * Shows one hub's progress, lock state and purchase badge in the location strip. Awake connects
 * the click and the balance of the hub screen's currency, and Initialize ties the cell to a hub
 * and listens for its upgrades. Upgrades animate the progress and refresh the badge, while a
 * balance change refreshes the badge only.
 */
#include "world/hubs/hub_screen_location_cell.h"

#include <cmath>
#include <string>

#include "core/settings/game_settings.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/tween/tweens.h"

namespace kitchen {

void HubScreenLocationCell::Awake() {
    if (engine::Button* button = selectButton.Get()) button->onClick.AddListener([this] { _onClick.Invoke(); }, this);
    const CurrencyType currency = GameSettings::Instance()->hubScreenCurrencyType;
    engine::Ref<HubScreenLocationCell> self(this);
    auto check = [self](const int&) {
        if (self) self->CheckBadgeAvailability();
    };
    // The badge depends on what the player can afford, so it follows the one balance that hubs are
    // priced in.
    if (currency == CurrencyType::Coins) _subscriptions.Add(StatisticsManager::Instance()->CoinsCount().Subscribe(check));
    if (currency == CurrencyType::Gems) _subscriptions.Add(StatisticsManager::Instance()->GemsCount().Subscribe(check));
}

void HubScreenLocationCell::OnDestroy() {
    if (engine::Button* button = selectButton.Get()) button->onClick.RemoveAllListeners();
    _onClick.RemoveAllListeners();
    _subscriptions.Dispose();
    // The hub is shared with other listeners and may outlive the cell, so only the cell's own
    // listener is removed from it.
    if (HubScene* hub = _hubScene.Get(); hub && _upgradeListener) hub->OnUpgrade().RemoveListener(_upgradeListener);
    _progressTween.Kill();
}

void HubScreenLocationCell::Initialize(HubScene* hubScene, engine::Sprite* locationSprite) {
    // A null hub is stored and ends the setup here, leaving the picture, progress and state
    // objects as they were.
    _hubScene = hubScene;
    if (!hubScene) return;
    engine::Ref<HubScreenLocationCell> self(this);
    _upgradeListener = hubScene->OnUpgrade().AddListener(
        [self] {
            if (!self || !self->_hubScene) return;
            self->PlayProgressAnimation(self->_hubScene->GetUpgradeProgress());
            self->CheckBadgeAvailability();
        },
        this);
    // Set directly, without the tween: a cell that has just appeared shows its progress at once,
    // and only later upgrades animate.
    SetProgress(hubScene->GetUpgradeProgress());
    _currentState = hubScene->IsOpened() ? State::Unlocked : State::Locked;
    // Off first, then on for the first matching entry, so an object shared by both states is not
    // left inactive.
    for (const StateInfo& info : stateInfos)
        for (const auto& object : info.activeObjects)
            if (object) object->SetActive(false);
    for (const StateInfo& info : stateInfos)
        if (info.state == _currentState) {
            for (const auto& object : info.activeObjects)
                if (object) object->SetActive(true);
            break;
        }
    if (engine::Image* image = locationImage.Get(); image && locationSprite) image->SetSprite(locationSprite);
    CheckBadgeAvailability();
}

void HubScreenLocationCell::SetProgress(float progress) {
    _progress = progress;
    if (engine::Image* fill = progressImage.Get()) fill->SetFillAmount(progress);
    // Truncates instead of rounding, so the label reads 100% only when the progress is full: 0.999
    // shows as 99%.
    if (engine::Text* label = progressLabel.Get())
        label->SetText(std::to_string(static_cast<int>(std::trunc(progress * 100.0f))) + "%");
}

void HubScreenLocationCell::PlayProgressAnimation(float progress) {
    // The running tween is stopped first, or two would write the same value. The new one starts
    // from the progress on display: stopped at 0.35 on the way to 0.5, it goes from 0.35 to the
    // new target without a jump.
    _progressTween.Kill();
    engine::Ref<HubScreenLocationCell> self(this);
    _progressTween = engine::Tweens::To(
                         [self] { return self ? self->_progress : 0.0f; },
                         [self](float value) {
                             if (self) self->SetProgress(value);
                         },
                         progress, progressAnimationInfo.duration)
                         .SetDelay(progressAnimationInfo.delay)
                         .SetEase(progressAnimationInfo.curve)
                         .SetTarget(this);
}

void HubScreenLocationCell::CheckBadgeAvailability() {
    // The badge jumps to its state, since this runs on every balance change and would otherwise
    // replay the animation each time.
    if (HubScene* hub = _hubScene.Get()) SwitchBadge(hub->IsAnyUpgradeAvailable(), true);
}

// The begin state of the animation is the hidden badge and the end state the visible one. Without
// an animation the call does nothing.
void HubScreenLocationCell::SwitchBadge(bool show, bool immediately) {
    MTweens::MTweenAnimation* badge = badgeShowAnimation.Get();
    if (!badge) return;
    if (show) {
        if (immediately)
            badge->SetEndState();
        else
            badge->PlayForward();
    } else if (immediately) {
        badge->SetBeginState();
    } else {
        badge->PlayBackward();
    }
}

void HubScreenLocationCell::Select(bool immediately) {
    if (MTweens::MTweenAnimation* select = selectAnimation.Get()) {
        if (immediately)
            select->SetEndState();
        else
            select->PlayForward();
    }
}

// The exact reverse of Select on the same animation, so a selection can be undone from any point.
void HubScreenLocationCell::Deselect(bool immediately) {
    if (MTweens::MTweenAnimation* select = selectAnimation.Get()) {
        if (immediately)
            select->SetBeginState();
        else
            select->PlayBackward();
    }
}

}  // namespace kitchen
