#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/util/math.h"

namespace engine {

// A named picture: a rectangle of a texture (in pixels) with a pivot given
// as a fraction of the rectangle. The texture may be none: interface code
// then knows the sprite by its name only.
class Sprite : public Object {
public:
    Sprite() { SetName("Sprite"); }

    static Sprite* Create(std::string name, Texture2D* texture, const Rect& rect,
                          const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f);
    // The same, owned by the caller (to register it as a loadable asset).
    static std::unique_ptr<Sprite> Make(std::string name, Texture2D* texture, const Rect& rect,
                                        const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f);

    Texture2D* GetTexture() const { return texture_.Get(); }
    const Rect& GetRect() const { return rect_; }
    const Vector2& GetPivot() const { return pivot_; }
    float GetPixelsPerUnit() const { return pixelsPerUnit_; }

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
