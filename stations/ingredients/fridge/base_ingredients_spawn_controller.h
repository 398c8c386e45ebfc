#pragma once

#include <memory>
#include <vector>

#include "core/camera/camera_controller.h"
#include "core/player/i_interactable.h"
#include "core/player/player_controller.h"
#include "core/tableware/tableware_container.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/physics/physics.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/feedback/feedback.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/fridge/base_fridge_container.h"
#include "stations/ingredients/fridge/i_fridge.h"

namespace kitchen {

// The input side of the fridge stage: a tap on a compartment or on an
// ingredient in it sends that ingredient flying along a curve to where the
// next stage takes it; a tap on a landed ingredient, or on the receiving
// container, sends one back into its compartment. It keeps the mass factor,
// the share of the required amount sent.
class BaseIngredientsSpawnController : public engine::Component, public IInteractable {
public:
    // One control point of a flight: its world height and where it lies
    // between start and target (clamped to 0..1).
    struct CurvePointData {
        float height = 0.0f;
        float positionFactor = 0.0f;
    };
    // A flight: two control points and its duration (seconds).
    struct IngredientSpawnAnimation {
        std::vector<CurvePointData> intermediatePointDatas;
        float duration = 0.5f;
    };

    // Raised whenever a flight starts, by any spawner.
    static inline engine::Action<> OnIngredientStartSpawn;

    // Authored.
    engine::Event<> onTargetMassReached;
    std::vector<IngredientSpawnAnimation> ingredientSpawnAnimations;
    float objectsDrag = 0.0f;
    float objectsAngularDrag = 0.05f;
    engine::AnimationCurve downscaleIngredientCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float downscaleIngredientDuration = 0.2f;
    engine::Ref<engine::GameObject> downscaleIngredientEffectTemplate;
    engine::AnimationCurve upscaleIngredientCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float upscaleIngredientDuration = 0.2f;
    engine::Ref<engine::GameObject> upscaleIngredientEffectTemplate;
    Feedback ingredientSpawnFeedback;
    Feedback ingredientReturnFeedback;
    // Screen units: a press and release are a tap while the horizontal movement stays below it.
    float minDelta = 1.0f;

    engine::Event<>& OnTargetMassReached() { return onTargetMassReached; }
    engine::ReactiveProperty<float>& MassFactor() { return *_run.massFactor; }
    // Once false, every pointer event is ignored.
    engine::ReactiveProperty<bool>& CanSpawnIngredients() { return *_run.canSpawnIngredients; }
    // The ingredients that landed and are not returned, in landing order.
    std::vector<Cuttable*> SpawnedIngredients() const;

    // Stores the fridge and the new parent of every ingredient taken out,
    // and empties the live-ingredient registry.
    void Initialize(IFridge* fridge, engine::Transform* ingredientsParent);
    void SetPlayerController(PlayerController* playerController) { _playerController = playerController; }
    // Makes this the player controller's only pointer tool.
    virtual void StartInteraction();
    virtual void StopInteraction();

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

    // The start, the two control points (at their heights, between start and
    // target by their factors) and the target.
    static std::vector<engine::Vector3> GetCurvePoints(const engine::Vector3& start,
                                                       const std::vector<CurvePointData>& points,
                                                       const engine::Vector3& target);

    // Sends an ingredient taken out of its compartment on its flight.
    virtual void StartIngredientSpawnAnimation(Cuttable* ingredient, const engine::Vector3& targetRotation) = 0;

protected:
    void Awake() override;

    virtual engine::Routine ReturnIngredientRoutine(engine::Ref<Cuttable> ingredient,
                                                    engine::Ref<BaseFridgeContainer> owner) = 0;

    void TryProcessFridgeContainerClick(BaseFridgeContainer* container);
    void TryProcessIngredientClick(Cuttable* ingredient);
    void TryProcessTablewareContainerClick(TablewareContainer* container);
    void TryReturnIngredientToFridge(Cuttable* ingredient);
    void CallOnIngredientStartSpawn();
    // An effect from the pool of the template, played at the ingredient.
    static void CreateIngredientEffect(Cuttable* ingredient, engine::GameObject* effectTemplate);
    const IngredientSpawnAnimation* DrawSpawnAnimation() const;
    // One flight along the cubic curve of a spawn animation, with the poses it
    // goes between; previousRotation is the world rotation before its last step.
    struct FlightPath {
        engine::Vector3 start{0.0f}, p1{0.0f}, p2{0.0f}, target{0.0f};
        engine::Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f}, targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Vector3 startScale{1.0f}, targetScale{1.0f};
        float duration = 0.0f;
        engine::Quaternion previousRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // The flight of the ingredient from where it is now to target (world),
    // under the animation's two control points; plays the spawn feedback.
    std::shared_ptr<FlightPath> PrepareFlight(Cuttable* ingredient, const engine::Vector3& target,
                                          const engine::Quaternion& targetRotation, const engine::Vector3& targetScale,
                                          const IngredientSpawnAnimation* animation);
    // Steps the ingredient's position on the curve and its local rotation and
    // scale toward their targets once a frame for the flight's duration; stops
    // when the ingredient is gone. A flight without duration lands at once.
    engine::Routine Fly(engine::Ref<Cuttable> ingredient, std::shared_ptr<FlightPath> flight);
    // The local scale from one size to another along the curve (clamped to 0..1) over duration.
    engine::Routine ScaleOver(engine::Ref<Cuttable> ingredient, engine::Vector3 from, engine::Vector3 to,
                              const engine::AnimationCurve* curve, float duration);
    // Shrinks the ingredient away, puts it back in its compartment and grows it there.
    engine::Routine ShrinkAndReturn(engine::Ref<Cuttable> ingredient, engine::Ref<BaseFridgeContainer> owner);
    void AddSpawned(Cuttable* ingredient) { _run.spawnedIngredients.emplace_back(ingredient); }
    void RemoveSpawned(Cuttable* ingredient);
    bool IsSpawned(const Cuttable* ingredient) const;

    engine::Transform* IngredientsParent() const { return _ingredientsParent.Get(); }
    IFridge* CurrentFridge() const { return _fridge.Get(); }

private:
    bool CastPointer(engine::RaycastHit& hit) const;

    engine::Ref<CameraController> cameraController;
    engine::Ref<PlayerController> _playerController;
    engine::Ref<IFridge> _fridge;
    engine::Ref<engine::Transform> _ingredientsParent;
    bool _isFirstIngredientSpawned = false;
    engine::Ref<Cuttable> selectedCuttable;
    engine::Ref<TablewareContainer> selectedTablewareContainer;
    engine::Ref<BaseFridgeContainer> selectedFridgeContainer;
    engine::Vector3 dragDeltaPosition{0.0f};
    engine::Vector3 prevDeltaPosition{0.0f};
    struct Run {
        std::shared_ptr<engine::ReactiveProperty<float>> massFactor =
            std::make_shared<engine::ReactiveProperty<float>>(0.0f);
        std::shared_ptr<engine::ReactiveProperty<bool>> canSpawnIngredients =
            std::make_shared<engine::ReactiveProperty<bool>>(true);
        std::vector<engine::Ref<Cuttable>> spawnedIngredients;
        Run() = default;
        Run(const Run&) : Run() {}
        Run& operator=(const Run&) { return *this; }
    } _run;
};

}  // namespace kitchen
