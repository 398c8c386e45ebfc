#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The engine's global random generator (xorshift128). Every draw is made from
// integer bits with fixed arithmetic, so a seed gives the same sequence on
// every machine and standard library. The program starts as if InitState(0)
// had been called.
class Random {
public:
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    Random() = delete;

    static void InitState(int seed);

    // Integer in [minInclusive, maxExclusive); equal bounds return the bound.
    // With max < min the range is mirrored: the result lies in (max, min].
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both bounds included; the bounds may be swapped.
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float Value();

    // Uniform point inside (or on) the unit circle / sphere.
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
    // Uniform direction of length 1.
    static glm::vec3 OnUnitSphere();

    static State GetState();
    // An all-zero state would make the generator return 0 forever, so it is
    // refused with a warning and the current state is kept.
    static void SetState(State state);
};

}  // namespace engine
