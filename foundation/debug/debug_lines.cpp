/*
 * Keeps the lines in one shared list, each stamped with its end time as it is added. Reading
 * purges the ones that have run out and returns a copy of the rest.
 */
#include "foundation/debug/debug_lines.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace kitchen {

namespace {

std::vector<DebugLines::Line>& Store() {
    static std::vector<DebugLines::Line> lines;
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { lines.clear(); });
        return true;
    }();
    (void)hooked;
    return lines;
}

}  // namespace

void DebugLines::Draw(const engine::Vector3& from, const engine::Vector3& to, const engine::Color& color,
                      float duration) {
    Store().push_back({from, to, color, engine::Time::TimeSinceStart() + duration});
}

std::vector<DebugLines::Line> DebugLines::Lines() {
    std::vector<Line>& lines = Store();
    const double now = engine::Time::TimeSinceStart();
    // The comparison is strict, so a line of duration 0 is still returned while the clock shows
    // the time it was drawn.
    std::erase_if(lines, [now](const Line& line) { return line.until < now; });
    return lines;
}

}  // namespace kitchen
