#pragma once

#include <functional>
#include <vector>

#include "core/movers/mover.h"
#include "core/player/i_interactable.h"
#include "core/recipes/stages/bead_sort_recipe_stage.h"
#include "core/tableware/translate_settings.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/scene/trigger_handler.h"
#include "stations/serving/bead_sort/activatable.h"

namespace kitchen {

// Raised with the colour id and tint when the bottle's colour is set.
using BeadSortBottleActiveObjectEvent = engine::Event<int, engine::Color>;

// The suction bottle of the bead sort: it follows the finger through its
// drag mover while held, sucks beads of its colour that are not counted yet
// towards its nozzle, and lets them fall when the finger lifts.
class BeadSortBottle : public engine::Component, public IInteractable, public IActivatable {
public:
    static int TintColor();

    BeadSortBottleActiveObjectEvent activeObjectEvent;
    // The nozzle: where beads are pulled to and held.
    engine::Ref<engine::Transform> objectsParent;
    engine::Ref<TriggerHandler> triggerHandler;
    engine::Ref<TriggerHandler> insideTriggerHandler;
    float suctionForce = 20.0f;
    TranslateSettings transformSettings;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::GameObject> outsideCollider;

    BeadSortBottleActiveObjectEvent& ActiveObjectEvent() { return activeObjectEvent; }
    int ActiveObjectsID() const { return _activeObjectsID; }
    const MaterialProperties& CurrentColor() const { return _currentColor; }
    bool IsInteracted() const { return _isInteracted; }
    std::vector<engine::Rigidbody*> HeldObjects() const;
    kitchen::Mover* Mover() const { return _mover.Get(); }

    // Where released beads are put back under (the board).
    void Initialize(engine::Transform* defaultObjectsTransform) { _defaultObjectsTransform = defaultObjectsTransform; }
    void SetActiveObjectsID(int id, const MaterialProperties* color);
    void StartInteract();
    void StopInteract();

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

    engine::ReactiveProperty<ActivatableState>& CurrentActivatableState() override { return _state; }
    void Activate() override;
    void Deactivate() override;

    // Moves the bottle's local pose to the target's over the distance at
    // transformSettings.velocity (at once without a speed).
    engine::Routine TransformRoutine(engine::Ref<engine::Transform> target, std::function<void()> done);
    // The same to a point taken as a local position, the pose kept.
    engine::Routine TransformRoutine(engine::Vector3 point, std::function<void()> done);
    void MoveTo(engine::Transform* target, std::function<void()> done);
    void MoveTo(const engine::Vector3& point, std::function<void()> done);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnEnter(engine::Collider* other);
    void OnExit(engine::Collider* other);
    void RemoveTriggerListeners();
    engine::Routine MovePose(engine::Vector3 endPosition, engine::Quaternion endRotation, bool turn, float distance,
                             std::function<void()> done);

    int _activeObjectsID = -1;
    bool _isInteracted = false;
    std::vector<engine::Ref<engine::Rigidbody>> _objects;
    std::vector<engine::Ref<engine::Rigidbody>> _insideObjects;
    engine::Ref<engine::Transform> _defaultObjectsTransform;
    engine::Ref<kitchen::Mover> _mover;
    MaterialProperties _currentColor;
    engine::MaterialPropertyBlock _materialPropertyBlock;
    engine::ReactiveProperty<ActivatableState> _state{ActivatableState::None};
};

}  // namespace kitchen
