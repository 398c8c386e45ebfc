#pragma once

#include "stations/serving/decorations/base_food_decoration_with_container.h"
#include "stations/serving/decorations/particles_shaker.h"

namespace kitchen {

// The shaker decoration: salt, sprinkles and the like scattered over the
// dish while the finger is down.
class FoodDecorationWithParticles : public BaseFoodDecorationWithContainer {
public:
    // Authored.
    engine::Ref<ParticlesShaker> shakerTemplate;

    ParticlesShaker* Shaker() const { return shaker_.Get(); }

protected:
    BaseFoodDecorationContainer* CreateContainer() override;
    engine::Vector3 PrepareForDecorationStart(TablewareContainer& dish) override;

private:
    engine::Ref<ParticlesShaker> shaker_;
};

}  // namespace kitchen
