#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"
#include "stations/serving/bead_sort/bead_sort_objecst_info.h"

namespace kitchen {

// Drops beads at random points of its mesh's bounds, spread over a set
// time, each given a push downward, and reports the beads it made once the
// last one has had a while to settle.
class BeadSortContainerObjectsSpawner : public engine::Component {
public:
    using SpawnedCallback = std::function<void(const std::vector<engine::Ref<engine::GameObject>>&)>;

    float spawnDelay = 0.5f;
    float spawnDuration = 2.0f;
    float waitDuration = 1.0f;
    float pushForce = 0.0f;
    int ObjectsID = 0;

    // One bead per record's count, in random order, evenly over
    // spawnDuration; done waitDuration after the last start (after
    // waitDuration with nothing to spawn).
    void SpawnAll(const std::vector<BeadSortObjecstInfo>& infos, engine::Transform* parent, SpawnedCallback done);
    // count beads of the template, spawnDelay apart, in the spawner's own
    // colour and id.
    void SpawnAll(engine::GameObject* beadTemplate, int count, engine::Transform* parent, SpawnedCallback done);
    void SetColor(const MaterialProperties& color) { _currentColor = color; }

    engine::Vector3 GetRandomSpawnPosition() const;
    // False, with no object, without a template.
    bool TrySpawnIngredientInRandomPosition(engine::GameObject* beadTemplate, engine::Transform* parent,
                                            engine::GameObject*& spawned) const;

protected:
    void Awake() override;

private:
    struct Record {
        int id = 0;
        engine::Ref<engine::GameObject> beadTemplate;
        MaterialProperties color;
    };
    struct Batch {
        std::vector<engine::Ref<engine::GameObject>> spawned;
    };
    void Spawn(const Record& record, engine::Transform* parent, Batch& batch);
    void Report(const std::shared_ptr<Batch>& batch, float seconds, SpawnedCallback done);

    engine::Ref<engine::MeshFilter> _cachedMeshFilter;
    MaterialProperties _currentColor;
};

}  // namespace kitchen
