/*
 * Stores points in a tree of boxes and draws that tree as debug lines. Insert fills a node up to
 * its capacity, splits it once when the next point arrives, and passes that point and later ones
 * down to the children. Points already held stay in their node, so a divided node has points of
 * its own as well as children.
 */
#include "foundation/spatial/octree.h"

#include <sstream>

#include "engine/util/log.h"
#include "foundation/debug/debug_lines.h"

namespace kitchen {

std::string Point::ToString() const {
    std::ostringstream text;
    text << x << "," << y << "," << z;
    return text.str();
}

// Strict comparisons on both sides: with centre 0 and width 4, x = 3.9 is inside while x = 4 and x
// = -4 are not.
bool Cube::Contains(const Point& p) const {
    return centerX - width < p.x && p.x < centerX + width && centerY - height < p.y && p.y < centerY + height &&
           centerZ - depth < p.z && p.z < centerZ + depth;
}

Octree::Octree(const Cube& cubeBoundary, int nodeCapacity) : boundary(cubeBoundary), capacity(nodeCapacity) {}

bool Octree::Insert(const Point& point) {
    if (!boundary.Contains(point)) return false;
    if (static_cast<int>(points.size()) < capacity) {
        points.push_back(point);
        return true;
    }
    if (!divided) Subdivide();
    // Sibling boxes touch but do not overlap, so at most one child can accept the point.
    for (const auto& child : children)
        if (child->Insert(point)) return true;
    engine::Log::Info("Cannot add point: " + point.ToString());
    DebugLines::Draw(engine::Vector3(0.0f), point.Position(), engine::Color(1.0f, 0.92f, 0.016f, 1.0f), 5.0f);
    return false;
}

// Replaces whatever children exist, along with their points, which is why Insert checks divided
// before calling it.
void Octree::Subdivide() {
    // Halved half-extents: a node at x = 0 with width 8 gets children at x = 4 and x = -4 with
    // width 4, which meet at x = 0.
    const float w = boundary.width / 2.0f, h = boundary.height / 2.0f, d = boundary.depth / 2.0f;
    const float x = boundary.centerX, y = boundary.centerY, z = boundary.centerZ;
    // north +y, east +x, back +z.
    const float signs[8][3] = {{1, 1, 1},  {-1, 1, 1},  {1, -1, 1},  {-1, -1, 1},
                               {1, 1, -1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, -1}};
    for (int i = 0; i < 8; ++i)
        children[i] = std::make_unique<Octree>(
            Cube(x + signs[i][0] * w, y + signs[i][1] * h, z + signs[i][2] * d, w, h, d), capacity);
    divided = true;
}

void Octree::DrawDebug(const LineSink& line) const {
    const engine::Vector3 c(boundary.centerX, boundary.centerY, boundary.centerZ);
    const engine::Vector3 e(boundary.width, boundary.height, boundary.depth);
    const engine::Color green(0.0f, 1.0f, 0.0f, 1.0f);
    auto corner = [&](int sx, int sy, int sz) { return c + engine::Vector3(sx * e.x, sy * e.y, sz * e.z); };
    // The two signs give four combinations, and each adds one edge along x, y and z, twelve edges
    // in total.
    for (int a : {-1, 1})
        for (int b : {-1, 1}) {
            line(corner(-1, a, b), corner(1, a, b), green);
            line(corner(a, -1, b), corner(a, 1, b), green);
            line(corner(a, b, -1), corner(a, b, 1), green);
        }
    if (divided)
        for (const auto& child : children) child->DrawDebug(line);
    const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    for (const Point& p : points) {
        const engine::Vector3 at = p.Position();
        for (const engine::Vector3& ray : {engine::Vector3(0, 1, 0), engine::Vector3(0, -1, 0), engine::Vector3(0, 0, 1),
                                           engine::Vector3(0, 0, -1), engine::Vector3(1, 0, 0), engine::Vector3(-1, 0, 0)})
            line(at, at + ray * 0.1f, white);
    }
}

}  // namespace kitchen
