#pragma once

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/util/math.h"

namespace engine {

// A UI picture of a whole texture (a render texture as well as a plain
// one), drawn over the rectangle through uvRect; only its colour without one.
class RawImage : public Graphic {
public:
    Texture* GetTexture() const { return texture_.Get(); }
    void SetTexture(Texture* texture);
    // The part of the texture shown, in 0..1 from its bottom-left.
    const Rect& GetUvRect() const { return uvRect_; }
    void SetUvRect(const Rect& rect);

protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices) override;

private:
    Ref<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
