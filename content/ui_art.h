#pragma once

#include <string>

#include "engine/util/math.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace kitchen {
class UIAnimatedButtonWrapper;
}

namespace kitchen::MTweens {
class MTweenAnimation;
}

namespace kitchen::content {

// Interface pieces made in code. The window draws a sprite without pixels
// as a shape: a rounded panel, or a disc when its name says circle or dot;
// so a panel, a button or a round icon needs only its sprite and colour.
namespace ui_palette {
inline constexpr engine::Color kPanel{1.0f, 0.97f, 0.9f, 1.0f};
inline constexpr engine::Color kButton{0.35f, 0.78f, 0.35f, 1.0f};
inline constexpr engine::Color kLabel{0.2f, 0.16f, 0.14f, 1.0f};
inline constexpr engine::Color kLabelOnButton{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kBarBack{0.3f, 0.26f, 0.24f, 1.0f};
inline constexpr engine::Color kBarFill{1.0f, 0.72f, 0.2f, 1.0f};
inline constexpr engine::Color kCoin{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr engine::Color kGem{0.55f, 0.4f, 0.95f, 1.0f};
inline constexpr engine::Color kScreen{0.98f, 0.9f, 0.78f, 1.0f};
}  // namespace ui_palette

// Sprites without pixels, drawn as shapes.
engine::Sprite* RoundedPanelSprite();
engine::Sprite* DiscSprite();

// A rectangle under parent, its centre at position from the anchor point
// (a fraction of the parent's rectangle), of size in canvas units.
engine::RectTransform* AddRect(engine::GameObject& parent, const std::string& name, const engine::Vector2& anchor,
                               const engine::Vector2& position, const engine::Vector2& size);
// A rounded panel in colour.
engine::Image* AddPanel(engine::GameObject& parent, const std::string& name, const engine::Vector2& anchor,
                        const engine::Vector2& position, const engine::Vector2& size,
                        const engine::Color& color = ui_palette::kPanel);
// A round icon in colour.
engine::Image* AddDisc(engine::GameObject& parent, const std::string& name, const engine::Vector2& anchor,
                       const engine::Vector2& position, const engine::Vector2& size, const engine::Color& color);
// A label filling parent's rectangle, wrapped and centred; it takes no
// pointer, so a button under it still gets the press.
engine::Text* AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                       const engine::Color& color = ui_palette::kLabel);
// A rounded button with its label.
engine::Button* AddButton(engine::GameObject& parent, const std::string& name, const std::string& text,
                          const engine::Vector2& anchor, const engine::Vector2& position, const engine::Vector2& size,
                          const engine::Color& color = ui_palette::kButton);
// A bar filling from the left over a darker back: the returned image's
// fill amount is the bar's value.
engine::Image* AddBar(engine::GameObject& parent, const std::string& name, const engine::Vector2& anchor,
                      const engine::Vector2& position, const engine::Vector2& size,
                      const engine::Color& color = ui_palette::kBarFill);

// A composite on a new child of owner ("Show" or "Hide") fading group
// from one alpha to another.
MTweens::MTweenAnimation* Fade(engine::GameObject& on, engine::CanvasGroup* group, float from, float to,
                               float seconds);
// A part of an overlay that fades in and out as a whole: a group filling
// parent, hidden at first.
engine::CanvasGroup* Faded(engine::GameObject& parent, const std::string& name);
// Makes button an animated one that grows in from nothing when shown and
// shrinks away when hidden; it starts hidden.
UIAnimatedButtonWrapper* Wrapped(engine::Button* button);

// A composite on a new child of owner scaling target from one size to another.
MTweens::MTweenAnimation* AddScaleAnimation(engine::GameObject& owner, const std::string& name,
                                            engine::RectTransform* target, float from, float to, float seconds);

}  // namespace kitchen::content
