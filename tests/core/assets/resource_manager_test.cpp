/*
 * Checks how ResourceManager searches its authored tables and builds ingredients from templates.
 * Each test fills the public tables by hand or through FromJson and then asks through the TryGet
 * methods or CreateIngredient. Where a key occurs twice, the first entry wins. A miss is not
 * treated alike everywhere: the sprite lookups set their result to null, while the hub and fridge
 * lookups leave the caller's record as it was.
 */
#include "core/assets/resource_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/util/log.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using Kind = FridgeContainerKind;

class ResourceManagerTest : public testing::EngineTest {
protected:
    // The sprite is handed over to Assets, so a test that needs the pointer loads it again by its
    // path. It is named after that path.
    static void RegisterSprite(const std::string& path) {
        auto sprite = std::make_unique<engine::Sprite>();
        sprite->SetName(path);
        engine::Assets::RegisterAsset(path, std::move(sprite));
    }
    // Registers a function that dresses a given root object. The type is what the manager searches
    // by, and the name tells a test which template a clone came from. Both are captured by value,
    // since the function may run after this call has returned.
    static void RegisterIngredient(const std::string& path, IngredientType type, const std::string& name) {
        engine::Assets::RegisterTemplate(path, [type, name](engine::GameObject& root) {
            root.SetName(name);
            root.AddComponent<Cuttable>()->ingredientType = type;
        });
    }
    // Fills in nothing but the path, which is all these tests need to reach a registered template.
    static ResourceManager::IngredientTemplateLink Link(const std::string& path) {
        ResourceManager::IngredientTemplateLink link;
        link.path = path;
        return link;
    }
};

TEST_F(ResourceManagerTest, SpriteLookupsTakeTheFirstEntryAndOnlyIngredientsCountAnEmptySprite) {
    RegisterSprite("sprites/a");
    RegisterSprite("sprites/b");
    ResourceManager resources;
    // The tables mix a type listed twice, an entry with no sprite path and a path that was never
    // registered. Types left out altogether, such as Kiwi, serve as the cases without an entry.
    resources.ingredientsSprites = {{IngredientType::Tomato, "sprites/a"},
                                    {IngredientType::Tomato, "sprites/b"},
                                    {IngredientType::Onion, ""},
                                    {IngredientType::Cheese, "sprites/missing"}};
    resources.recipeSpriteInfos = {{RecipeResultType::Salad, "sprites/a"},
                                   {RecipeResultType::Salad, "sprites/b"},
                                   {RecipeResultType::Pie, ""},
                                   {RecipeResultType::Waffle, "sprites/missing"}};
    // Beach lists its sprites the other way round, b before a, so its first entry cannot be
    // mistaken for the a expected from the other tables.
    resources.hubInfos = {
        {HubType::Beach, "sprites/b", "beach"}, {HubType::Beach, "sprites/a", "second"}, {HubType::North, "", "north"}};
    resources.customerInfos = {{CustomerType::Pirate, "sprites/a"}, {CustomerType::Sweet, ""}};
    // The cases compare pointers, so a lookup has to return the very object that Load gives for
    // the path.
    engine::Sprite* const a = engine::Assets::Load<engine::Sprite>("sprites/a");
    engine::Sprite* const b = engine::Assets::Load<engine::Sprite>("sprites/b");
    ASSERT_TRUE(a && b);

    using Lookup = std::function<bool(engine::Sprite*&)>;
    // The tables disagree on what counts as found. An ingredient entry gives true even when its
    // sprite is null, so a caller must still check the pointer; recipe, hub and customer lookups
    // give true only together with a sprite.
    const struct {
        const char* name;
        Lookup lookup;
        bool found;
        engine::Sprite* sprite;
    } cases[] = {
        {"ingredient: first entry",
         [&](auto& s) { return resources.TryGetIngredientSprite(IngredientType::Tomato, s); }, true, a},
        {"ingredient: entry without a sprite",
         [&](auto& s) { return resources.TryGetIngredientSprite(IngredientType::Onion, s); }, true, nullptr},
        {"ingredient: sprite path naming nothing",
         [&](auto& s) { return resources.TryGetIngredientSprite(IngredientType::Cheese, s); }, true, nullptr},
        {"ingredient: no entry", [&](auto& s) { return resources.TryGetIngredientSprite(IngredientType::Kiwi, s); },
         false, nullptr},
        {"recipe: first entry", [&](auto& s) { return resources.TryGetRecipeSprite(RecipeResultType::Salad, s); }, true,
         a},
        {"recipe: entry without a sprite",
         [&](auto& s) { return resources.TryGetRecipeSprite(RecipeResultType::Pie, s); }, false, nullptr},
        {"recipe: sprite path naming nothing",
         [&](auto& s) { return resources.TryGetRecipeSprite(RecipeResultType::Waffle, s); }, false, nullptr},
        {"recipe: no entry", [&](auto& s) { return resources.TryGetRecipeSprite(RecipeResultType::Drink, s); }, false,
         nullptr},
        {"hub: first entry", [&](auto& s) { return resources.TryGetHubSprite(HubType::Beach, s); }, true, b},
        {"hub: entry without a sprite", [&](auto& s) { return resources.TryGetHubSprite(HubType::North, s); }, false,
         nullptr},
        {"customer: entry", [&](auto& s) { return resources.TryGetCustomerSprite(CustomerType::Pirate, s); }, true, a},
        {"customer: entry without a sprite",
         [&](auto& s) { return resources.TryGetCustomerSprite(CustomerType::Sweet, s); }, false, nullptr},
        {"customer: no entry", [&](auto& s) { return resources.TryGetCustomerSprite(CustomerType::Boss1, s); }, false,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a sprite that is not the expected one: a where b is expected, b where a or
        // null is expected. A lookup that left its argument alone would therefore fail the second
        // check, and this holds for the misses too.
        engine::Sprite* sprite = b == c.sprite ? a : b;
        EXPECT_EQ(c.lookup(sprite), c.found);
        EXPECT_EQ(sprite, c.sprite);
    }

    ResourceManager::HubInfo hub;
    EXPECT_TRUE(resources.TryGetHubInfo(HubType::Beach, hub));
    EXPECT_EQ(hub.mapNameKey, "beach");
    EXPECT_FALSE(resources.TryGetHubInfo(HubType::Asia, hub));
    EXPECT_EQ(hub.mapNameKey, "beach") << "a miss leaves the record alone";

    // The three texts of the first entry differ, so "g2" shows both that the first entry was taken
    // and that bigIcon is read from the right field.
    resources.currencyInfos = {{CurrencyType::Gems, "g1", "g2", "g3"}, {CurrencyType::Gems, "x", "x", "x"}};
    ResourceManager::CurrencyInfo currency;
    EXPECT_TRUE(resources.TryGetCurrencyInfo(CurrencyType::Gems, currency));
    EXPECT_EQ(currency.bigIcon, "g2");
    EXPECT_FALSE(resources.TryGetCurrencyInfo(CurrencyType::Coins, currency));
}

TEST_F(ResourceManagerTest, AnIngredientIsMadeFromTheFirstTemplateOfItsType) {
    RegisterIngredient("test/tomato_a", IngredientType::Tomato, "TomatoA");
    RegisterIngredient("test/tomato_b", IngredientType::Tomato, "TomatoB");
    RegisterIngredient("test/onion", IngredientType::Onion, "Onion");
    ResourceManager resources;
    // The link that leads nowhere comes first, so the search has to get past it. The three
    // templates left are tomato_a, onion and tomato_b in that order, which makes index 0 below the
    // TomatoA template.
    resources.ingredients = {Link("test/missing"), Link("test/tomato_a"), Link("test/onion"), Link("test/tomato_b")};
    ASSERT_EQ(resources.Ingredients<Cuttable>().size(), 3u) << "a link to nothing is left out";

    engine::GameObject* parent = engine::GameObject::Create("Parent");
    Cuttable* tomato = resources.CreateIngredient<Cuttable>(IngredientType::Tomato, parent->GetTransform());
    ASSERT_NE(tomato, nullptr);
    EXPECT_EQ(tomato->IngredientType(), IngredientType::Tomato);
    EXPECT_EQ(tomato->GetTransform()->GetParent(), parent->GetTransform());
    // Looks for the name inside the clone's name rather than for equality, so an addition such as
    // a clone suffix does no harm.
    EXPECT_NE(tomato->GetGameObject()->GetName().find("TomatoA"), std::string::npos);
    EXPECT_NE(tomato, resources.Ingredients<Cuttable>()[0]) << "a clone, not the template";
    // A type without a template gives null, so callers must be ready for no object.
    EXPECT_EQ(resources.CreateIngredient<Cuttable>(IngredientType::Kiwi, parent->GetTransform()), nullptr);
}

TEST_F(ResourceManagerTest, FridgeCompartmentsAreFoundByIngredientAndSize) {
    ResourceManager resources;
    // The key is the ingredient and the size together, so Tomato 1x1 and Tomato 2x1 are separate
    // entries. The third row repeats the key of the first with a count of 9; getting 3 proves that
    // the earlier row is used.
    resources.fridgeContainerInfos = {{Kind(IngredientType::Tomato, {1, 1}), 3, {}},
                                      {Kind(IngredientType::Tomato, {2, 1}), 6, {}},
                                      {Kind(IngredientType::Tomato, {1, 1}), 9, {}},
                                      {Kind(IngredientType::Onion, {1, 2}), 4, {}}};
    // Onion exists as 1x2 but not as 2x1: the two sides of a size may not be swapped. Cheese has
    // no row of any size.
    const struct {
        Kind kind;
        bool found;
        int count;
    } cases[] = {{Kind(IngredientType::Tomato, {1, 1}), true, 3},
                 {Kind(IngredientType::Tomato, {2, 1}), true, 6},
                 {Kind(IngredientType::Onion, {1, 2}), true, 4},
                 {Kind(IngredientType::Onion, {2, 1}), false, -1},
                 {Kind(IngredientType::Cheese, {1, 1}), false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumToString(c.kind.ingredientType) + " " + std::to_string(c.kind.size.x) + "x" +
                     std::to_string(c.kind.size.y));
        ResourceManager::FridgeContainerInfo info;
        // No row has a count of -1, so finding it unchanged after a miss shows that the record was
        // not written.
        info.ingredientsCount = -1;
        EXPECT_EQ(resources.TryGetFridgeContainerInfo(c.kind, info), c.found);
        EXPECT_EQ(info.ingredientsCount, c.count);
    }
}

TEST_F(ResourceManagerTest, AMalformedTableKeepsItsEntries) {
    ResourceManager resources;
    // Loads a valid table first, so that there is something to keep when the second load fails.
    resources.FromJson(nlohmann::json::parse(R"({"fridgeContainerInfos": [
        {"data": {"ingredientType": 5, "size": {"x": 1, "y": 1}}, "ingredientsCount": 3,
         "asset": {"guid": "", "path": "fridge/containers/tomato"}}]})"));
    ASSERT_EQ(resources.fridgeContainerInfos.size(), 1u);
    EXPECT_EQ(resources.fridgeContainerInfos[0].asset.path, "fridge/containers/tomato");

    engine::LogCapture log;
    // The count is a text where a number is needed. The JSON itself parses, so it is FromJson that
    // has to turn the table down; it logs the table's name and keeps the row loaded before, with
    // its count of 3.
    resources.FromJson(nlohmann::json::parse(R"({"fridgeContainerInfos": [{"ingredientsCount": "three"}]})"));
    EXPECT_TRUE(log.HasSubstring("ResourceManager: fridgeContainerInfos is malformed"));
    ASSERT_EQ(resources.fridgeContainerInfos.size(), 1u);
    EXPECT_EQ(resources.fridgeContainerInfos[0].ingredientsCount, 3);
}

}  // namespace
}  // namespace kitchen
