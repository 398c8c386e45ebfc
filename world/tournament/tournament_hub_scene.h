#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "world/hubs/hub_scene.h"
#include "world/tournament/kinds/tournament_hub_type.h"
#include "world/tournament/tournament_manager.h"

namespace kitchen {

class Cook;

// A podium of one league: when it wakes it dresses the ranked cooks of its
// bracket and stands them in a row by rank around the player, better ranks
// to the player's right; its close button hides it.
class TournamentHubScene : public HubScene {
public:
    const std::vector<TournamentManager::CookInfo>& Cooks() const { return _cooks; }
    // The player's entry; none when the player is not in the bracket.
    const TournamentManager::CookInfo* PlayerInfo() const;

    // Under the player's anchor, keeping its world pose, then offset ranks
    // along the world's x from the anchor.
    void SetCookPosition(engine::Transform* cookTransform, int positionOffset) const;

    // Authored.
    TournamentHubType tournamentHubType = TournamentHubType::None;
    engine::Ref<engine::Transform> playerCookTransform;
    float offsetBetweenCooks = 1.0f;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Button> closeButton;
    // Shows the player's position, name and rating when set.
    engine::Ref<engine::Text> playerLabel;
    // A world-space tag put over each placed cook with its position and
    // name, nameTagHeight above its feet; none puts no tags.
    engine::Ref<engine::Text> nameTagTemplate;
    float nameTagHeight = 50.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddNameTag(Cook& cook, const TournamentManager::CookInfo& info) const;

    std::vector<TournamentManager::CookInfo> _cooks;
};

}  // namespace kitchen
