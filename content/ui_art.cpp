/*
 * Creates the basic interface pieces that the other builders put together: rectangles, panels,
 * discs, labels, buttons, bars and their tweens. AddRect places a piece, ShapedImage adds a
 * coloured image with a shared sprite, and panels, discs, buttons and bars build on these two. The
 * tween helpers create a composite and return it without playing it, so a caller stores it and
 * decides when it runs.
 */
#include "content/ui_art.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/tweens/mtween_canvas_group.h"
#include "foundation/tweens/mtween_ui_scale.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "engine/ui/canvas_group.h"

namespace kitchen::content {

using engine::GameObject;
using engine::Vector2;

namespace {

// One shared sprite per shape, made again after a reset destroyed it.
engine::Sprite* Shared(engine::Ref<engine::Sprite>& slot, const char* name) {
    // The slot reads null both before first use and after the sprite was destroyed, so one test
    // covers both. The sprite has no texture; its name decides the shape that is drawn.
    if (!slot.Get()) slot = engine::Sprite::Create(name, nullptr, engine::Rect{0.0f, 0.0f, 64.0f, 64.0f});
    return slot.Get();
}

engine::Image* ShapedImage(GameObject& parent, const std::string& name, const Vector2& anchor,
                           const Vector2& position, const Vector2& size, engine::Sprite* sprite,
                           const engine::Color& color) {
    auto* image = AddRect(parent, name, anchor, position, size)->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

}  // namespace

engine::Sprite* RoundedPanelSprite() {
    static engine::Ref<engine::Sprite> sprite;
    return Shared(sprite, "RoundedPanel");
}

// The name "Dot" is what makes this sprite a disc, so renaming it would change the shape.
engine::Sprite* DiscSprite() {
    static engine::Ref<engine::Sprite> sprite;
    return Shared(sprite, "Dot");
}

// Both anchors are the same point, so the size delta is the actual size and does not follow the
// parent's. With anchor (0.5, 1), position (0, -220) and size (760, 150), the top edge lies 145
// below the parent's top.
engine::RectTransform* AddRect(GameObject& parent, const std::string& name, const Vector2& anchor,
                               const Vector2& position, const Vector2& size) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(Vector2(0.5f));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Leaves the image taking the pointer, which AddButton relies on. Callers that use a panel as
// decoration clear raycastTarget themselves.
engine::Image* AddPanel(GameObject& parent, const std::string& name, const Vector2& anchor, const Vector2& position,
                        const Vector2& size, const engine::Color& color) {
    return ShapedImage(parent, name, anchor, position, size, RoundedPanelSprite(), color);
}

engine::Image* AddDisc(GameObject& parent, const std::string& name, const Vector2& anchor, const Vector2& position,
                       const Vector2& size, const engine::Color& color) {
    engine::Image* image = ShapedImage(parent, name, anchor, position, size, DiscSprite(), color);
    image->raycastTarget = false;
    return image;
}

// Zero offsets against anchors at 0 and 1 make the label follow any later change of the parent's
// size.
engine::Text* AddLabel(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                       const engine::Color& color) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetPivot(Vector2(0.5f));
    rect->SetOffsetMin(Vector2(0.0f));
    rect->SetOffsetMax(Vector2(0.0f));
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->raycastTarget = false;
    return label;
}

// The button sits on the panel's own object, whose image receives the press. The text size follows
// the height: a button 150 high gets a font size of 67.5.
engine::Button* AddButton(GameObject& parent, const std::string& name, const std::string& text,
                          const Vector2& anchor, const Vector2& position, const Vector2& size,
                          const engine::Color& color) {
    engine::Image* face = AddPanel(parent, name, anchor, position, size, color);
    GameObject& go = *face->GetGameObject();
    AddLabel(go, "Label", text, size.y * 0.45f, ui_palette::kLabelOnButton);
    return go.AddComponent<engine::Button>();
}

// Returns the fill and not the back, so moving or hiding the whole bar means going through the
// fill's parent. For a size of 400 by 40 the rim is 6, and the fill measures 388 by 28.
engine::Image* AddBar(GameObject& parent, const std::string& name, const Vector2& anchor, const Vector2& position,
                      const Vector2& size, const engine::Color& color) {
    engine::Image* back = AddPanel(parent, name, anchor, position, size, ui_palette::kBarBack);
    back->raycastTarget = false;
    // The fill sits inside the back's rim.
    const float rim = size.y * 0.15f;
    engine::Image* fill = ShapedImage(*back->GetGameObject(), "Fill", Vector2(0.5f), Vector2(0.0f),
                                      size - Vector2(2.0f * rim), RoundedPanelSprite(), color);
    // The fill amount cuts the image only in the Filled type, so the type is set along with the
    // method and the empty start.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    fill->raycastTarget = false;
    return fill;
}

// Sets the tween's values but leaves the target's present scale alone. A target that must start at
// another size needs that set by the caller, as Wrapped does for its button.
MTweens::MTweenAnimation* AddScaleAnimation(GameObject& owner, const std::string& name, engine::RectTransform* target,
                                            float from, float to, float seconds) {
    GameObject* go = GameObject::Create(name, owner.GetTransform());
    auto* animation = go->AddComponent<MTweens::MTweenAnimation>();
    auto* scale = go->AddComponent<MTweens::MTweenUIScale>();
    scale->target = target;
    scale->startScale = engine::Vector3(from);
    scale->endScale = engine::Vector3(to);
    scale->duration = seconds;
    scale->easingMethod = MTweens::EasingMethod::EaseOut;
    scale->easingType = MTweens::EasingType::Cubic;
    animation->tweensInfos.push_back({0.0f, scale});
    animation->RecalculateDuration();
    return animation;
}

// Names the child by direction: a rising alpha gives "Show", a falling or equal one "Hide". Unlike
// the overload that takes a name, it suits one pair of fades per object.
MTweens::MTweenAnimation* Fade(GameObject& on, engine::CanvasGroup* group, float from, float to, float seconds) {
    GameObject* go = GameObject::Create(from < to ? "Show" : "Hide", on.GetTransform());
    auto* fade = go->AddComponent<MTweens::MTweenCanvasGroup>();
    fade->target = group;
    fade->startAlpha = from;
    fade->endAlpha = to;
    fade->duration = seconds;
    auto* animation = go->AddComponent<MTweens::MTweenAnimation>();
    animation->tweensInfos.push_back({0.0f, fade});
    animation->RecalculateDuration();
    return animation;
}

// Hidden here means alpha 0: the object stays active, so a Fade from 0 to 1 on the returned group
// is enough to reveal it.
engine::CanvasGroup* Faded(GameObject& parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetOffsetMin(Vector2(0.0f));
    rect->SetOffsetMax(Vector2(0.0f));
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    return group;
}

// Puts the wrapper, the tween and its composite on the button's own object. Call it once per
// button, since a second call would add all three again.
UIAnimatedButtonWrapper* Wrapped(engine::Button* button) {
    GameObject* go = button->GetGameObject();
    auto* wrapper = go->AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = button;
    auto* grow = go->AddComponent<MTweens::MTweenUIScale>();
    grow->target = engine::GetRectTransform(go);
    grow->startScale = engine::Vector3(0.0f);
    grow->endScale = engine::Vector3(1.0f);
    grow->duration = 0.2f;
    grow->easingMethod = MTweens::EasingMethod::EaseOut;
    auto* show = go->AddComponent<MTweens::MTweenAnimation>();
    show->tweensInfos.push_back({0.0f, grow});
    show->RecalculateDuration();
    wrapper->showTween = show;
    // Matches the tween's start scale, so the button is not seen at full size before its first
    // show.
    go->GetTransform()->SetLocalScale(engine::Vector3(0.0f));
    return wrapper;
}

}  // namespace kitchen::content
