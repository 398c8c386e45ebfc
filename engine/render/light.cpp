/*
 * Keeps one shared list of lights, appended to on enable and pruned on disable, from which
 * AllEnabled hands out plain pointers in the order of enabling.
 */
#include "engine/render/light.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {

namespace {
std::vector<Ref<Light>>& Enabled() {
    static std::vector<Ref<Light>> lights;
    return lights;
}
}  // namespace

void Light::OnEnable() { Enabled().push_back(Ref<Light>(this)); }

void Light::OnDisable() {
    auto& all = Enabled();
    all.erase(std::remove_if(all.begin(), all.end(), [this](const Ref<Light>& l) { return !l || l.Get() == this; }),
              all.end());
}

std::vector<Light*> Light::AllEnabled() {
    auto& all = Enabled();
    // Entries of lights destroyed without being switched off (a reset) go here.
    all.erase(std::remove_if(all.begin(), all.end(), [](const Ref<Light>& l) { return !l; }), all.end());
    std::vector<Light*> out;
    // A light whose destruction is requested is left out of the result but keeps its entry until
    // it is disabled or gone.
    for (const Ref<Light>& l : all)
        if (Light* light = l.Get(); light && !light->IsDestroyRequested()) out.push_back(light);
    return out;
}

}  // namespace engine
