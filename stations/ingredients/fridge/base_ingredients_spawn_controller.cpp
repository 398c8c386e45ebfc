/*
 * Turns taps on the fridge into ingredients leaving it or going back, and supplies the motion for
 * both. A press remembers what it hit, drags add up the movement, and a release on the same object
 * counts as a click if the finger hardly moved sideways. Clicks on a compartment or on an
 * ingredient inside it take an ingredient out; clicks on a spawned ingredient or on the tableware
 * send one back. The routines at the end animate the flight and the return, and look the
 * ingredient up again after each wait because it may be gone by then.
 */
#include "stations/ingredients/fridge/base_ingredients_spawn_controller.h"

#include <algorithm>
#include <cmath>

#include "core/sdk/plovix_manager.h"
#include "engine/core/find_objects.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/util/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/util/log.h"
#include "foundation/curves/bezier.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/scene/game_layers.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"

namespace kitchen {

void BaseIngredientsSpawnController::Awake() {
    cameraController = engine::FindObjectOfType<CameraController>();
}

void BaseIngredientsSpawnController::Initialize(IFridge* fridge, engine::Transform* ingredientsParent) {
    _fridge = fridge;
    _ingredientsParent = ingredientsParent;
    CuttablesController::Initialize();
}

void BaseIngredientsSpawnController::StartInteraction() {
    if (PlayerController* player = _playerController.Get()) {
        IInteractable* self = this;
        // The span views a local variable, so it is valid just for the length of this call.
        player->AddListeners(std::span<IInteractable* const>(&self, 1));
    }
}

void BaseIngredientsSpawnController::StopInteraction() {
    if (PlayerController* player = _playerController.Get()) {
        IInteractable* self = this;
        player->RemoveListeners(std::span<IInteractable* const>(&self, 1));
    }
}

// Keeps the order of the list and leaves out ingredients that no longer exist, so the last element
// is the latest living entry.
std::vector<Cuttable*> BaseIngredientsSpawnController::SpawnedIngredients() const {
    std::vector<Cuttable*> list;
    for (const auto& ingredient : _run.spawnedIngredients)
        if (Cuttable* c = ingredient.Get()) list.push_back(c);
    return list;
}

void BaseIngredientsSpawnController::RemoveSpawned(Cuttable* ingredient) {
    auto& list = _run.spawnedIngredients;
    list.erase(std::remove_if(list.begin(), list.end(), [ingredient](const engine::Ref<Cuttable>& c) {
                   return c.Get() == ingredient;
               }),
               list.end());
}

bool BaseIngredientsSpawnController::IsSpawned(const Cuttable* ingredient) const {
    // The null check matters: an entry whose object is gone also yields null and would otherwise
    // match.
    return ingredient && std::any_of(_run.spawnedIngredients.begin(), _run.spawnedIngredients.end(),
                                     [ingredient](const engine::Ref<Cuttable>& c) { return c.Get() == ingredient; });
}

// Uses the current mouse position, not the position passed to the pointer handlers. Only the
// cuttable and container layers are tested, and without a camera there is no hit.
bool BaseIngredientsSpawnController::CastPointer(engine::RaycastHit& hit) const {
    CameraController* controller = cameraController.Get();
    engine::Camera* camera = controller ? controller->CurrentCamera() : nullptr;
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    const int mask = GameLayers::CuttableForwardLayer() | GameLayers::ContainerLayer();
    return engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::Physics::Infinity, mask);
}

void BaseIngredientsSpawnController::PointerDown(const engine::Vector3& position) {
    if (!CanSpawnIngredients().Value()) return;
    engine::RaycastHit hit;
    if (CastPointer(hit))
        if (engine::Collider* collider = hit.collider.Get()) {
            selectedCuttable = collider->GetComponentInParent<Cuttable>();
            // An ingredient takes precedence over the container around it; containers are looked
            // up just when no ingredient was hit.
            if (!selectedCuttable) {
                selectedTablewareContainer = collider->GetComponentInParent<TablewareContainer>();
                selectedFridgeContainer = collider->GetComponentInParent<BaseFridgeContainer>();
            }
        }
    dragDeltaPosition = engine::Vector3(0.0f);
    // Measured from the press, so an earlier touch elsewhere does not count as movement.
    prevDeltaPosition = position;
}

void BaseIngredientsSpawnController::Drag(const engine::Vector3& position) {
    if (!CanSpawnIngredients().Value()) return;
    // Signed steps add up to the distance from the press, not the path length: 30 to the right and
    // 30 back gives 0, which still counts as a click.
    dragDeltaPosition += position - prevDeltaPosition;
    prevDeltaPosition = position;
}

void BaseIngredientsSpawnController::PointerUp(const engine::Vector3& /*position*/) {
    if (!CanSpawnIngredients().Value()) return;
    engine::RaycastHit hit;
    // Only sideways movement cancels a click; vertical movement does not. With a minDelta of 10, a
    // drag of 4 across and 50 up still passes, provided the release hits the same object.
    if (std::abs(dragDeltaPosition.x) < minDelta && CastPointer(hit))
        if (engine::Collider* collider = hit.collider.Get()) {
            Cuttable* cuttable = collider->GetComponentInParent<Cuttable>();
            if (cuttable && cuttable == selectedCuttable.Get()) {
                TryProcessIngredientClick(cuttable);
            } else {
                auto* tableware = collider->GetComponentInParent<TablewareContainer>();
                if (tableware && tableware == selectedTablewareContainer.Get())
                    TryProcessTablewareContainerClick(tableware);
                auto* compartment = collider->GetComponentInParent<BaseFridgeContainer>();
                if (compartment && compartment == selectedFridgeContainer.Get())
                    TryProcessFridgeContainerClick(compartment);
            }
        }
    // PointerDown leaves these untouched when it hits nothing, so an old selection would otherwise
    // carry over to the next press.
    selectedCuttable = nullptr;
    selectedTablewareContainer = nullptr;
    selectedFridgeContainer = nullptr;
}

void BaseIngredientsSpawnController::TryProcessFridgeContainerClick(BaseFridgeContainer* container) {
    Cuttable* ingredient = nullptr;
    engine::Vector3 rotation(0.0f);
    if (container && container->TrySpawnIngredient(_ingredientsParent.Get(), ingredient, rotation) && ingredient)
        StartIngredientSpawnAnimation(ingredient, rotation);
}

void BaseIngredientsSpawnController::TryProcessIngredientClick(Cuttable* ingredient) {
    if (!ingredient) return;
    engine::Transform* parent = ingredient->GetTransform()->GetParent();
    // The search starts at the parent. An ingredient under a compartment is still in the fridge
    // and gets taken out; with no compartment above it, it is already out and goes back.
    BaseFridgeContainer* owner = parent ? parent->GetComponentInParent<BaseFridgeContainer>() : nullptr;
    if (!owner) {
        TryReturnIngredientToFridge(ingredient);
        return;
    }
    // An object the compartment keeps no record of, or one it holds locked, stays where it is.
    const BaseFridgeContainer::CuttableData* data = owner->GetCuttableData(ingredient);
    if (!data || !data->isAvailable) return;
    engine::Vector3 rotation(0.0f);
    owner->ProcessCuttableSpawn(ingredient, _ingredientsParent.Get(), rotation);
    // ProcessCuttableSpawn is virtual, and an override may decline by leaving the ingredient
    // available. In that case there is nothing to animate.
    if (owner->GetCuttableData(ingredient)->isAvailable) return;
    StartIngredientSpawnAnimation(ingredient, rotation);
}

void BaseIngredientsSpawnController::TryProcessTablewareContainerClick(TablewareContainer* /*container*/) {
    const std::vector<Cuttable*> landed = SpawnedIngredients();
    // Last in, first out: whichever tableware was clicked, the latest spawned ingredient goes
    // back.
    if (!landed.empty()) TryReturnIngredientToFridge(landed.back());
}

// Does nothing for an ingredient that is not in the spawned list or that no compartment of the
// fridge claims. The return itself runs over several frames as a coroutine.
void BaseIngredientsSpawnController::TryReturnIngredientToFridge(Cuttable* ingredient) {
    if (!IsSpawned(ingredient)) return;
    IFridge* fridge = _fridge.Get();
    BaseFridgeContainer* owner = fridge ? fridge->FindIngredientContainer(ingredient) : nullptr;
    if (!owner) return;
    StartCoroutine(ReturnIngredientRoutine(ingredient, owner));
}

void BaseIngredientsSpawnController::CallOnIngredientStartSpawn() {
    OnIngredientStartSpawn.Invoke();
    // The event above fires for each ingredient, while the tutorial step is reported once per
    // controller.
    if (_isFirstIngredientSpawned) return;
    _isFirstIngredientSpawned = true;
    PlovixManager::Instance()->TryTrackTutorialStep(1, 4);
}

// Returns the start, one point per entry, then the target. The factor places a point along the
// horizontal line: from x 0 to x 10, a factor of 0.25 gives 2.5. The height is an absolute y, not
// an offset from the start.
std::vector<engine::Vector3> BaseIngredientsSpawnController::GetCurvePoints(const engine::Vector3& start,
                                                                            const std::vector<CurvePointData>& points,
                                                                            const engine::Vector3& target) {
    std::vector<engine::Vector3> curve{start};
    for (const CurvePointData& point : points) {
        const float f = std::clamp(point.positionFactor, 0.0f, 1.0f);
        curve.emplace_back(start.x + (target.x - start.x) * f, point.height, start.z + (target.z - start.z) * f);
    }
    curve.push_back(target);
    return curve;
}

// Null means no animation, which PrepareFlight turns into a duration of 0 and Fly into an
// immediate landing. The pointer refers into the vector, so it must not be kept across a change to
// the list.
const BaseIngredientsSpawnController::IngredientSpawnAnimation* BaseIngredientsSpawnController::DrawSpawnAnimation()
    const {
    if (ingredientSpawnAnimations.empty()) {
        engine::Log::Warning("The ingredient spawner has no spawn animations; the ingredient lands at once");
        return nullptr;
    }
    return &ingredientSpawnAnimations[size_t(engine::Random::Range(0, int(ingredientSpawnAnimations.size())))];
}

void BaseIngredientsSpawnController::CreateIngredientEffect(Cuttable* ingredient, engine::GameObject* effectTemplate) {
    if (!ingredient || !effectTemplate) return;
    auto* pool = OstrelPoolManager::PoolManager::Instance()->GetTemplatePool(effectTemplate->GetName(), {effectTemplate});
    // Placed under the ingredient's parent, not the ingredient itself, so the effect is not scaled
    // along with it.
    engine::GameObject* effect = pool ? pool->Pop(ingredient->GetTransform()->GetParent()) : nullptr;
    if (!effect) return;
    engine::Transform* t = effect->GetTransform();
    // A pooled effect may carry the pose of its last use, so it is reset before being moved to the
    // ingredient's world position.
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
    t->SetPosition(ingredient->GetTransform()->GetPosition());
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

// Captures the start of the flight, so the ingredient must already be under its new parent.
// Positions are in world space, while rotations and scales are local, and the targets passed in
// must match that. The spawn feedback plays here, once per call.
std::shared_ptr<BaseIngredientsSpawnController::FlightPath> BaseIngredientsSpawnController::PrepareFlight(
    Cuttable* ingredient, const engine::Vector3& target, const engine::Quaternion& targetRotation,
    const engine::Vector3& targetScale, const IngredientSpawnAnimation* animation) {
    auto flight = std::make_shared<FlightPath>();
    engine::Transform* t = ingredient->GetTransform();
    flight->start = t->GetPosition();
    flight->target = target;
    flight->startRotation = t->GetLocalRotation();
    flight->targetRotation = targetRotation;
    flight->startScale = t->GetLocalScale();
    flight->targetScale = targetScale;
    flight->previousRotation = t->GetRotation();
    flight->duration = animation ? animation->duration : 0.0f;
    const std::vector<engine::Vector3> points = GetCurvePoints(
        flight->start, animation ? animation->intermediatePointDatas : std::vector<CurvePointData>{}, target);
    // A flight needs its two control points; a shorter list lands on a straight line.
    flight->p1 = points.size() >= 4 ? points[1] : flight->start;
    // Two intermediate points make a list of four, which supplies both control points; further
    // ones are ignored. On the straight line the speed still eases in and out: at k = 0.25 the
    // ingredient has covered 3 x 0.0625 - 2 x 0.015625, about 0.16 of the way.
    flight->p2 = points.size() >= 4 ? points[2] : target;
    ingredientSpawnFeedback.Play();
    return flight;
}

// Takes the reference and the shared flight by value, because a coroutine's parameters have to
// outlive its suspensions.
engine::Routine BaseIngredientsSpawnController::Fly(engine::Ref<Cuttable> ingredient, std::shared_ptr<FlightPath> flight) {
    if (flight->duration <= 0.0f) {
        if (Cuttable* c = ingredient.Get()) {
            engine::Transform* t = c->GetTransform();
            t->SetPosition(flight->target);
            t->SetLocalRotation(flight->targetRotation);
            t->SetLocalScale(flight->targetScale);
        }
        co_return;
    }
    float elapsed = 0.0f;
    while (elapsed < flight->duration) {
        co_await engine::NextFrame{};
        Cuttable* c = ingredient.Get();
        if (!c) co_return;
        engine::Transform* t = c->GetTransform();
        elapsed += engine::Time::DeltaTime();
        // The clamp makes the last step land exactly on the target: with a duration of 0.5, an
        // elapsed time of 0.51 gives 1, not 1.02.
        const float k = std::clamp(elapsed / flight->duration, 0.0f, 1.0f);
        // Stored before the new rotation is set, so that holders of the flight can compare the
        // world rotation before and after the step.
        flight->previousRotation = t->GetRotation();
        t->SetPosition(Bezier::GetPoint(flight->start, flight->p1, flight->p2, flight->target, k));
        t->SetLocalRotation(glm::normalize(glm::slerp(flight->startRotation, flight->targetRotation, k)));
        t->SetLocalScale(glm::mix(flight->startScale, flight->targetScale, k));
    }
}

// The curve is held by pointer over many frames, so it must outlive the routine; the callers below
// pass members of this controller.
engine::Routine BaseIngredientsSpawnController::ScaleOver(engine::Ref<Cuttable> ingredient, engine::Vector3 from,
                                                         engine::Vector3 to, const engine::AnimationCurve* curve,
                                                         float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        Cuttable* c = ingredient.Get();
        if (!c) co_return;
        elapsed += engine::Time::DeltaTime();
        // Both the time and the curve's value are clamped, so a curve peaking at 1.2 is cut to 1
        // and cannot overshoot. The scale ends at the target only if the curve ends at 1.
        const float k = std::clamp(curve->Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f)), 0.0f, 1.0f);
        c->GetTransform()->SetLocalScale(glm::mix(from, to, k));
    }
}

// Shrinks the ingredient where it stands, moves it to its compartment while it has no size, then
// grows it there, so the jump between the two places is not seen.
engine::Routine BaseIngredientsSpawnController::ShrinkAndReturn(engine::Ref<Cuttable> ingredient,
                                                                engine::Ref<BaseFridgeContainer> owner) {
    Cuttable* c = ingredient.Get();
    if (!c) co_return;
    CreateIngredientEffect(c, downscaleIngredientEffectTemplate.Get());
    ingredientReturnFeedback.Play();
    co_await ScaleOver(ingredient, c->GetTransform()->GetLocalScale(), engine::Vector3(0.0f),
                       &downscaleIngredientCurve, downscaleIngredientDuration);
    BaseFridgeContainer* container = owner.Get();
    // Fetched again, because the ingredient or the compartment may have been destroyed during the
    // shrinking.
    c = ingredient.Get();
    if (!container || !c) co_return;
    container->ReturnIngredient(c);
    // Read after ReturnIngredient, which has just restored the recorded scale; before that call it
    // would be the shrunken one. Setting it to zero with no wait in between keeps the full size
    // from flashing up for a frame.
    const engine::Vector3 targetScale = c->GetTransform()->GetLocalScale();
    c->GetTransform()->SetLocalScale(engine::Vector3(0.0f));
    CreateIngredientEffect(c, upscaleIngredientEffectTemplate.Get());
    co_await ScaleOver(ingredient, engine::Vector3(0.0f), targetScale, &upscaleIngredientCurve,
                       upscaleIngredientDuration);
}

}  // namespace kitchen
