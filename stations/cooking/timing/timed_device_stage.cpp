/*
 * Stores a device's starting pose in a marker transform and draws the timing preset a stage will
 * play, turning unusable presets into an empty result with a logged error.
 */
#include "stations/cooking/timing/timed_device_stage.h"

#include "engine/util/log.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen::timed_device_stage {

void RememberHome(const engine::Component* device, engine::Transform* home) {
    if (!device || !home) return;
    home->SetPositionAndRotation(device->GetTransform()->GetPosition(),
                                 device->GetTransform()->GetRotation());
}

std::optional<ReleaseInTimeEventDesc> DrawPreset(const ReleaseInTimeEvents* presets, const std::string& stage,
                                                 const std::string& kind) {
    // The draw comes before the checks, so a preset that is then rejected has still used its turn
    // of the generator.
    const ReleaseInTimeEventDesc desc =
        presets ? ArrayExtention::RandomObject(presets->releaseInTimeEventsPresets)
                : ReleaseInTimeEventDesc{};
    if (!presets || presets->releaseInTimeEventsPresets.empty()) {
        engine::Log::Error(stage + ": no " + kind + " presets; the stage completes unscored");
        return std::nullopt;
    }
    // The duration later divides the timer, so zero or less cannot be played.
    if (desc.generalDuration <= 0.0f) {
        engine::Log::Error(stage + ": the drawn " + kind +
                           " preset has no duration; the stage completes unscored");
        return std::nullopt;
    }
    return desc;
}

}  // namespace kitchen::timed_device_stage
