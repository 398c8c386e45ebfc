#pragma once

#include <vector>

#include "engine/util/math.h"

namespace kitchen {

// Lines asked for while debugging, each kept for its duration. Nothing draws
// them yet; a debug overlay or a test reads them. Emptied on an engine reset.
class DebugLines {
public:
    struct Line {
        engine::Vector3 from{0.0f};
        engine::Vector3 to{0.0f};
        engine::Color color;
        double until = 0.0;
    };

    static void Draw(const engine::Vector3& from, const engine::Vector3& to, const engine::Color& color,
                     float duration = 0.0f);
    // The lines whose time has not run out.
    static std::vector<Line> Lines();
};

}  // namespace kitchen
