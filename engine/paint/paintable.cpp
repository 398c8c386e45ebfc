/*
 * Paints the texels whose surface points lie inside a world-space ball. PaintSphere carries the
 * ball into mesh space, lets each texture's TexelMap offer the samples near it, tests their true
 * world distance, and passes the distinct texels to PaintTexture.
 */
#include "engine/paint/paintable.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/paint/internal/texel_map.h"
#include "engine/paint/paint_texture.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace engine {

int Paintable::PaintSphere(const Vector3& worldCentre, float worldRadius, const Color& color, float opacity) {
    if (!activated_ || !IsActiveAndEnabled() || worldRadius <= 0.0f) return 0;
    auto* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    if (!mesh) return 0;
    int painted = 0;
    const glm::mat4 toWorld = GetTransform()->LocalToWorldMatrix();
    const glm::mat3 linear(toWorld);
    // A transform flattened along an axis has no inverse, so nothing is painted.
    if (std::abs(glm::determinant(linear)) < 1e-12f) return 0;
    const glm::mat3 inverse = glm::inverse(linear);
    const Vector3 centre = Vector3(glm::inverse(toWorld) * glm::vec4(worldCentre, 1.0f));
    // The ball seen from the mesh is an ellipsoid; its box bounds the search.
    Vector3 extents;
    // The half-size along axis k is the radius times the length of row k of the inverse. At a
    // uniform scale of 2, a radius of 1 gives 0.5.
    for (int k = 0; k < 3; ++k)
        extents[k] = worldRadius * glm::length(Vector3(inverse[0][k], inverse[1][k], inverse[2][k]));
    const float r2 = worldRadius * worldRadius;
    for (PaintTexture* texture : GetGameObject()->GetComponents<PaintTexture>()) {
        if (!texture->TakesPaint()) continue;
        const Texture2D* pixels = texture->GetTexture();
        const std::shared_ptr<const detail::TexelMap> map =
            detail::TexelMapOf(*mesh, pixels->GetWidth(), pixels->GetHeight());
        scratch_.clear();
        map->ForEachNear(centre, extents, [&](const detail::TexelMap::Sample& s) {
            // Taking the offset back to world space keeps the test exact under uneven scale; the
            // box alone would let its corners through.
            const Vector3 d = linear * (s.local - centre);
            if (glm::dot(d, d) <= r2) scratch_.push_back(s.texel);
        });
        if (scratch_.empty()) continue;
        // Overlapping uvs can offer a texel more than once, and each repeat would blend the colour
        // again.
        std::sort(scratch_.begin(), scratch_.end());
        scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());
        texture->PaintTexels(scratch_.data(), static_cast<int>(scratch_.size()), color, opacity);
        painted += static_cast<int>(scratch_.size());
    }
    return painted;
}

}  // namespace engine
