/*
 * Turns a screen stroke into cuts in two passes: StrokeCutPlanes casts rays and notes one plane
 * per ingredient met, then StrokeCut applies those planes through TryCut. The planes are all fixed
 * before the first cut, so pieces made by one cut are not hit by later rays of the same call.
 * Nothing is kept between calls.
 */
#include "stations/ingredients/swipe/stroke_cut.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"

namespace kitchen {

using engine::Vector3;

std::vector<StrokeCutInfo> StrokeCutPlanes(const engine::Camera& camera, const Vector3& start, const Vector3& end,
                                           int rayCount) {
    const float near = camera.nearClipPlane;
    const Vector3 worldStart = camera.ScreenToWorldPoint(Vector3(start.x, start.y, near));
    const Vector3 worldEnd = camera.ScreenToWorldPoint(Vector3(end.x, end.y, near));
    const Vector3 direction = worldEnd - worldStart;
    std::vector<StrokeCutInfo> records;
    for (int i = 0; i < rayCount; ++i) {
        // With a rayCount of 5, t takes 0, 0.2, 0.4, 0.6 and 0.8. A count of zero or less never
        // enters the loop, so it cannot divide by zero.
        const float t = engine::math::Clamp01(static_cast<float>(i) / static_cast<float>(rayCount));
        const engine::Ray ray = camera.ScreenPointToRay(start + (end - start) * t);
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(ray, hit)) continue;
        engine::Collider* collider = hit.collider.Get();
        Cuttable* cuttable = collider ? collider->GetComponent<Cuttable>() : nullptr;
        if (!cuttable) continue;
        // Only the first ray that met an ingredient cuts it.
        if (std::any_of(records.begin(), records.end(), [cuttable](const auto& r) { return r.cuttable.Get() == cuttable; }))
            continue;
        // The cross product is perpendicular to both stroke and ray, so the plane holds both
        // directions. A near-zero product is not divided by its length.
        Vector3 normal = glm::cross(direction, ray.direction);
        const float length = glm::length(normal);
        normal = length < 1e-5f ? Vector3(0.0f) : normal / length;
        records.push_back({engine::Plane(normal, hit.point), cuttable});
    }
    return records;
}

std::vector<StrokeCutResult> StrokeCut(const engine::Camera& camera, const Vector3& start, const Vector3& end,
                                       int rayCount) {
    std::vector<StrokeCutResult> cuts;
    for (const StrokeCutInfo& record : StrokeCutPlanes(camera, start, end, rayCount)) {
        Cuttable* cuttable = record.cuttable.Get();
        // Earlier cuts have run by now, so an object that is gone is passed over.
        if (!cuttable) continue;
        std::vector<Cuttable*> pieces;
        if (cuttable->TryCut(Vector3(0.0f), Vector3(1.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), record.plane,
                             pieces))
            cuts.push_back({record.plane, pieces});
    }
    return cuts;
}

}  // namespace kitchen
