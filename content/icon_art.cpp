/*
 * Draws small flat icons pixel by pixel and registers them as sprites under fixed paths.
 * RegisterIconArt goes through the colour tables here, the two currencies and the authored
 * ingredients, and hands a path, a colour and an outline to RegisterIcon. That helper skips a path
 * that already loads, so a second run draws nothing and the first icon at a path stays.
 * RegisterIconSprite opens the same route to other code.
 */
#include "content/icon_art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/ingredient_templates.h"
#include "core/recipes/recipe_result_type.h"
#include "world/customers/kinds/customer_reaction_type.h"
#include "engine/core/assets.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace kitchen::content {

namespace {

using engine::Color;

constexpr int kIconSize = 32;

// Alpha is left alone, so the darkened rim stays as opaque as the body.
Color Shade(const Color& c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// A disc with a darker rim and a light spot, on a clear ground; with
// square, a rounded square (the dish icons), so both read apart.
engine::Texture2D* IconTexture(const std::string& name, const Color& color, bool square) {
    engine::Texture2D* texture = engine::Texture2D::Create(kIconSize, kIconSize, name);
    std::vector<Color> pixels(static_cast<size_t>(kIconSize * kIconSize), Color(0, 0, 0, 0));
    // Pixel indices run from 0 to 31, so the middle is 15.5; the radius of 15 leaves the outermost
    // row and column on each side clear.
    const float c = (kIconSize - 1) * 0.5f, r = kIconSize * 0.5f - 1.0f;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const float dx = x - c, dy = y - c;
            // The larger of the two axis distances bounds a square 30 pixels wide, while the root
            // bounds a disc; the rim test below works with either.
            const float d = square ? std::max(std::fabs(dx), std::fabs(dy)) : std::sqrt(dx * dx + dy * dy);
            if (d > r) continue;
            Color p = d > r - 2.5f ? Shade(color, 0.6f) : color;
            // The spot is centred near x 10, y 21 with a radius of 3.3, so it ends well inside the
            // rim, which begins 12.5 from the middle.
            if (std::hypot(dx + r * 0.35f, dy - r * 0.35f) < r * 0.22f) p = Color(1, 1, 1, 1);
            pixels[static_cast<size_t>(y * kIconSize + x)] = p;
        }
    texture->SetPixels(std::move(pixels));
    texture->Apply();
    return texture;
}

void RegisterIcon(const std::string& path, const Color& color, bool square) {
    // Checked before drawing, so a repeated call makes no texture; its colour and outline are then
    // ignored.
    if (engine::Assets::Load(path)) return;
    engine::Texture2D* texture = IconTexture(path, color, square);
    engine::Assets::RegisterAsset(path,
                                  engine::Sprite::Make(path, texture, engine::Rect{0, 0, kIconSize, kIconSize}));
}

}  // namespace

void RegisterIconSprite(const std::string& path, const Color& color, bool square) { RegisterIcon(path, color, square); }

namespace {

struct DishLook {
    RecipeResultType type;
    Color color;
};

// A kind of dish needs a row here to get its icon from RegisterIconArt.
const DishLook kDishes[] = {
    {RecipeResultType::HotDish, {0.85f, 0.45f, 0.2f}}, {RecipeResultType::Drink, {0.3f, 0.6f, 0.95f}},
    {RecipeResultType::Salad, {0.4f, 0.8f, 0.3f}},     {RecipeResultType::Pie, {0.85f, 0.65f, 0.35f}},
    {RecipeResultType::Waffle, {0.95f, 0.8f, 0.4f}},   {RecipeResultType::IceCream, {0.98f, 0.75f, 0.85f}},
    {RecipeResultType::Kebab, {0.7f, 0.35f, 0.25f}},   {RecipeResultType::Chocobox, {0.45f, 0.25f, 0.15f}},
    {RecipeResultType::Popcorn, {1.0f, 0.95f, 0.6f}},
};

// The faces of the day result, from glad to cross.
struct ReactionLook {
    CustomerReactionType type;
    Color color;
};

const ReactionLook kReactions[] = {
    {CustomerReactionType::VeryHappy, {0.3f, 0.8f, 0.3f}},
    {CustomerReactionType::Happy, {0.7f, 0.85f, 0.3f}},
    {CustomerReactionType::Sad, {0.95f, 0.6f, 0.2f}},
    {CustomerReactionType::VerySad, {0.85f, 0.25f, 0.2f}},
};

}  // namespace

std::string ReactionIconPath(CustomerReactionType type) { return "sprites/reactions/" + EnumToString(type); }

void RegisterIconArt() {
    for (const ReactionLook& reaction : kReactions) RegisterIcon(ReactionIconPath(reaction.type), reaction.color, false);
    // The currencies' small, big and box icons the resource table names.
    for (const char* size : {"small", "big", "box"}) {
        RegisterIcon(std::string("sprites/currency/coins_") + size, {1.0f, 0.8f, 0.2f}, false);
        RegisterIcon(std::string("sprites/currency/gems_") + size, {0.55f, 0.4f, 0.95f}, true);
    }
    // Types and colours come from one table, so the grey fallback of IngredientColor is not met
    // here.
    for (IngredientType type : AuthoredIngredientTypes())
        RegisterIcon("sprites/ingredients/" + EnumToString(type), IngredientColor(type), false);
    for (const DishLook& dish : kDishes)
        RegisterIcon("sprites/recipes/" + EnumToString(dish.type), dish.color, true);
}

}  // namespace kitchen::content
