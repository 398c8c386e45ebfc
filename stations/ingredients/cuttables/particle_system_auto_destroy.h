#pragma once

#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "foundation/pools/template_pool.h"

namespace kitchen {

// Put on a pooled effect: once its particle system has died out, the object
// goes back to the pool that made it, or is destroyed when no pool did.
// Without a particle system it does nothing.
class ParticleSystemAutoDestroy : public engine::Component {
protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<OstrelPoolManager::TemplatePoolableObject> poolable;
};

}  // namespace kitchen
