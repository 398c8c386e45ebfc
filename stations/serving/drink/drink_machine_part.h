#pragma once

#include "core/recipes/stages/drink_recipe_stage.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/reactive/disposable.h"
#include "stations/serving/drink/drink_machine_button.h"
#include "stations/serving/drink/drink_machine_spawner.h"
#include "stations/serving/drink/liquid.h"

namespace kitchen {

class DrinkMachineGlass;

// One tap of the drink machine: its button, its pour effect, where the
// glass stands under it and the liquid the recipe gives it. Pouring starts
// fillDelay after StartWork and raises the glass's liquid along the tap's
// filling curve.
class DrinkMachinePart : public engine::Component {
public:
    using DrinkMachinePartType = kitchen::DrinkMachinePartType;

    // Authored.
    DrinkMachinePartType drinkMachinePartType = DrinkMachinePartType::Left;
    engine::Ref<engine::Transform> glassTransform;
    engine::Ref<kitchen::DrinkMachineButton> drinkMachineButton;
    engine::Ref<DrinkMachineSpawner> drinkMachineSpawner;
    float fillDelay = 0.5f;

    DrinkMachinePartType CurrentPartType() const { return drinkMachinePartType; }
    engine::Transform* GlassTransform() const { return glassTransform.Get(); }
    kitchen::DrinkMachineButton* DrinkMachineButton() const { return drinkMachineButton.Get(); }
    const Liquid& TapLiquid() const { return run_.liquid; }

    // The tap pours the desc's liquid over its duration along its curve.
    void Initialize(const DrinkMachinePartDesc& desc);
    // After fillDelay: the pour effect, then the fill.
    void StartWork(DrinkMachineGlass* glass);
    // Cancels a pending start and stops the effect and the fill.
    void StopWork(DrinkMachineGlass* glass);
    // The fill alone, from nothing poured again.
    void StartFilling(DrinkMachineGlass* glass);
    void StopFilling();

protected:
    // Drops its timer and every listener of its button's events.
    void OnDestroy() override;

private:
    engine::Routine FillRoutine(engine::Ref<DrinkMachineGlass> glass);

    struct Run {
        engine::RoutineHandle fill;
        float fillingDuration = 0.0f;
        engine::AnimationCurve fillingCurve;
        Liquid liquid;
        engine::DisposableSlot delay;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
