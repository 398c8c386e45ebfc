#pragma once

#include "engine/core/component.h"
#include "engine/util/math.h"

namespace engine {

// Gives the cap of a cut its texture coordinates: the point's place within
// the cap's rectangle on the plane (0..1 on both axes) mapped into rect, so
// a cut face can show its own part of a texture.
class HullUvMapper : public Component {
public:
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    virtual Vector2 Map(const Vector2& placeInCap) const {
        return {rect.x + placeInCap.x * rect.width, rect.y + placeInCap.y * rect.height};
    }
};

// Gives the cap of a cut its vertex colour.
class HullColorMapper : public Component {
public:
    Color color = Color::White;

    virtual Color Map(const Vector3& /*localPoint*/) const { return color; }
};

}  // namespace engine
