/*
 * Answers whether a point lies in a sector and draws random directions and points inside one. Both
 * tests hand the sector's own angle and radii to CommonUtilityGeometry. The draws start from the
 * local forward axis, tilt it by a random angle and then turn the result to face the given
 * direction. A point is the position plus a random distance along such a direction.
 */
#include "foundation/geometry/sector.h"

#include "engine/util/random.h"
#include "foundation/geometry/common_utility_geometry.h"

namespace kitchen {
namespace {
const engine::Vector3 kUp(0.0f, 1.0f, 0.0f);
const engine::Vector3 kForward(0.0f, 0.0f, 1.0f);
}  // namespace

bool Sector::IsPointInside3D(const engine::Vector3& point, const engine::Vector3& position,
                             const engine::Vector3& direction) const {
    return CommonUtilityGeometry::IsPointInsideSector3D(point, position, direction, angle, radius, minRadius);
}

bool Sector::IsPointInside2D(const engine::Vector3& point, const engine::Vector3& position,
                             const engine::Vector3& direction) const {
    return CommonUtilityGeometry::IsPointInsideSector2D(engine::Vector2(point), engine::Vector2(position),
                                                        engine::Vector2(direction), angle, radius, minRadius);
}

engine::Vector3 Sector::GetRandomDirection3D(const engine::Vector3& /*position*/,
                                             const engine::Vector3& direction) const {
    const engine::Quaternion q = engine::math::LookRotation(direction, kUp);
    // The range is twice what is needed and is halved at use: an angle of 90 draws -90 to 90 and
    // tilts by -45 to 45 degrees, which is the full opening.
    const float a = engine::Random::Range(-angle, angle);
    const float r = engine::Random::Range(0.0f, 360.0f);
    const engine::Vector2 c = CommonUtilityGeometry::Normalized(engine::Random::InsideUnitCircle());
    // The roll varies the axis of the tilt. Whichever axis comes out, turning forward by a * 0.5
    // about it moves it by no more than that angle, so the result stays inside the cone.
    const engine::Vector3 axis = engine::math::AngleAxis(r * 0.5f, engine::Vector3(c.x, c.y, 0.0f)) * kUp;
    return (q * engine::math::AngleAxis(a * 0.5f, axis)) * kForward;
}

engine::Vector3 Sector::GetRandomPoint3D(const engine::Vector3& position,
                                         const engine::Vector3& direction) const {
    // Drawn before the direction; swapping the two would give other points for the same generator
    // state. The direction has length 1, so radii 2 and 5 put the point 2 to 5 units from the
    // position.
    const float distance = engine::Random::Range(minRadius, radius);
    return position + distance * GetRandomDirection3D(position, direction);
}

engine::Vector3 Sector::GetRandomDirection2D(const engine::Vector3& /*position*/,
                                             const engine::Vector3& direction,
                                             const engine::Vector3& up) const {
    const engine::Quaternion q = engine::math::LookRotation(direction, up);
    const float a = engine::Random::Range(-angle, angle);
    // The tilt is about local up, before q is applied, so with up at right angles to the direction
    // the result stays in the plane across up.
    return (q * engine::math::AngleAxis(a * 0.5f, kUp)) * kForward;
}

engine::Vector3 Sector::GetRandomPoint2D(const engine::Vector3& position, const engine::Vector3& direction,
                                         const engine::Vector3& up) const {
    const float distance = engine::Random::Range(minRadius, radius);
    return position + distance * GetRandomDirection2D(position, direction, up);
}

}  // namespace kitchen
