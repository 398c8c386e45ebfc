/*
 * Gives a text or other graphic its own material that masks it by another object's area. Start
 * creates the material and caches the canvas; Update then rewrites the mask's texture, placement
 * and flags each frame, so a moving mask is followed. Without a graphic or a canvas, Update does
 * nothing.
 */
#include "foundation/ui/widgets/masked_sprite.h"

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"

namespace kitchen::CustomMasks {

// A clone takes the settings only. The material and canvas are left out, so its own Start creates
// a material and its OnDestroy does not destroy the source's.
MaskedSprite::MaskedSprite(const MaskedSprite& other)
    : engine::Component(other),
      testMask(other.testMask),
      MaskArea(other.MaskArea),
      CutOff(other.CutOff),
      HardBlend(other.HardBlend),
      FlipAlphaMask(other.FlipAlphaMask),
      DontClipMaskScalingRect(other.DontClipMaskScalingRect) {}

void MaskedSprite::Start() {
    if (!MaskArea) MaskArea = engine::GetRectTransform(GetGameObject());
    // Text is tried first because it is a Graphic too and would otherwise be taken by the branch
    // below, which leaves the parent alone.
    if (engine::Text* text = GetComponent<engine::Text>()) {
        mat = engine::Material::Create(kShaderName);
        text->SetMaterial(mat.Get());
        CacheCanvas(text);
        // The parent carries a UI mask, kept switched off.
        if (engine::GameObject* parent = GetGameObject()->ParentObject()) {
            engine::Mask* parentMask = parent->GetComponent<engine::Mask>();
            if (!parentMask) parentMask = parent->AddComponent<engine::Mask>();
            parentMask->SetEnabled(false);
        }
    } else if (engine::Graphic* graphic = GetComponent<engine::Graphic>()) {
        mat = engine::Material::Create(kShaderName);
        graphic->SetMaterial(mat.Get());
        CacheCanvas(graphic);
    }
}

void MaskedSprite::CacheCanvas(engine::Graphic* graphic) {
    cachedCanvas = graphic->GetCanvas();
    if (engine::Canvas* canvas = cachedCanvas.Get()) cachedCanvasTransform = canvas->GetTransform();
}

void MaskedSprite::Update() {
    if (cachedCanvas) SetMask();
}

void MaskedSprite::OnDestroy() {
    if (mat) engine::Destroy(mat.Get());
}

void MaskedSprite::SetMask() {
    SpriteMask* maskSource = testMask.Get();
    engine::Material* material = mat.Get();
    if (!maskSource || !material) return;
    const engine::Rect r = maskSource->GetCanvasRect();
    // A mask without a canvas or area has no size to scale by; the material
    // keeps its last placement.
    if (r.width == 0.0f || r.height == 0.0f) return;
    // Maps the mask's rect to 0..1 under the usual coordinate * scale + offset rule: with x = -100
    // and width = 200 the scale is 0.005 and the offset 0.5, so -100 gives 0 and 100 gives 1.
    maskScale = engine::Vector2(1.0f / r.width, 1.0f / r.height);
    maskOffset = engine::Vector2(-r.x / r.width, -r.y / r.height);
    engine::Texture2D* texture = nullptr;
    if (engine::Image* image = maskSource->Mask())
        if (engine::Sprite* sprite = image->GetSprite()) texture = sprite->GetTexture();
    material->SetTexture("_AlphaMask", texture);
    material->SetTextureOffset("_AlphaMask", maskOffset);
    material->SetTextureScale("_AlphaMask", maskScale);
    material->SetFloat("_HardBlend", HardBlend ? 1.0f : 0.0f);
    material->SetFloat("_FlipAlphaMask", FlipAlphaMask ? 1.0f : 0.0f);
    material->SetFloat("_NoOuterClip", DontClipMaskScalingRect ? 1.0f : 0.0f);
    material->SetFloat("_CutOff", CutOff);
}

engine::Rect MaskedSprite::GetCanvasRect() {
    engine::Transform* canvas = cachedCanvas ? cachedCanvasTransform.Get() : nullptr;
    engine::RectTransform* area = MaskArea.Get();
    if (!canvas || !area) return engine::Rect{};
    area->GetWorldCorners(worldCorners);
    for (size_t i = 0; i < worldCorners.size(); ++i) canvasCorners[i] = canvas->InverseTransformPoint(worldCorners[i]);
    // Corners 0 and 2 are diagonal opposites: (-100, -50) and (100, 50) give the position (-100,
    // -50) and a size of 200 by 100.
    return engine::Rect{canvasCorners[0].x, canvasCorners[0].y, canvasCorners[2].x - canvasCorners[0].x,
                        canvasCorners[2].y - canvasCorners[0].y};
}

}  // namespace kitchen::CustomMasks
