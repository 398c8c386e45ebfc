#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/reactive/disposable.h"
#include "stations/serving/drink/liquid.h"

namespace kitchen {

class DrinkMachineGlass;

// The pour effect of a tap; it starts and stops only when its spawning
// flag changes.
class DrinkMachineSpawner : public engine::Component {
public:
    bool IsSpawning() const { return _spawning; }
    void StartSpawn(DrinkMachineGlass* glass, const Liquid& liquid);
    void StopSpawn(DrinkMachineGlass* glass, const Liquid& liquid);

protected:
    virtual void StartSpawnInternal(DrinkMachineGlass* glass, const Liquid& liquid) = 0;
    virtual void StopSpawnInternal(DrinkMachineGlass* glass, const Liquid& liquid) = 0;

private:
    bool _spawning = false;
};

// A stream of the tap's liquid.
class DrinkMachineLiquidSpawner : public DrinkMachineSpawner {
public:
    engine::Ref<engine::ParticleSystem> effect;

protected:
    // Plays the stream in the liquid's colour.
    void StartSpawnInternal(DrinkMachineGlass* glass, const Liquid& liquid) override;
    void StopSpawnInternal(DrinkMachineGlass* glass, const Liquid& liquid) override;
};

// Ice cubes dropped into the glass one by one, each turned at random.
class DrinkMachineIceCubesSpawner : public DrinkMachineSpawner {
public:
    engine::Ref<engine::GameObject> iceBlockTemplate;
    float spawnDropsDelay = 0.1f;
    engine::Ref<engine::Transform> spawnTransform;

    const std::vector<engine::Ref<engine::GameObject>>& Cubes() const { return run_.cubes; }

protected:
    void StartSpawnInternal(DrinkMachineGlass* glass, const Liquid& liquid) override;
    void StopSpawnInternal(DrinkMachineGlass* glass, const Liquid& liquid) override;

private:
    struct Run {
        engine::DisposableSlot timer;
        std::vector<engine::Ref<engine::GameObject>> cubes;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
