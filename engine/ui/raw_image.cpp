/*
 * Draws one quad over the rectangle, with uvRect_ as its texture coordinates, and marks the
 * vertices dirty when the texture or uvRect_ is set.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::SetTexture(Texture* texture) {
    // Setting the same texture again asks for no rebuild.
    if (texture == texture_.Get()) return;
    texture_ = texture;
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& rect) {
    uvRect_ = rect;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    const RectTransform* rt = GetRectTransform();
    const Rect r = rt ? rt->GetRect() : Rect{};
    AddQuad(vertices, Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMax()), Vector2(uvRect_.x, uvRect_.y),
            Vector2(uvRect_.x + uvRect_.width, uvRect_.y + uvRect_.height));
}

}  // namespace engine
