#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/util/math.h"

namespace engine {

class Transform;

// A line drawn as a smooth tube through control points that are appended
// and removed at run time. Each point is a transform (it may move, as a
// falling drop does); the tube goes through them in order, a Catmull-Rom
// curve between neighbours, and is rebuilt in the spline's own space, into
// the mesh of its object's MeshFilter, at the end of a frame in which a
// point was added, removed or moved. Fewer than two points draw nothing.
class Spline : public Component {
public:
    // Authored look.
    float radius = 0.05f;
    // Curve steps between two points and corners of the tube's ring.
    int stepsPerSegment = 4;
    int sides = 6;

    void AppendControlPoint(Transform* point);
    // The first occurrence; nothing for a point that is not on the line.
    void RemoveControlPoint(Transform* point);
    // The live points in order (destroyed ones are dropped).
    std::vector<Transform*> ControlPoints() const;
    int ControlPointsCount() const { return static_cast<int>(ControlPoints().size()); }
    // The curve through the points at the spline's resolution, world space.
    std::vector<Vector3> SampledPoints() const;
    // Builds the tube now.
    void Rebuild();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<Vector3> WorldPoints() const;

    // Run-time: a clone starts without points or a mesh of its own.
    struct Run {
        std::vector<Ref<Transform>> points;
        std::vector<Vector3> builtFrom;
        Ref<Mesh> mesh;
        bool dirty = false;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace engine
