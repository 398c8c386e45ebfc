/*
 * Fills a podium with cooks when it wakes and clears up after it. Awake fetches the bracket's
 * entries from TournamentManager once and keeps them in _cooks; placing, name tags, the player's
 * label and the driver's note all work from that list. Placement is relative to the player's
 * entry, so without one the cooks stay where they were created. The close button goes back through
 * the manager, which owns the fade and the removal.
 */
#include "world/tournament/tournament_hub_scene.h"

#include <algorithm>
#include <string>

#include "core/camera/camera_controller.h"
#include "core/game/game_manager.h"
#include "world/customers/cook.h"

namespace kitchen {

const TournamentManager::CookInfo* TournamentHubScene::PlayerInfo() const {
    const auto it = std::find_if(_cooks.begin(), _cooks.end(), [](const auto& cook) { return cook.isPlayer; });
    return it == _cooks.end() ? nullptr : &*it;
}

void TournamentHubScene::SetCookPosition(engine::Transform* cookTransform, int positionOffset) const {
    engine::Transform* anchor = playerCookTransform.Get();
    if (!cookTransform || !anchor) return;
    // Reparenting keeps the world pose, so a cook's rotation and size are unaffected by the
    // anchor; the next statement then replaces the position.
    cookTransform->SetParent(anchor, true);
    cookTransform->SetPosition(anchor->GetPosition() +
                               engine::Vector3(1.0f, 0.0f, 0.0f) * offsetBetweenCooks * static_cast<float>(positionOffset));
}

void TournamentHubScene::AddNameTag(Cook& cook, const TournamentManager::CookInfo& info) const {
    engine::Text* original = nameTagTemplate.Get();
    if (!original) return;
    engine::Text* tag = engine::Instantiate<engine::Text>(original, cook.GetTransform(), false);
    if (!tag) return;
    tag->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, nameTagHeight, 0.0f));
    tag->SetText("#" + std::to_string(info.currentPosition) + " " + info.name);
}

void TournamentHubScene::Awake() {
    HubScene::Awake();
    _cooks = TournamentManager::Instance()->CreateCooks(tournamentHubType);
    if (const TournamentManager::CookInfo* player = PlayerInfo()) {
        for (const auto& info : _cooks)
            if (Cook* cook = info.cook.Get()) {
                // With the player at position 5, a cook at 3 gets offset 2 and one at 6 gets -1;
                // the player's own offset is 0, right on the anchor.
                SetCookPosition(cook->GetTransform(), player->currentPosition - info.currentPosition);
                AddNameTag(*cook, info);
            }
        if (engine::Text* label = playerLabel.Get())
            label->SetText("#" + std::to_string(player->currentPosition) + "  " + player->name + "  " +
                           std::to_string(player->currentRating));
    }
    GameManager* game = GameManager::InstanceIfExist();
    IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
    CameraController* camera = restaurant ? restaurant->RestaurantCamera() : nullptr;
    // A missing restaurant, camera or target just leaves the view where it is.
    if (camera && cameraTransform) camera->TranslateTo(cameraTransform.Get(), nullptr, true, nullptr);
    if (engine::Button* button = closeButton.Get())
        button->onClick.AddListener([] { TournamentManager::Instance()->HideScene(); }, this);
}

// Cooks remain outside this hierarchy when the bracket has no player entry or the anchor is unset,
// and are then destroyed one by one. References that no longer resolve are skipped.
void TournamentHubScene::OnDestroy() {
    HubScene::OnDestroy();
    // The cooks stand under the scene unless none of them was placed.
    for (const auto& info : _cooks)
        if (Cook* cook = info.cook.Get(); cook && !cook->GetTransform()->IsChildOf(GetTransform()))
            engine::Destroy(cook->GetGameObject());
}

}  // namespace kitchen
