/*
 * Cuts an outline into triangles by removing one corner at a time, and measures an outline's
 * signed area. EarClip keeps the remaining outline as a ring of indices in prev and next, so a
 * vertex is unlinked without moving the points. Each round searches the ring for a corner that
 * Cross2 finds convex and empty, and takes the flattest corner if there is none. The last three
 * vertices form the final triangle, so n points give n - 2 triangles.
 */
#include "engine/mesh/polygon.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

namespace {
// Twice the signed area of a, b, c: positive when c lies to the left of the line from a to b.
// (0,0), (1,0), (0,1) gives 1.
float Cross2(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

std::vector<std::array<int, 3>> EarClip(const std::vector<Vector2>& pts) {
    std::vector<std::array<int, 3>> tris;
    const int n = static_cast<int>(pts.size());
    if (n < 3) return tris;
    tris.reserve(size_t(n - 2));
    Vector2 lo = pts[0], hi = pts[0];
    for (const Vector2& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const Vector2 span = hi - lo;
    // The tolerance follows the squared size of the outline, as the cross products do, so a scaled
    // outline is judged alike. A 10 by 10 square gives 200 * 1e-10 = 2e-8.
    const float eps = std::max(span.x * span.x + span.y * span.y, 1e-20f) * 1e-10f;

    std::vector<int> prev(static_cast<size_t>(n)), next(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        prev[size_t(i)] = (i + n - 1) % n;
        next[size_t(i)] = (i + 1) % n;
    }
    std::vector<char> alive(static_cast<size_t>(n), 1);
    // Only vertices that are not convex can lie inside an ear.
    std::vector<int> concave;
    // Gathered once: cutting an ear off a simple polygon only narrows its neighbours' angles, so
    // no convex vertex joins the list later.
    for (int i = 0; i < n; ++i)
        if (Cross2(pts[size_t(prev[size_t(i)])], pts[size_t(i)], pts[size_t(next[size_t(i)])]) <= eps)
            concave.push_back(i);

    auto isEar = [&](int i) {
        const int a = prev[size_t(i)], c = next[size_t(i)];
        const Vector2 &pa = pts[size_t(a)], &pb = pts[size_t(i)], &pc = pts[size_t(c)];
        if (Cross2(pa, pb, pc) <= eps) return false;
        for (int j : concave) {
            if (!alive[size_t(j)] || j == a || j == i || j == c) continue;
            const Vector2& p = pts[size_t(j)];
            // A point that repeats a corner's position would count as on the edge and block the
            // ear, so it is passed over.
            if (p == pa || p == pb || p == pc) continue;
            if (Cross2(pa, pb, p) >= -eps && Cross2(pb, pc, p) >= -eps && Cross2(pc, pa, p) >= -eps) return false;
        }
        return true;
    };
    auto clip = [&](int i) {
        const int a = prev[size_t(i)], c = next[size_t(i)];
        tris.push_back({a, i, c});
        alive[size_t(i)] = 0;
        next[size_t(a)] = c;
        prev[size_t(c)] = a;
    };

    int remaining = n, cur = 0;
    while (remaining > 3) {
        int found = -1;
        for (int k = 0, i = cur; k < remaining; ++k, i = next[size_t(i)])
            if (isEar(i)) {
                found = i;
                break;
            }
        if (found < 0) {
            // Only straight runs (or a polygon that is not simple) are left:
            // clip the flattest corner so the loop still closes.
            float best = -1.0f;
            for (int k = 0, i = cur; k < remaining; ++k, i = next[size_t(i)]) {
                const float area = std::fabs(Cross2(pts[size_t(prev[size_t(i)])], pts[size_t(i)], pts[size_t(next[size_t(i)])]));
                if (found < 0 || area < best) {
                    best = area;
                    found = i;
                }
            }
        }
        cur = next[size_t(found)];
        clip(found);
        --remaining;
    }
    const int a = prev[size_t(cur)], c = next[size_t(cur)];
    tris.push_back({a, cur, c});
    return tris;
}

// Sums in double so that large coordinates lose little to cancellation. The unit square
// counter-clockwise gives 2, and an empty list gives 0.
float SignedArea2(const std::vector<Vector2>& points) {
    double area = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 &a = points[i], &b = points[(i + 1) % points.size()];
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    return float(area);
}

}  // namespace engine
