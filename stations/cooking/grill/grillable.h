#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "stations/ingredients/cuttables/cuttable.h"

namespace kitchen {

// The part of a cooked object that browns: it writes its doneness
// ("_GrillPower") and over-fry ("_OverfriedPower"), each 0 to 1, into its
// renderer's property block, never into the shared material. Once pieces of
// an ingredient are batched, a write colours the type's whole batch. An
// object whose material has no doneness, or that has no renderer, drops
// this component when it wakes.
class Grillable : public engine::Component {
public:
    static int GrillPowerId();
    static int OverfriedPowerId();

    float overfriedDuration = 1.0f;
    engine::AnimationCurve overfriedCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    // The doneness written last.
    virtual float CurrentGrillPower() const { return _currentGrillPower; }
    // Browns toward 1 from the current doneness over the rest of the
    // duration; restarts a running grill.
    void StartGrill(float grillDuration, const engine::AnimationCurve& grillCurve);
    // Stops browning; the doneness stays.
    void StopGrill();
    // Plays the over-fry from 0 over this object's own duration and curve;
    // several may run at once.
    void PlayOverfried();
    virtual void SetGrill(float power);
    virtual void SetOverfried(float power);

protected:
    void Awake() override;
    void SetCurrentGrillPower(float power) { _currentGrillPower = power; }
    // Writes one shader float through the renderer's property block.
    void Write(engine::Renderer* renderer, int id, float value);

private:
    engine::Routine Grilling(float from, float duration, engine::AnimationCurve curve);
    engine::Routine Overfrying(float duration, engine::AnimationCurve curve);
    engine::Renderer* CurrentRenderer() const;

    engine::Ref<engine::MeshRenderer> _cachedMeshRenderer;
    engine::MaterialPropertyBlock _materialPropertyBlock;
    float _currentGrillPower = 0.0f;
    engine::RoutineHandle _grillRoutine;
    engine::Ref<engine::Component> _cachedLevel;
    engine::Ref<Cuttable> _cachedCuttable;
};

// A pie's doneness: every mesh renderer of the pie's object and its active
// children is coloured alike.
class GrillablePie : public Grillable {
public:
    void SetGrill(float power) override;
    void SetOverfried(float power) override;

protected:
    void Awake() override {}
    void Start() override;

private:
    std::vector<engine::Ref<engine::MeshRenderer>> _cachedMeshRenderers;
};

}  // namespace kitchen
