#include "engine/util/random.h"

#include <cmath>

#include "engine/util/log.h"

namespace engine {
namespace {

constexpr Random::State Seeded(int seed) {
    // Classic integer initialiser: never yields an all-zero state.
    Random::State s;
    s.s0 = static_cast<std::uint32_t>(seed);
    s.s1 = 1812433253u * (s.s0 ^ (s.s0 >> 30)) + 1u;
    s.s2 = 1812433253u * (s.s1 ^ (s.s1 >> 30)) + 2u;
    s.s3 = 1812433253u * (s.s2 ^ (s.s2 >> 30)) + 3u;
    return s;
}

constinit Random::State g_state = Seeded(0);

std::uint32_t Next() {
    std::uint32_t t = g_state.s0 ^ (g_state.s0 << 11);
    g_state.s0 = g_state.s1;
    g_state.s1 = g_state.s2;
    g_state.s2 = g_state.s3;
    g_state.s3 = g_state.s3 ^ (g_state.s3 >> 19) ^ t ^ (t >> 8);
    return g_state.s3;
}

// k / 2^23 with k in [0, 2^23], so both 0 and 1 can come out and the value
// (and 1 - value) is exact in a float.
float NextUnit() {
    auto k = (static_cast<std::uint64_t>(Next()) * ((1u << 23) + 1u)) >> 32;
    return static_cast<float>(k) * (1.0f / 8388608.0f);
}

// Both products are exact in double, so the sum has a single rounding whether
// or not the compiler fuses it: the result is the same on every machine, and
// it never leaves [min, max].
float Mix(float a, float b, float t) {
    double dt = t;
    return static_cast<float>(static_cast<double>(a) * (1.0 - dt) + static_cast<double>(b) * dt);
}

double SqrLength(float x, float y, float z) {
    return static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z;
}

}  // namespace

void Random::InitState(int seed) { g_state = Seeded(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    std::int64_t lo = minInclusive, hi = maxExclusive;
    auto span = static_cast<std::uint64_t>(hi > lo ? hi - lo : lo - hi);
    auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32);
    return static_cast<int>(hi > lo ? lo + offset : lo - offset);
}

float Random::Range(float min, float max) { return Mix(min, max, NextUnit()); }

float Random::Value() { return NextUnit(); }

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        float x = Mix(-1.0f, 1.0f, NextUnit());
        float y = Mix(-1.0f, 1.0f, NextUnit());
        if (SqrLength(x, y, 0.0f) <= 1.0) return {x, y};
    }
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        float x = Mix(-1.0f, 1.0f, NextUnit());
        float y = Mix(-1.0f, 1.0f, NextUnit());
        float z = Mix(-1.0f, 1.0f, NextUnit());
        if (SqrLength(x, y, z) <= 1.0) return {x, y, z};
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        float x = Mix(-1.0f, 1.0f, NextUnit());
        float y = Mix(-1.0f, 1.0f, NextUnit());
        float z = Mix(-1.0f, 1.0f, NextUnit());
        double sq = SqrLength(x, y, z);
        // Points too near the centre would give a poorly defined direction.
        if (sq > 1.0 || sq < 1e-4) continue;
        double len = std::sqrt(sq);  // correctly rounded everywhere
        return {static_cast<float>(x / len), static_cast<float>(y / len), static_cast<float>(z / len)};
    }
}

Random::State Random::GetState() { return g_state; }

void Random::SetState(State state) {
    if (state == State{}) {
        Log::Warning("Random state of all zeros is invalid; keeping the current state");
        return;
    }
    g_state = state;
}

}  // namespace engine
