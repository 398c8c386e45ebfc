/*
 * Runs one tap's pour as a chain: a delay, then the spawner's effect together with a coroutine
 * that feeds the glass frame by frame. StopWork undoes the chain at whatever point it has reached.
 * The liquid, duration and curve come from Initialize, which has to run before the first pour for
 * the recipe's values to apply.
 */
#include "stations/serving/drink/drink_machine_part.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "stations/serving/drink/drink_machine_glass.h"

namespace kitchen {

void DrinkMachinePart::OnDestroy() {
    // The timer's callback uses this tap, so a pending start is dropped with it.
    run_.delay.Dispose();
    if (kitchen::DrinkMachineButton* button = drinkMachineButton.Get()) {
        button->OnPressEvent().RemoveAllListeners();
        button->OnWringOutEvent().RemoveAllListeners();
    }
}

void DrinkMachinePart::Initialize(const DrinkMachinePartDesc& desc) {
    // The tap's type serves as the liquid's id, so repeated pours from this tap are merged into
    // one entry in the glass.
    run_.liquid = Liquid{static_cast<int>(drinkMachinePartType), desc.color, desc.transparency};
    run_.fillingDuration = desc.fillingDuration;
    run_.fillingCurve = desc.fillingCurve;
}

void DrinkMachinePart::StartWork(DrinkMachineGlass* glass) {
    engine::Ref<DrinkMachineGlass> into(glass);
    run_.delay.Set(engine::Rx::Timer(fillDelay)
                       .Subscribe([this, into] {
                           // The glass may have been destroyed during the delay; then neither the
                           // effect nor the fill starts.
                           DrinkMachineGlass* g = into.Get();
                           if (!g) return;
                           if (DrinkMachineSpawner* spawner = drinkMachineSpawner.Get(); spawner && !spawner->IsSpawning())
                               spawner->StartSpawn(g, run_.liquid);
                           StartFilling(g);
                       })
                       .AddTo(this));
}

void DrinkMachinePart::StopWork(DrinkMachineGlass* glass) {
    // The delay goes first, so a start still waiting cannot begin after the stop. With the default
    // delay of 0.5, a tap let go after 0.3 seconds has poured nothing.
    run_.delay.Dispose();
    if (DrinkMachineSpawner* spawner = drinkMachineSpawner.Get(); spawner && spawner->IsSpawning())
        spawner->StopSpawn(glass, run_.liquid);
    StopFilling();
}

void DrinkMachinePart::StartFilling(DrinkMachineGlass* glass) {
    // Ends a fill that is still running; two routines at once would both add to the glass.
    StopFilling();
    run_.fill = StartCoroutine(FillRoutine(engine::Ref<DrinkMachineGlass>(glass)));
}

void DrinkMachinePart::StopFilling() {
    StopCoroutine(run_.fill);
    run_.fill = {};
}

// Pours the growth of the curve since the last step, not its value. The Ref is taken by value
// because the coroutine outlives the call that starts it.
engine::Routine DrinkMachinePart::FillRoutine(engine::Ref<DrinkMachineGlass> glass) {
    float poured = 0.0f;
    float timer = 0.0f;
    auto step = [&](float t) {
        const float c = std::clamp(run_.fillingCurve.Evaluate(t), 0.0f, 1.0f);
        // Curve values of 0.2 and then 0.5 add 0.2 and then 0.3, so the amounts sum to the last
        // value reached. A new fill counts from 0 again and comes on top of what is already in the
        // glass.
        if (DrinkMachineGlass* g = glass.Get()) g->AddFill(c - poured, run_.liquid);
        poured = c;
    };
    for (;;) {
        timer += engine::Time::DeltaTime();
        // Tested before the division, so a duration of 0 goes straight to the final step. With a
        // duration of 2 and frames of 0.5, the steps are 0.25, 0.5 and 0.75.
        if (timer >= run_.fillingDuration) break;
        step(timer / run_.fillingDuration);
        co_await engine::NextFrame{};
    }
    // Pours what is left up to the curve's end value, whatever the frame times were.
    step(1.0f);
}

}  // namespace kitchen
