#pragma once

#include <functional>
#include <vector>

#include "core/tableware/tableware_container.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "foundation/spatial/grid_generator.h"
#include "foundation/tweens/mtween_animation.h"
#include "stations/cooking/kinds/waffle_type.h"
#include "stations/cooking/waffle_maker/waffle.h"

namespace kitchen {

class LevelStage;

// The waffle maker of the waffle stage: a random form's iron plates with a
// hidden waffle, the dough surface shown while dough is piped, the lid, and
// the high arc that flies the finished waffle into the next vessel.
class Wafflemaker : public TablewareContainer {
public:
    // One waffle form: its waffle and the lower and upper iron plates.
    struct WaffleInfo {
        WaffleType waffleType = WaffleType::None;
        engine::Ref<Waffle> waffleTemplate;
        engine::Ref<engine::GameObject> bottomFormTemplate;
        engine::Ref<engine::GameObject> topFormTemplate;
    };

    engine::Ref<MTweens::MTweenAnimation> openAnimation;
    engine::Ref<MTweens::MTweenAnimation> closeAnimation;
    engine::Ref<MTweens::MTweenAnimation> showPrepareCloseAnimation;
    engine::Ref<GridGenerator> _gridGenerator;
    engine::Ref<engine::Camera> _renderTextureCamera;
    engine::Ref<engine::ParticleSystem> smashEffect;
    float moveOutPieDuration = 2.0f;
    float moveOutPieHeight = 18.0f;
    float doughRemoveDuration = 1.5f;
    engine::Ref<engine::Transform> bottomFormParent;
    engine::Ref<engine::Transform> topFormParent;
    engine::Ref<engine::Transform> waffleParent;
    std::vector<WaffleInfo> waffleInfos;
    engine::Ref<kitchen::Waffle> waffle;

    MTweens::MTweenAnimation* CloseAnimation() const { return closeAnimation.Get(); }
    MTweens::MTweenAnimation* ShowPrepareCloseAnimation() const { return showPrepareCloseAnimation.Get(); }
    kitchen::Waffle* Waffle() const { return waffle.Get(); }

    // Picks a form at random and builds its plates and its hidden waffle;
    // without forms nothing is built.
    void Initialize();
    void Open(bool immediately, std::function<void()> onFinish);
    void Close(bool immediately, std::function<void()> onFinish);
    void StartInteract();
    void StopInteract();
    // Shows the waffle with the smash effect.
    void PrepareWaffle();
    // Sinks the dough surface flat over doughRemoveDuration, in a routine of the stage.
    void RemoveDough(LevelStage* stage);
    // Flies the waffle into the receiver, then calls back; without a waffle
    // it says so and only calls back.
    void UnloadCookedObjects(ITablewareContainer* tablewareContainer, std::function<void()> onFinishCallback) override;

protected:
    void Awake() override;

private:
    void PlayLid(MTweens::MTweenAnimation* animation, bool immediately, std::function<void()> onFinish);
};

}  // namespace kitchen
