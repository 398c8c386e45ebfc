/*
 * Gates a tap's pour behind one flag and hands the visible work to the derived spawners.
 * StartSpawn and StopSpawn act only when the flag flips, so callers may repeat either one every
 * frame. The liquid spawner plays or stops a particle stream; the ice spawner runs a repeating
 * timer that drops cubes until it is disposed.
 */
#include "stations/serving/drink/drink_machine_spawner.h"

#include "engine/reactive/rx.h"
#include "engine/util/random.h"
#include "stations/serving/drink/drink_machine_glass.h"

namespace kitchen {

void DrinkMachineSpawner::StartSpawn(DrinkMachineGlass* glass, const Liquid& liquid) {
    if (_spawning) return;
    // The flag flips before the hook runs, so it stays set even when the hook finds no effect to
    // play.
    _spawning = true;
    StartSpawnInternal(glass, liquid);
}

void DrinkMachineSpawner::StopSpawn(DrinkMachineGlass* glass, const Liquid& liquid) {
    if (!_spawning) return;
    _spawning = false;
    StopSpawnInternal(glass, liquid);
}

void DrinkMachineLiquidSpawner::StartSpawnInternal(DrinkMachineGlass* /*glass*/, const Liquid& liquid) {
    engine::ParticleSystem* stream = effect.Get();
    if (!stream) return;
    // Alpha is fixed at 1 whatever the liquid's own alpha. The colour goes in before Play so that
    // the first particles already carry it.
    stream->main.startColor = engine::Color(liquid.color.r, liquid.color.g, liquid.color.b, 1.0f);
    stream->Play();
}

void DrinkMachineLiquidSpawner::StopSpawnInternal(DrinkMachineGlass* /*glass*/, const Liquid& /*liquid*/) {
    if (engine::ParticleSystem* stream = effect.Get()) stream->Stop();
}

void DrinkMachineIceCubesSpawner::StartSpawnInternal(DrinkMachineGlass* glass, const Liquid& /*liquid*/) {
    // The glass can be destroyed between ticks, so the timer keeps a Ref and resolves it again on
    // each one.
    engine::Ref<DrinkMachineGlass> into(glass);
    // The first cube falls one delay after the start: at 0.1 s, stopping after 0.35 s leaves about
    // three.
    run_.timer.Set(engine::Rx::Interval(spawnDropsDelay)
                       .Subscribe([this, into](const int64_t&) {
                           DrinkMachineGlass* g = into.Get();
                           engine::GameObject* cube = iceBlockTemplate.Get();
                           if (!g || !cube) return;
                           const engine::Vector3 euler(engine::Random::Value() * 360.0f, engine::Random::Value() * 360.0f,
                                                       engine::Random::Value() * 360.0f);
                           engine::Transform* at = spawnTransform.Get();
                           const engine::Vector3 position = at ? at->GetPosition() : GetTransform()->GetPosition();
                           if (engine::GameObject* made = engine::Instantiate(cube, position, engine::math::Euler(euler),
                                                                             g->GetTransform()))
                               run_.cubes.emplace_back(made);
                       })
                       .AddTo(this));
}

void DrinkMachineIceCubesSpawner::StopSpawnInternal(DrinkMachineGlass* /*glass*/, const Liquid& /*liquid*/) {
    // Only the timer ends; cubes already dropped stay in the glass.
    run_.timer.Dispose();
}

}  // namespace kitchen
