#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/util/math.h"
#include "stations/ingredients/cuttables/cuttable.h"

namespace kitchen {

// The plane a ray of a finger stroke found through one ingredient object.
struct StrokeCutInfo {
    engine::Plane plane;
    engine::Ref<Cuttable> cuttable;
};

// One cut of a stroke: its plane and the pieces it made.
struct StrokeCutResult {
    engine::Plane plane;
    std::vector<Cuttable*> pieces;
};

// Samples a screen stroke from start toward end (end itself never) with
// rayCount rays from the camera; each ingredient met is cut once, by the
// plane of the first ray that met it, holding the stroke's direction at the
// near clip and the ray. Refused cuts are left out.
std::vector<StrokeCutInfo> StrokeCutPlanes(const engine::Camera& camera, const engine::Vector3& start,
                                           const engine::Vector3& end, int rayCount);
std::vector<StrokeCutResult> StrokeCut(const engine::Camera& camera, const engine::Vector3& start,
                                       const engine::Vector3& end, int rayCount);

}  // namespace kitchen
