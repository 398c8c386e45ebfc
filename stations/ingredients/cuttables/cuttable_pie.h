#pragma once

#include <vector>

#include "stations/ingredients/cuttables/cuttable.h"

namespace kitchen {

// A pie: cutting it also cuts the toppings lying on it (its child
// ingredients). The pie's pieces come at once and keep their renderers as
// cloned; on the next frame each topping is cut by the same plane, its
// pieces (or the topping itself, when the plane misses it) go to the pie
// piece on their side, and the pie is destroyed. The pie counts as cut from
// the first call, so it is never cut twice.
class CuttablePie : public Cuttable {
public:
    bool TryCut(const engine::Vector3& planePosition, const engine::Vector3& planeNormal,
                const engine::Quaternion& planeRotation, const engine::Plane& plane,
                std::vector<Cuttable*>& outCuttables) override;
};

}  // namespace kitchen
