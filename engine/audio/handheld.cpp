/*
 * Appends the current frame number to one shared list per vibration; the count is that list's
 * size, and the reset hook empties it.
 */
#include "engine/audio/handheld.h"

#include "engine/core/internal/reset_hook.h"
#include "engine/core/time.h"

namespace engine {
namespace {
std::vector<std::int64_t> g_frames;
detail::ResetHook g_reset([] { g_frames.clear(); });
}  // namespace

void Handheld::Vibrate() { g_frames.push_back(Time::FrameCount()); }
int Handheld::VibrateCount() { return static_cast<int>(g_frames.size()); }
const std::vector<std::int64_t>& Handheld::VibrateFrames() { return g_frames; }

}  // namespace engine
