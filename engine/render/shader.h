#pragma once

#include <string>
#include <string_view>

namespace engine {

// Shader property names as stable integer ids. An id stays the same for the
// whole run (game code resolves its names once and keeps the ids), and no
// two names share one.
class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name behind an id; empty for an id never handed out.
    static const std::string& PropertyName(int id);
};

}  // namespace engine
