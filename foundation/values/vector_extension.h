/*
 * Converts between 2D and 3D vectors and adds or subtracts across the two, returning new values.
 * The first argument sets the result's type: a Vector3 keeps its own z, while a Vector2 ignores
 * the other's.
 */
#pragma once

#include "engine/util/math.h"

namespace kitchen {

// Mixing 2D and 3D vectors: the 2D one stands for x and y.
struct VectorExtension {
    VectorExtension() = delete;

    static engine::Vector2 ToVector2(const engine::Vector3& v) { return {v.x, v.y}; }
    // Depth becomes 0, so a trip through ToVector2 and back loses z.
    static engine::Vector3 ToVector3(const engine::Vector2& v) { return {v.x, v.y, 0.0f}; }
    static engine::Vector3 Add(const engine::Vector3& v, const engine::Vector2& w) {
        return {v.x + w.x, v.y + w.y, v.z};
    }
    static engine::Vector2 Add(const engine::Vector2& v, const engine::Vector3& w) {
        return {v.x + w.x, v.y + w.y};
    }
    // For example (5, 5, 2) minus (1, 2) is (4, 3, 2).
    static engine::Vector3 Sub(const engine::Vector3& v, const engine::Vector2& w) {
        return {v.x - w.x, v.y - w.y, v.z};
    }
    static engine::Vector2 Sub(const engine::Vector2& v, const engine::Vector3& w) {
        return {v.x - w.x, v.y - w.y};
    }
    static engine::Vector3 SetY(const engine::Vector3& v, float y) { return {v.x, y, v.z}; }
};

}  // namespace kitchen
