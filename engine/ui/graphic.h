#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/ui_vertex.h"
#include "engine/util/math.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of everything a canvas draws (images, texts): a colour, an optional
// material, whether the pointer can hit it, and the mesh it draws, built
// from its rectangle and then changed by the IMeshModifier components on its
// object. Sits on an object with a RectTransform (one is added on wake when
// the object has a plain Transform).
class Graphic : public Component {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color);
    // The material the graphic is drawn with; none for the default one.
    Material* GetMaterial() const { return material_.Get(); }
    void SetMaterial(Material* material);

    // Whether the pointer can hit this graphic.
    bool raycastTarget = true;

    RectTransform* GetRectTransform() const;
    // The nearest canvas among the object and its parents.
    Canvas* GetCanvas() const;

    // The colour's alpha times the combined alpha of the canvas groups above.
    float GetCombinedAlpha() const;

    // The mesh, rebuilt first when something changed (its rectangle
    // included).
    const std::vector<UIVertex>& GetVertices();
    // Builds the mesh now and runs the modifiers.
    void Rebuild();
    // The mesh is rebuilt before it is next read (at the latest at the end
    // of the frame).
    void SetVerticesDirty() { dirty_ = true; }
    bool IsDirty() const;

    // Whether the pointer at screenPoint may hit this graphic beyond its own
    // rectangle: no canvas group above blocks it and every mask above
    // contains the point.
    virtual bool Raycast(const Vector2& screenPoint, Camera* eventCamera) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Fills the mesh; the base makes one quad of the rectangle in the colour.
    virtual void OnPopulateMesh(std::vector<UIVertex>& vertices);
    // One quad from two opposite corners (local space) and their uvs.
    void AddQuad(std::vector<UIVertex>& vertices, const Vector2& min, const Vector2& max, const Vector2& uvMin,
                 const Vector2& uvMax) const;

private:
    Color color_ = Color::White;
    Ref<Material> material_;
    std::vector<UIVertex> vertices_;
    Rect builtRect_;
    bool dirty_ = true;
};

}  // namespace engine
