#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/math.h"

namespace kitchen {

// A point in the octree.
struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Point() = default;
    Point(float px, float py, float pz) : x(px), y(py), z(pz) {}
    explicit Point(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}

    engine::Vector3 Position() const { return {x, y, z}; }
    // "x,y,z" in default number texts.
    std::string ToString() const;
};

// An axis-aligned box by its centre and half-extents; open, so its faces
// are outside it.
struct Cube {
    float centerX = 0.0f, centerY = 0.0f, centerZ = 0.0f;
    float width = 0.0f, height = 0.0f, depth = 0.0f;

    Cube() = default;
    Cube(float x, float y, float z, float w, float h, float d)
        : centerX(x), centerY(y), centerZ(z), width(w), height(h), depth(d) {}

    bool Contains(const Point& p) const;
};

// A point octree: a node keeps up to capacity points and then hands further
// points to its eight children, made together on the first split.
class Octree {
public:
    // Draws one line; the debug drawing's output.
    using LineSink = std::function<void(const engine::Vector3&, const engine::Vector3&, const engine::Color&)>;

    Octree(const Cube& boundary, int capacity);

    // False for a point outside the box, and, with the log line "Cannot add
    // point: " and a yellow debug line, for one on a dividing plane of a full
    // node, which no child holds.
    bool Insert(const Point& point);
    void Subdivide();
    void DrawDebug(const LineSink& line) const;
    void DrawGizmos(const LineSink& line) const { DrawDebug(line); }
    void DrawHandlers() const {}

    const Cube& Boundary() const { return boundary; }
    const std::vector<Point>& Points() const { return points; }
    bool Divided() const { return divided; }
    // The children in their fixed order: northEastBack, northWestBack,
    // southEastBack, southWestBack, northEastFront, northWestFront,
    // southEastFront, southWestFront; none before the first split.
    const Octree* Child(int index) const { return children[index].get(); }

private:
    Cube boundary;
    int capacity;
    std::vector<Point> points;
    bool divided = false;
    std::array<std::unique_ptr<Octree>, 8> children;
};

}  // namespace kitchen
