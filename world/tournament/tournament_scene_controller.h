#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/util/json_fields.h"
#include "foundation/assets/resource_asset.h"
#include "foundation/values/min_max.h"
#include "world/tournament/kinds/tournament_hub_type.h"

namespace kitchen {

class TournamentHubScene;

// The podium scenes by the positions they cover.
class TournamentSceneController {
public:
    struct SceneInfo {
        // The last position the scene covers.
        int requiredPosition = 0;
        TournamentHubType hubType = TournamentHubType::None;
        // The template's root carries the TournamentHubScene.
        Tarnwick::AssetSystem::ResourceAsset<engine::GameObject> sceneAsset;

        ENGINE_JSON_RECORD(SceneInfo, requiredPosition, hubType, sceneAsset)
    };

    // By requiredPosition, equal ones in list order; sorted at the first use.
    const std::vector<SceneInfo*>& OrderedSceneInfos();

    // The bracket of the first scene of the type: its first position in
    // max, its last in min; (0, 0) and false when no scene has the type.
    bool TryGetScenePositions(TournamentHubType hubType, MinMaxInt& positions);
    // The first scene that covers the position.
    bool TryGetSceneInfo(int playerPosition, SceneInfo*& sceneInfo);
    // The scene of the position, made at the parent's pose as its child (at
    // its template's pose without a parent); false when none was made.
    bool TryCreateScene(int playerPosition, engine::Transform* parent, TournamentHubScene*& scene);

    std::vector<SceneInfo> sceneInfos;

    ENGINE_JSON_FIELDS(sceneInfos)

private:
    std::vector<SceneInfo*> _orderedSceneInfos;
    bool _ordered = false;
};

}  // namespace kitchen
