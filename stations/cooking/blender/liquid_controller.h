#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/util/math.h"
#include "foundation/scene/trigger_handler.h"
#include "foundation/scene/wobble.h"
#include "foundation/values/min_max.h"
#include "stations/ingredients/cuttables/cuttable.h"

namespace engine {
class ParticleSystem;
}

namespace kitchen {

using CuttableEvent = engine::Event<Cuttable*>;

// The liquid inside a vessel: its fill along the vessel's axis, its colour
// and transparency on every renderer of the liquid, the surface transform
// the wobbles follow, and the one pour of its life (started when the rim's
// low point drops below the level, finished when the tilt reaches the
// unloaded angle). While active it mixes its colour from the ingredient
// objects that enter its trigger, weighted by volume times liquid weight,
// and eases the shown colour toward the mix every frame. A passive liquid
// shows what SetColor and SetTransparency last wrote.
class LiquidController : public engine::Component {
public:
    struct LiquidColorInfo {
        float volume = 0.0f;
        engine::Color color;
        float transparency = 0.0f;
        float weight = 0.0f;
    };

    static int TintColorID();
    static int TransparencyID();

    engine::Event<> onUnloadStart;
    engine::Event<> onUnloadFinish;
    engine::Ref<engine::ParticleSystem> loadingLiquidEffect;
    CuttableEvent onTriggerEnter;
    engine::Ref<engine::ParticleSystem> liquidFlowEffect;
    engine::Color defaultColor = engine::Color::White;
    float changeColorDamping = 6.0f;
    float defaultTransparency = 0.0f;
    float changeTransparencyDamping = 6.0f;
    std::vector<engine::Ref<Wobble>> wobbles;
    float fillAmount = 0.0f;
    MinMaxFloat maxFillAmount;
    engine::Ref<TriggerHandler> liquidTriggerHandler;
    float cylinderHeight = 0.0f;
    float cylinderRadius = 0.0f;
    engine::Ref<engine::Transform> cylinderTransform;
    float unloadedAngle = 87.0f;
    engine::Ref<engine::Transform> rotateTransform;

    float UnloadedAngle() const { return unloadedAngle; }
    float CylinderHeight() const { return cylinderHeight; }
    float FillAmount() const { return state_.currentFillAmount; }
    const MinMaxFloat& MaxFillAmount() const { return maxFillAmount; }
    // The objects inside the liquid now (a destroyed one has left it).
    const std::vector<engine::Ref<Cuttable>>& Cuttables() const { return state_.cuttables; }
    engine::Event<>& OnUnloadStart() { return onUnloadStart; }
    engine::Event<>& OnUnloadFinish() { return onUnloadFinish; }
    CuttableEvent& OnTriggerEnter() { return onTriggerEnter; }
    // The mix the shown colour and transparency ease toward.
    const engine::Color& LiquidColor() const { return state_.newColor; }
    float LiquidTransparency() const { return state_.newTransparency; }
    float RotateAngle() const { return state_.rotateAngle; }
    engine::ParticleSystem* LoadingLiquidEffect() const { return loadingLiquidEffect.Get(); }
    // What SetColor and SetTransparency last wrote.
    const engine::Color& Color() const { return state_.color; }
    float Transparency() const { return state_.transparency; }
    bool IsActive() const { return state_.isActive; }
    bool IsUnloadingStart() const { return state_.isUnloadingStart; }
    bool IsUnloadingFinishing() const { return state_.isUnloadingFinishing; }

    void Activate();
    void Deactivate();
    // Clamped to the fill range; every wobble takes the new fill.
    void SetFillAmount(float newFillAmount);
    // Applies the authored fill.
    void OnFillChange() { SetFillAmount(fillAmount); }
    void SetColor(const engine::Color& color);
    void SetTransparency(float transparency);
    // Tints every renderer of the particle system and its children with the
    // colour (alpha 1) and sets their transparency.
    void SetParticleColor(engine::ParticleSystem* particles, const engine::Color& color, float transparency);
    void PlayLoadingEffect();
    void StopLoadingEffect();
    // The mean of the entries' colours and transparencies weighted by volume
    // times weight; the last mix while that total is 0 or less.
    engine::Color CalculateResultColor() const;
    float CalculateResultTransparency() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnEnter(engine::Collider* other);
    void OnExit(engine::Collider* other);
    // The ingredient object behind a collider with a moving body, or none.
    static Cuttable* EnteringCuttable(engine::Collider* other);
    bool Holds(const Cuttable* cuttable) const;
    void Smooth(float deltaTime);
    void PlaceSurface();

    // Run-time state: a clone starts it afresh.
    struct State {
        engine::MaterialPropertyBlock currentMaterialPropertyBlock;
        engine::MaterialPropertyBlock materialPropertyBlock;
        std::vector<engine::Ref<Cuttable>> cuttables;
        std::vector<engine::Ref<engine::Renderer>> cachedRenderers;
        float currentFillAmount = 0.0f;
        float currentTransparency = 0.0f;
        engine::Color currentColor{0.0f, 0.0f, 0.0f, 0.0f};
        float newTransparency = 0.0f;
        engine::Color newColor{0.0f, 0.0f, 0.0f, 0.0f};
        bool isActive = false;
        float ingredientsVolume = 0.0f;
        float rotateAngle = 0.0f;
        std::vector<LiquidColorInfo> liquidColorInfos;
        engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
        float transparency = 0.0f;
        bool isUnloadingStart = false;
        bool isUnloadingFinishing = false;
        engine::ListenerId created, destroyed, enter, exit;

        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
    };
    State state_;
};

// A vessel that holds a liquid.
class ILiquidContainer {
public:
    virtual ~ILiquidContainer() = default;
    virtual kitchen::LiquidController* LiquidController() const = 0;
};

}  // namespace kitchen
