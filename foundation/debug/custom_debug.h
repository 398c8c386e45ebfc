#pragma once

#include <string_view>

namespace kitchen {

// Whether the debug layer runs: always in development builds (those built
// with DEBUG_TARGET defined), otherwise as the remote configuration says.
struct CustomDebug {
    CustomDebug() = delete;

    static constexpr std::string_view DEFINE_DEBUG = "DEBUG_TARGET";
#ifdef DEBUG_TARGET
    static inline bool isDevelopmentBuild = true;
#else
    static inline bool isDevelopmentBuild = false;
#endif

    static bool Enable();
};

}  // namespace kitchen
