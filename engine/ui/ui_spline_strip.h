#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/spline.h"
#include "engine/ui/graphic.h"

namespace engine {

// Draws a spline's strip on a canvas: the visible range of the path on its
// own object, extruded the spline's radius either side, as one quad per
// step. Its colour is its material's "_TintColor" when the material has
// one, else the graphic's colour. It redraws when the path or its range
// changed.
class UISplineStrip : public Graphic {
public:
    Spline* GetSpline() const;

protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices) override;
    void LateUpdate() override;

private:
    struct Built {
        std::vector<Vector3> points;
        float from = -1.0f, to = -1.0f;
        Built() = default;
        Built(const Built&) {}
        Built& operator=(const Built&) { return *this; }
    } built_;
};

}  // namespace engine
