#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/recipes/stages/bead_sort_recipe_stage.h"
#include "core/tableware/tableware_container.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/reactive/disposable.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/values/min_max.h"
#include "stations/serving/bead_sort/bead_sort_container.h"
#include "stations/serving/kinds/bead_sort_containers_set_type.h"

namespace kitchen {

class BeadSortObject;

// The bead-sort board: generated from a settings record, it spawns every
// container's start beads, reports once when every destination container
// is full at the same moment, flies beads that fell off back onto it, and
// closes its box with a cap. It is the dish the customer gets.
class BeadSortContainersSet : public TablewareContainer {
public:
    // One colour of a generated board.
    struct ObjectInfo {
        int id = -1;
        MaterialProperties properties;
        engine::Ref<engine::GameObject> beadTemplate;
    };
    // A spawned bead and its pending flight back, if any.
    struct BeadSortObjectInfo {
        engine::Ref<BeadSortObject> beadSortObject;
        engine::DisposableSlot disposable;
    };
    using SpawnedCallback = BeadSortContainerObjectsSpawner::SpawnedCallback;

    engine::Event<> onFinishCallback;
    BeadSortContainersSetType containersSetType = BeadSortContainersSetType::Containers3;
    std::vector<engine::Ref<BeadSortContainer>> containers;
    engine::Ref<MTweens::MTweenAnimation> closeCapAnimation;
    engine::Ref<engine::GameObject> cap;
    engine::Ref<TriggerHandler> insideTrigger;
    MinMaxFloat durationOutOfTrigger{1.0f, 2.0f};
    MinMaxFloat respawnMiddlePositionY{1.0f, 2.0f};
    TranslateSettings objectsTranslateSettings;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Transform> newAnchor;

    engine::Event<>& OnFinishCallback() { return onFinishCallback; }
    BeadSortContainersSetType ContainersSetType() const { return containersSetType; }
    std::vector<BeadSortContainer*> Containers() const;
    engine::GameObject* Root() const { return root.Get(); }
    std::vector<BeadSortContainer*> ActiveContainers() const;
    void SetActiveContainers(const std::vector<BeadSortContainer*>& active);
    // The colours the last generation made, in creation order.
    const std::vector<ObjectInfo>& ObjectInfos() const { return _objectInfos; }
    const std::vector<std::shared_ptr<BeadSortObjectInfo>>& BeadSortObjects() const { return _beadSortObjects; }
    bool IsActive() const { return _isActive; }

    // Generates the board: the colours, templates and destinations drawn
    // from the record, every destination's target and every start
    // container's beads. A record short of colours, templates or matrix
    // entries is logged by name and played with what there is.
    void Initialize(const BeadSortRecipeSettings& settings, const std::vector<engine::GameObject*>& templates);

    // The board hands nothing over.
    void UnloadCookedObjects(ITablewareContainer* receiver, std::function<void()> onFinishCallback) override;

    void CloseBox(std::function<void()> done);
    void HideProgressBars(bool immediately);
    void ShowProgressBar(bool immediately);
    // Counting on; reports at once when every destination is already full.
    void Activate();
    bool CheckIsContainersFull() const;
    void Deactivate();
    void SpawnAllObjects(SpawnedCallback done);
    void SubscribeAllObjects();
    void Respawn(float delay, const std::shared_ptr<BeadSortObjectInfo>& info);
    engine::Routine MoveBeadSortObjectTo(engine::Ref<BeadSortObject> bead, std::vector<engine::Vector3> points,
                                         TranslateSettings settings, std::function<void()> done);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void SetAnchorTransform(TransformType type) override;

private:
    void OnStateChanged(BeadSortContainer::State state);
    // Runs the flight back when the bead is still out and free.
    void FlyBack(const std::shared_ptr<BeadSortObjectInfo>& info);

    engine::CompositeDisposable _containersCompositeDisposable;
    bool _isActive = false;
    std::vector<std::shared_ptr<BeadSortObjectInfo>> _beadSortObjects;
    std::vector<engine::Ref<BeadSortContainer>> _activeContainers;
    std::vector<ObjectInfo> _objectInfos;
};

}  // namespace kitchen
