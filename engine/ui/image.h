#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {


// A UI picture: a sprite (or just its colour without one) drawn over the
// rectangle, whole or partly filled.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
    // 1 top. Radial90: the corner 0 bottom-left, 1 top-left, 2 top-right,
    // 3 bottom-right. Radial180: the side 0 bottom, 1 left, 2 top, 3 right.
    // Radial360: the side 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    Sprite* GetSprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite);
    // The sprite's name, or empty without a sprite.
    std::string GetSpriteName() const;

    Type GetType() const { return type_; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin);
    bool GetFillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    // Share of the image shown when Filled; clamped to 0..1.
    float GetFillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Draws the sprite at its own aspect ratio inside the rectangle.
    bool GetPreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);

    // Sizes the rectangle to the sprite's pixel size (at 100 pixels per
    // unit; nothing without a sprite); the anchors close on the lower one.
    void SetNativeSize();

protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices) override;

private:
    Rect DrawingRect() const;
    void AddRadial(std::vector<UIVertex>& vertices, const Rect& r) const;

    Ref<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
