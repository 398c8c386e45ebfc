/*
 * Make fills in a sprite that the caller owns; Create passes the same result to RuntimeAssets and
 * returns a plain pointer that the caller must not delete.
 */
#include "engine/render/sprite.h"

#include <memory>
#include <utility>

#include "engine/render/runtime_assets.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Make(std::string name, Texture2D* texture, const Rect& rect, const Vector2& pivot,
                                     float pixelsPerUnit) {
    auto s = std::make_unique<Sprite>();
    s->SetName(std::move(name));
    s->texture_ = Ref<Texture2D>(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    // Zero, negative and NaN scales fall back to 100, so the stored value is always positive.
    s->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return s;
}

Sprite* Sprite::Create(std::string name, Texture2D* texture, const Rect& rect, const Vector2& pivot,
                       float pixelsPerUnit) {
    return RuntimeAssets::Adopt(Make(std::move(name), texture, rect, pivot, pixelsPerUnit));
}

}  // namespace engine
