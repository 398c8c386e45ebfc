#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/util/math.h"

namespace engine {

namespace detail {
class TexelMap;
}
class Mesh;
class PaintTexture;

// Makes an object's surface take paint: a ball in the world paints the
// texels of the object's paint textures whose surface points (through the
// mesh's uvs) lie inside it. The mesh is the object's mesh filter's, as it
// is at the time of painting. Off until activated.
class Paintable : public Component {
public:
    bool IsActivated() const { return activated_; }
    void SetActivated(bool activated) { activated_ = activated; }

    // Paints every paint texture of the object that takes paint; the number
    // of texels met (0 when off, without a mesh or with nothing inside the ball).
    int PaintSphere(const Vector3& worldCentre, float worldRadius, const Color& color, float opacity = 1.0f);

private:
    bool activated_ = false;
    std::vector<int> scratch_;
};

}  // namespace engine
