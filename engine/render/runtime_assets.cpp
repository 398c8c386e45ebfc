#include "engine/render/runtime_assets.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/subsystem.h"

namespace engine {
namespace {

class RuntimeAssetStore : public Subsystem {
public:
    RuntimeAssetStore() : Subsystem(-1000) { Engine::AddSubsystem(this); }

    std::vector<std::unique_ptr<Object>> assets;

    uint64_t sweptDeaths = 0;

    void OnFrameStart(const FrameTimes&) override {
        // Whatever died in the last frame's destroy pass is freed now, so a
        // pointer held during that frame stayed valid. Nothing died: nothing to free.
        if (Engine::DeathCount() == sweptDeaths) return;
        sweptDeaths = Engine::DeathCount();
        assets.erase(std::remove_if(assets.begin(), assets.end(),
                                    [](const std::unique_ptr<Object>& a) { return a->LifeToken().expired(); }),
                     assets.end());
    }
    void OnReset() override { assets.clear(); }
};

RuntimeAssetStore& Store() {
    static RuntimeAssetStore store;
    return store;
}

}  // namespace

Object* RuntimeAssets::AdoptObject(std::unique_ptr<Object> asset) {
    Object* raw = asset.get();
    if (raw) Store().assets.push_back(std::move(asset));
    return raw;
}

size_t RuntimeAssets::LiveCount() {
    const auto& a = Store().assets;
    return static_cast<size_t>(std::count_if(a.begin(), a.end(), [](const std::unique_ptr<Object>& o) {
        return !o->LifeToken().expired() && !o->IsDestroyRequested();
    }));
}

}  // namespace engine
