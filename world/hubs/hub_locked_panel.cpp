/*
 * Plays one animation forward to show the panel and backward to hide it, choosing the direction
 * from whether the hub is open.
 */
#include "world/hubs/hub_locked_panel.h"

#include "engine/sdk/plovix.h"

namespace kitchen {

void HubLockedPanel::UpdateHubScene(HubScene* hubScene) {
    if (hubScene == _currentHubScene.Get()) return;
    // Remembered even when null, so passing null and then the same hub evaluates that hub again.
    _currentHubScene = hubScene;
    if (!hubScene) return;
    int firstDay = -1;
    MTweens::MTweenAnimation* animation = showAnimation.Get();
    if (hubScene->IsOpened(firstDay)) {
        if (animation) animation->PlayBackward();
        return;
    }
    // Day indices start at 0 and the player's days at 1: a hub first scheduled at index 4 reads as
    // day 5.
    SetDayNumber(firstDay + 1);
    if (animation) animation->PlayForward();
}

void HubLockedPanel::SetDayNumber(int dayNumber) {
    if (engine::Text* text = label.Get())
        text->SetText(engine::sdk::Plovix::getLocalizedString(textKey) + " " + std::to_string(dayNumber));
}

void HubLockedPanel::Show(bool immediately) {
    MTweens::MTweenAnimation* animation = showAnimation.Get();
    if (!animation) return;
    if (immediately)
        animation->SetEndState();
    else
        animation->PlayForward();
}

void HubLockedPanel::Hide(bool immediately) {
    MTweens::MTweenAnimation* animation = showAnimation.Get();
    if (!animation) return;
    if (immediately)
        animation->SetBeginState();
    else
        animation->PlayBackward();
}

}  // namespace kitchen
