#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/util/math.h"

namespace engine {

class Transform;

// A path through control points that are appended and removed at run time,
// drawn as a smooth tube or as a flat strip. Each point is a transform (it
// may move, as a falling drop does); the path goes through them in order, a
// Catmull-Rom curve between neighbours. The shape is extruded over the
// visible range [clipFrom, clipTo] (fractions of the path's length) and
// rebuilt in the spline's own space, into the mesh of its object's
// MeshFilter, at the end of a frame in which a point was added, removed or
// moved or the range changed. Fewer than two points draw nothing.
class Spline : public Component {
public:
    enum class Shape { Tube, Strip };

    // Authored look: a tube of this radius, or a strip in the spline's own
    // x-y plane this many units either side of the path.
    Shape shape = Shape::Tube;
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
    // The path's length in world units.
    float Length() const;
    // The point at that fraction of the length (clamped to 0..1), world
    // space; the first point's place for a path of one point.
    Vector3 PointAtFraction(float fraction) const;
    // The sampled path cut to [from, to], in the spline's own space.
    std::vector<Vector3> LocalPointsBetween(float from, float to) const;

    // The visible range, fractions of the length.
    float ClipFrom() const { return clipFrom_; }
    float ClipTo() const { return clipTo_; }
    void SetClipRange(float from, float to);
    // Builds the tube now.
    void Rebuild();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<Vector3> WorldPoints() const;
    void BuildTube(const std::vector<Vector3>& centres, Mesh& mesh) const;
    void BuildStrip(const std::vector<Vector3>& centres, Mesh& mesh) const;

    float clipFrom_ = 0.0f;
    float clipTo_ = 1.0f;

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
