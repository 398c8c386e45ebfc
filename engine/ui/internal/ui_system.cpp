#include "engine/ui/internal/ui_system.h"

#include "engine/core/engine.h"
#include "engine/core/subsystem.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine::detail {
namespace {

// Right after the input (-1000), before everything that reads the pointer.
constexpr int kUIOrder = -900;

class UISystem final : public Subsystem {
public:
    UISystem() : Subsystem(kUIOrder) {}

    void OnFrameStart(const FrameTimes&) override {
        for (Canvas* c : RegistryLive(registry.canvases)) c->UpdatePlacement();
        if (EventSystem* es = EventSystem::Current()) es->Process();
    }

    void OnEndOfFrame(const FrameTimes&) override { Canvas::ForceUpdateCanvases(); }

    void OnReset() override { registry = UIRegistry{}; }

    UIRegistry registry;
};

}  // namespace

UIRegistry& UI() {
    // Registered on first use and never destroyed.
    static UISystem* system = [] {
        auto* s = new UISystem();
        Engine::AddSubsystem(s);
        return s;
    }();
    return system->registry;
}

}  // namespace engine::detail
