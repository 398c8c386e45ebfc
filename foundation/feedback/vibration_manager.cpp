#include "foundation/feedback/vibration_manager.h"

#include <memory>

#include "engine/audio/handheld.h"
#include "engine/core/engine.h"
#include "engine/core/subsystem.h"

namespace kitchen {
namespace {

// Holds the switch; an engine reset (tests) drops it so that the next use
// reads the preference store that is in place then.
class VibrationSwitch : public engine::Subsystem {
public:
    VibrationSwitch() { engine::Engine::AddSubsystem(this); }
    void OnReset() override { property.reset(); }
    std::unique_ptr<BoolPrefsReactiveProperty> property;
};

VibrationSwitch& Switch() {
    static VibrationSwitch holder;
    return holder;
}

}  // namespace

BoolPrefsReactiveProperty& VibrationManager::IsVibrationEnabled() {
    VibrationSwitch& holder = Switch();
    if (!holder.property)
        holder.property = std::make_unique<BoolPrefsReactiveProperty>("is_vibration_enabled", true);
    return *holder.property;
}

void VibrationManager::PlayTaptic(HapticKind /*kind*/) {
    if (IsVibrationEnabled().Value()) engine::Handheld::Vibrate();
}

}  // namespace kitchen
