/*
 * Both checks walk the triangle list three indices at a time, ignoring an incomplete last triple.
 * The volume is independent of the origin only for a mesh that passes the closed check.
 */
#include "tests/support/mesh_checks.h"

#include <map>
#include <tuple>

#include <glm/geometric.hpp>

namespace kitchen::testing {

namespace {
using PositionKey = std::tuple<float, float, float>;
// Adding 0.0f turns -0 into +0; vertices weld on exact equality, without tolerance.
PositionKey Key(const engine::Vector3& p) { return {p.x + 0.0f, p.y + 0.0f, p.z + 0.0f}; }
}  // namespace

double SignedVolume(const engine::Mesh& mesh) {
    const auto& v = mesh.GetVertices();
    const auto t = mesh.GetTriangles();
    double volume = 0.0;
    // Signed tetrahedron from the origin: corners (1,0,0), (0,1,0), (0,0,1) add 1/6, and swapping
    // two of them adds -1/6.
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        volume += glm::dot(v[size_t(t[i])], glm::cross(v[size_t(t[i + 1])], v[size_t(t[i + 2])])) / 6.0;
    return volume;
}

::testing::AssertionResult ClosedAndOriented(const engine::Mesh& mesh) {
    const auto& v = mesh.GetVertices();
    const auto t = mesh.GetTriangles();
    std::map<std::pair<PositionKey, PositionKey>, int> directed;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            const PositionKey a = Key(v[size_t(t[i + size_t(k)])]);
            const PositionKey b = Key(v[size_t(t[i + size_t((k + 1) % 3)])]);
            if (a == b) return ::testing::AssertionFailure() << "edge of zero length";
            ++directed[{a, b}];
        }
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        const int reverse = back == directed.end() ? 0 : back->second;
        // A hole's border edge counts 1 and 0; a neighbour wound the wrong way gives 2 and 0. A
        // mesh without triangles passes.
        if (count != 1 || reverse != 1)
            return ::testing::AssertionFailure() << "an edge is used " << count << " times one way and " << reverse
                                                 << " the other";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kitchen::testing
