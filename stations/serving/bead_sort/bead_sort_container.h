#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/rigidbody.h"
#include "engine/reactive/reactive_property.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/scene/trigger_handler.h"
#include "stations/serving/bead_sort/bead_sort_container_objects_spawner.h"
#include "stations/serving/bead_sort/bead_sort_progress_bar.h"

namespace kitchen {

class BeadSortObject;

// One container of the bead-sort board: the destination of one colour,
// which counts the beads of that colour lying in it; the tray all beads
// start from; or a container the board does not use (id -1).
class BeadSortContainer : public engine::Component {
public:
    using ObjecstInfo = BeadSortObjecstInfo;
    enum class State { FillsUp = 0, Full = 1 };

    static int TintColor();

    bool isTray = false;
    engine::Ref<BeadSortProgressBar> progressBar;
    engine::Ref<engine::Transform> respawnTransform;
    engine::Ref<TriggerHandler> containerTriggerHandler;
    engine::Ref<BeadSortContainerObjectsSpawner> beadSortContainerObjectsSpawner;
    std::vector<engine::Ref<BeadSortContainerObjectsSpawner>> beadSortContainerObjectsSpawners;
    engine::Ref<engine::Transform> objectsParent;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;

    bool IsTray() const { return isTray; }
    BeadSortProgressBar* ProgressBar() const { return progressBar.Get(); }
    engine::Transform* RespawnTransform() const { return respawnTransform.Get(); }
    engine::Transform* ObjectsParent() const { return objectsParent.Get(); }
    int ObjectsId() const { return _objectsId; }
    // The beads of its colour that make it full.
    int TargetCount() const { return _currentObjectsCount; }
    int CountedCount() const { return static_cast<int>(_objects.size()); }
    const MaterialProperties& CurrentColor() const { return _currentColor; }
    engine::GameObject* CachedTemplate() const { return _cachedTemplate.Get(); }
    const std::vector<ObjecstInfo>& StartObjects() const { return _currentObjectsInfo; }
    engine::ReactiveProperty<float>& FillingProgress() { return _fillingProgress; }
    engine::ReactiveProperty<State>& CurrentState() { return _currentState; }

    // Set by generation, possibly before the container first wakes: the
    // wake keeps what was set. A destination whose target is 0 is full.
    void Initialize(const MaterialProperties& color, int objectsId, int currentObjectsCount);
    void Initialize(int objectsId, int spawnId, const MaterialProperties& spawnColor, int currentObjectsCount,
                    engine::GameObject* beadTemplate);
    void SetColor(const MaterialProperties& color);
    void SetSpawnObjects(const std::vector<ObjecstInfo>& infos) { _currentObjectsInfo = infos; }

    // Starts and stops counting what passes through its trigger.
    void Activate();
    void Deactivate();
    // The start beads through its spawners; done gets every bead made.
    void SpawnObjects(BeadSortContainerObjectsSpawner::SpawnedCallback done);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnter(engine::Collider* other);
    void OnExit(engine::Collider* other);
    bool Counts(const engine::Rigidbody* body) const;
    // Progress and state from the count and the target.
    void Refresh();
    void Tint();

    int _objectsId = -1;
    int _currentObjectsCount = 0;
    bool _isActivated = false;
    MaterialProperties _currentColor;
    engine::Ref<engine::GameObject> _cachedTemplate;
    std::vector<engine::Ref<engine::Rigidbody>> _objects;
    engine::MaterialPropertyBlock _materialPropertyBlock;
    std::vector<ObjecstInfo> _currentObjectsInfo;
    engine::ReactiveProperty<float> _fillingProgress{0.0f};
    engine::ReactiveProperty<State> _currentState{State::FillsUp};
    int _spawnId = 0;
};

}  // namespace kitchen
