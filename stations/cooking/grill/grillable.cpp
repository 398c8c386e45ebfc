/*
 * Browns a cooked object by writing its doneness and over-fry to its renderer frame by frame.
 * Awake picks the renderer and the starting doneness, StartGrill then runs Grilling as a
 * coroutine, and each of its steps goes through the virtual SetGrill to Write. GrillablePie
 * overrides the two setters, so the same coroutines colour a whole pie. _currentGrillPower ties
 * the runs together: a stopped grill leaves it where it was, and the next one starts from there.
 */
#include "stations/cooking/grill/grillable.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/game/i_restaurant.h"
#include "core/level/level.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/optimization/ingredients_optimizer.h"

namespace kitchen {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

int Grillable::GrillPowerId() {
    static const int id = engine::Shader::PropertyToID("_GrillPower");
    return id;
}

int Grillable::OverfriedPowerId() {
    static const int id = engine::Shader::PropertyToID("_OverfriedPower");
    return id;
}

void Grillable::Awake() {
    _cachedMeshRenderer = GetComponent<engine::MeshRenderer>();
    _cachedCuttable = GetComponent<Cuttable>();
    if (GameManager* game = GameManager::InstanceIfExist())
        if (IRestaurant* restaurant = game->CurrentRestaurant())
            if (auto* current = restaurant->CurrentLevel()) _cachedLevel = current->Value();
    engine::Material* material = _cachedMeshRenderer ? _cachedMeshRenderer->GetSharedMaterial() : nullptr;
    if (!material || !material->HasProperty(GrillPowerId())) {
        // Nothing to colour: the object stays and never browns.
        engine::Destroy(this);
        return;
    }
    // A material authored at 0.3 makes the piece start there, so its first grill covers only the
    // last 0.7.
    _currentGrillPower = material->GetFloat(GrillPowerId());
}

// Looked up again on each write, so a batch made after Awake is picked up. Without a level, a
// batcher or a cuttable, the object's own renderer is used.
engine::Renderer* Grillable::CurrentRenderer() const {
    auto* level = static_cast<Level*>(_cachedLevel.Get());
    engine::GameObject* batcherObject = level ? level->IngredientsOptimizer() : nullptr;
    auto* batcher = batcherObject ? batcherObject->GetComponent<IngredientsOptimizer>() : nullptr;
    if (batcher && _cachedCuttable) {
        engine::Renderer* combined = nullptr;
        if (batcher->TryGetRenderer(_cachedCuttable->ingredientType, combined) && combined) return combined;
    }
    return _cachedMeshRenderer.Get();
}

void Grillable::Write(engine::Renderer* renderer, int id, float value) {
    if (!renderer) return;
    // Reads the renderer's block back first, so setting one float keeps the others, such as the
    // over-fry when doneness is written. It also matters for the pie, which passes several
    // renderers through this one block.
    renderer->GetPropertyBlock(_materialPropertyBlock);
    _materialPropertyBlock.SetFloat(id, value);
    renderer->SetPropertyBlock(_materialPropertyBlock);
}

void Grillable::SetGrill(float power) {
    _currentGrillPower = power;
    Write(CurrentRenderer(), GrillPowerId(), power);
}

void Grillable::SetOverfried(float power) {
    Write(CurrentRenderer(), OverfriedPowerId(), power);
}

void Grillable::StartGrill(float grillDuration, const engine::AnimationCurve& grillCurve) {
    StopGrill();
    // The start is passed by value, since SetGrill overwrites _currentGrillPower on every step.
    _grillRoutine = StartCoroutine(Grilling(_currentGrillPower, grillDuration, grillCurve));
}

void Grillable::StopGrill() {
    if (_grillRoutine) StopCoroutine(_grillRoutine);
    _grillRoutine = {};
}

// No handle is kept, so StopGrill does not end an over-fry.
void Grillable::PlayOverfried() {
    StartCoroutine(Overfrying(overfriedDuration, overfriedCurve));
}

engine::Routine Grillable::Grilling(float from, float duration, engine::AnimationCurve curve) {
    // The curve runs over the full duration; only the remaining share of it is waited.
    const float remaining = (1.0f - from) * duration;
    float t = 0.0f;
    while (true) {
        t += engine::Time::DeltaTime();
        // With a duration of 0 this is true on the first pass, so the division below is not
        // reached. From 0.4 over 5 seconds it turns true after 3.
        if (t >= remaining) {
            SetGrill(from + (1.0f - from) * Clamp01(curve.Evaluate(1.0f)));
            break;
        }
        SetGrill(from + (1.0f - from) * Clamp01(curve.Evaluate(t / duration)));
        co_await engine::NextFrame{};
    }
    _grillRoutine = {};
}

engine::Routine Grillable::Overfrying(float duration, engine::AnimationCurve curve) {
    float t = 0.0f;
    while (true) {
        t += engine::Time::DeltaTime();
        if (t >= duration) {
            SetOverfried(Clamp01(curve.Evaluate(1.0f)));
            co_return;
        }
        SetOverfried(Clamp01(curve.Evaluate(t / duration)));
        co_await engine::NextFrame{};
    }
}

void GrillablePie::Start() {
    _cachedMeshRenderers.clear();
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>()) _cachedMeshRenderers.emplace_back(r);
}

// Before Start has filled the list this only stores the power, with no renderer to colour.
void GrillablePie::SetGrill(float power) {
    SetCurrentGrillPower(power);
    for (const auto& r : _cachedMeshRenderers) Write(r.Get(), GrillPowerId(), power);
}

void GrillablePie::SetOverfried(float power) {
    for (const auto& r : _cachedMeshRenderers) Write(r.Get(), OverfriedPowerId(), power);
}

}  // namespace kitchen
