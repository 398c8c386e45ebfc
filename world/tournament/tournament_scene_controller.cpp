/*
 * Maps positions to podium scenes and instantiates the one that fits. All lookups go through a
 * list of pointers sorted by the last position each scene covers, so a scene's range starts right
 * after the one before it. That list is built once from sceneInfos, which therefore has to be
 * filled before the first lookup.
 */
#include "world/tournament/tournament_scene_controller.h"

#include <algorithm>

#include "engine/util/log.h"
#include "world/tournament/tournament_hub_scene.h"

namespace kitchen {

const std::vector<TournamentSceneController::SceneInfo*>& TournamentSceneController::OrderedSceneInfos() {
    // The pointers refer to elements of sceneInfos, and the flag is not cleared again, so
    // sceneInfos must not grow or be replaced after this.
    if (!_ordered) {
        _ordered = true;
        _orderedSceneInfos.clear();
        for (SceneInfo& info : sceneInfos) _orderedSceneInfos.push_back(&info);
        std::stable_sort(_orderedSceneInfos.begin(), _orderedSceneInfos.end(),
                         [](const SceneInfo* a, const SceneInfo* b) { return a->requiredPosition < b->requiredPosition; });
    }
    return _orderedSceneInfos;
}

bool TournamentSceneController::TryGetScenePositions(TournamentHubType hubType, MinMaxInt& positions) {
    const auto& ordered = OrderedSceneInfos();
    for (size_t i = 0; i < ordered.size(); ++i) {
        if (ordered[i]->hubType != hubType) continue;
        positions.min = ordered[i]->requiredPosition;
        // For scenes ending at 1, 3 and 10, the third covers 4 to 10, so max is 4 and min is 10.
        // The first scene starts at 1.
        positions.max = i == 0 ? 1 : ordered[i - 1]->requiredPosition + 1;
        return true;
    }
    positions = MinMaxInt(0, 0);
    return false;
}

bool TournamentSceneController::TryGetSceneInfo(int playerPosition, SceneInfo*& sceneInfo) {
    for (SceneInfo* info : OrderedSceneInfos())
        if (info->requiredPosition >= playerPosition) {
            sceneInfo = info;
            return true;
        }
    sceneInfo = nullptr;
    return false;
}

bool TournamentSceneController::TryCreateScene(int playerPosition, engine::Transform* parent,
                                               TournamentHubScene*& scene) {
    // Cleared before any early return, so the caller never keeps an older pointer after a failure.
    scene = nullptr;
    SceneInfo* info = nullptr;
    // The lookup comes first because info stays null when it fails. An empty path ends here
    // without an error in the log.
    if (!TryGetSceneInfo(playerPosition, info) || info->sceneAsset.path.empty()) return false;
    engine::GameObject* original = info->sceneAsset.LoadTemplate();
    if (!original) {
        engine::Log::Error("Failed to get AssetLink for " + info->sceneAsset.path);
        return false;
    }
    engine::GameObject* object = parent ? engine::Instantiate(original, parent->GetPosition(), parent->GetRotation(), parent)
                                        : engine::Instantiate(original);
    scene = object ? object->GetComponent<TournamentHubScene>() : nullptr;
    if (object && !scene) {
        engine::Log::Error("Tournament: the scene " + info->sceneAsset.path + " has no podium on its root");
        // An instance without the component is destroyed here, since the caller gets no pointer
        // through which to remove it.
        engine::Destroy(object);
    }
    return scene != nullptr;
}

}  // namespace kitchen
