/*
 * Checks the rules of the recipe book on a small hand-made book: which ingredients clash, which
 * category a type belongs to, and how settings from outside replace the built-in ones. Remote text
 * passes two gates, first TryParse, which refuses text of the wrong shape, and then ApplyRemotes,
 * which refuses settings that are incomplete or out of range. The fixture rebuilds the book for
 * each test, while templates are registered as assets and reached from the book by path. Authored
 * content goes through FromJson instead, which drops a malformed member and still takes the
 * others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/recipes/recipe_book.h"
#include "engine/core/assets.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using IT = IngredientType;
using IC = IngredientCategory;
using Pair = RecipeBook::IngredientPair;

// A book where vegetables and fruit do not go together, tomato is listed
// under two categories and radish under none.
class RecipeBookTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The order of the lists matters: Vegetables stands before Fruit, and that decides the
        // category of tomato, which is in both.
        book.ingredientTypesByCategories = {
            {IC::Vegetables, {IT::Tomato, IT::Onion}},
            {IC::Fruit, {IT::Banana, IT::Strawberry, IT::Tomato}},
            {IC::Cheese, {IT::Cheese}},
        };
        // One cell is cleared for the pair. The tests also ask with Fruit first and get the same
        // answer, so the mask does not depend on the order of its two indices.
        book.categoriesCompatibilityMask(static_cast<int>(IC::Vegetables), static_cast<int>(IC::Fruit)) = false;
        book.unsuitableIngredientInfos = {{LevelStageType::FryingPanStage,
                                           LevelStageNegativeRatingType::UnsuitableFryingIngredient, 0.15f,
                                           {IT::Banana}}};
    }

    // Registers a template under the path and adds a book entry that refers to it by that path.
    // The asset registry takes ownership, and the returned pointer is only for looking at the
    // template later. Give each template its own path.
    Recipe* AddTemplate(RecipeResultType type, const std::string& path, int coins) {
        auto recipe = std::make_unique<Recipe>();
        recipe->SetDefaultCoinsReward(coins);
        auto* raw = static_cast<Recipe*>(engine::Assets::RegisterAsset(path, std::move(recipe)));
        RecipeBook::RecipeInfo info;
        info.recipeType = type;
        info.recipe.path = path;
        book.recipesInfos.push_back(info);
        return raw;
    }

    // The inner loop starts at x because a mask holds one cell for each unordered pair, the
    // diagonal included. Length 3 makes 6 cells and length 14 makes 105.
    static BoolMask MaskOf(int length, bool value) {
        BoolMask mask(length);
        for (int x = 0; x < length; ++x)
            for (int y = x; y < length; ++y) mask(x, y) = value;
        return mask;
    }

    RecipeBook book;
};

// Pairs come out in the order in which the types first appear, earlier type first. For onion,
// banana, cheese and strawberry, onion clashes with both fruits, cheese clashes with nothing, and
// the two fruits share a category, which leaves two pairs.
TEST_F(RecipeBookTest, IncompatiblePairsFollowFirstAppearance) {
    const struct {
        const char* name;
        std::vector<IT> ingredients;
        std::vector<Pair> pairs;
    } cases[] = {
        {"a repeat adds no pair", {IT::Tomato, IT::Banana, IT::Tomato}, {{IT::Tomato, IT::Banana}}},
        {"the order names First", {IT::Banana, IT::Tomato}, {{IT::Banana, IT::Tomato}}},
        {"every incompatible pair", {IT::Onion, IT::Banana, IT::Cheese, IT::Strawberry},
         {{IT::Onion, IT::Banana}, {IT::Onion, IT::Strawberry}}},
        {"a type without a category pairs with nothing", {IT::Radish, IT::Radish, IT::Banana}, {}},
        {"compatible categories", {IT::Tomato, IT::Onion, IT::Cheese}, {}},
        {"one type", {IT::Tomato}, {}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(book.FindIncompatiblePairs(c.ingredients), c.pairs);
    }
}

// Covers the pair by itself, without a book: either side counts as contained, and an empty list
// has nothing to match.
TEST(RecipeBookPair, NamesAndMembership) {
    const Pair pair(IT::Tomato, IT::Banana);
    EXPECT_EQ(pair.ToString(), "Tomato - Banana");
    EXPECT_TRUE(pair.Contains(IT::Banana));
    EXPECT_FALSE(pair.Contains(IT::Onion));
    EXPECT_TRUE(pair.ContainsAny({IT::Onion, IT::Tomato}));
    EXPECT_FALSE(pair.ContainsAny({IT::Onion}));
    EXPECT_FALSE(pair.ContainsAny({}));
}

TEST_F(RecipeBookTest, CategoriesComeFromTheFirstListHoldingTheType) {
    // The start value is a category that the book does not use, so the first lookup must really
    // have written its result.
    IngredientCategory category = IC::Halloween;
    ASSERT_TRUE(book.TryFindIngredientCategory(IT::Tomato, category));
    EXPECT_EQ(category, IC::Vegetables);
    // A failed lookup leaves the output alone, so the vegetables of the previous call are still
    // there.
    EXPECT_FALSE(book.TryFindIngredientCategory(IT::Radish, category));
    EXPECT_EQ(category, IC::Vegetables);

    // Categories are listed once, in order of first appearance. Banana gives Fruit, radish has no
    // category and is skipped, tomato gives Vegetables through its first list, and strawberry and
    // onion add nothing new.
    EXPECT_EQ(book.GetCategories({IT::Banana, IT::Radish, IT::Tomato, IT::Strawberry, IT::Onion}),
              (std::vector<IC>{IC::Fruit, IC::Vegetables}));

    // With nothing chosen yet any category fits. After that the new one must go with all those
    // present, so Cheese accepting Fruit does not help once Vegetables is there too.
    EXPECT_TRUE(book.AreNewCategoryCompatible({}, IC::Fruit));
    EXPECT_TRUE(book.AreNewCategoryCompatible({IC::Cheese, IC::Vegetables}, IC::Vegetables));
    EXPECT_FALSE(book.AreNewCategoryCompatible({IC::Cheese, IC::Vegetables}, IC::Fruit));
    EXPECT_FALSE(book.AreCategoriesCompatible(IC::Fruit, IC::Vegetables));
}

TEST_F(RecipeBookTest, LookupsTakeTheFirstEntry) {
    RecipeBook::RecipeInfo salad;
    salad.recipeType = RecipeResultType::Salad;
    salad.ingredients = {IC::Vegetables, IC::Cheese};
    RecipeBook::RecipeInfo laterSalad = salad;
    laterSalad.ingredients = {IC::Fruit};
    // Two entries share one dish kind but differ in their ingredients, so the result tells which
    // of them was used.
    book.recipesInfos = {salad, laterSalad};
    std::vector<IC> categories;
    ASSERT_TRUE(book.TryGetIngredients(RecipeResultType::Salad, categories));
    EXPECT_EQ(categories, (std::vector<IC>{IC::Vegetables, IC::Cheese}));
    EXPECT_FALSE(book.TryGetIngredients(RecipeResultType::Pie, categories));

    // The two entries for the same day differ only in their view, for the same reason.
    book.fridgeEventInfos = {{DayEventType::FishDay, FridgeViewType::Pirate, {}},
                             {DayEventType::FishDay, FridgeViewType::Tropical, {}}};
    RecipeBook::FridgeEventInfo event;
    ASSERT_TRUE(book.TryGetFridgeEventInfo(DayEventType::FishDay, event));
    EXPECT_EQ(event.fridgeViewType, FridgeViewType::Pirate);
    EXPECT_FALSE(book.TryGetFridgeEventInfo(DayEventType::SweetDay, event));

    RecipeBook::UnsuitableIngredientInfo rule;
    // This rule is the one from the fixture's set-up; a stage without a rule gives false.
    ASSERT_TRUE(book.TryGetUnsuitableIngredientInfo(LevelStageType::FryingPanStage, rule));
    EXPECT_EQ(rule.ingredients, std::vector<IT>{IT::Banana});
    EXPECT_FALSE(book.TryGetUnsuitableIngredientInfo(LevelStageType::BlenderStage, rule));
}

// The mask and the rule list are replaced together or not at all. The cases leave out or spoil one
// half while the other stays good, and neither half may then change.
TEST_F(RecipeBookTest, RemoteRulesAreTakenOnlyWhole) {
    // All cells are false, unlike in the fixture's book, so a mask that was taken can be told from
    // one that was not. The smaller mask is one category short of the 14 that the book needs.
    const std::string fullMask = nlohmann::json(MaskOf(14, false)).dump();
    const std::string smallMask = nlohmann::json(MaskOf(13, false)).dump();
    // Enum members are given by number in remote text; ingredient 8 is Steak, where the fixture's
    // own rule names Banana.
    const std::string rule = R"({"levelStageType": 23, "ratingType": 7, "penalty": 0.2, "ingredients": [8]})";
    const struct {
        const char* name;
        std::string text;
        bool taken;
    } cases[] = {
        {"mask and rules", R"({"categoriesCompatibilityMask": )" + fullMask + R"(, "unsuitableIngredientInfos": [)" +
                               rule + "]}", true},
        {"an empty rule list is a list", R"({"categoriesCompatibilityMask": )" + fullMask +
                                             R"(, "unsuitableIngredientInfos": []})", true},
        {"no mask", R"({"unsuitableIngredientInfos": [)" + rule + "]}", false},
        {"no rules", R"({"categoriesCompatibilityMask": )" + fullMask + "}", false},
        {"a null rule", R"({"categoriesCompatibilityMask": )" + fullMask + R"(, "unsuitableIngredientInfos": [)" +
                            rule + ", null]}", false},
        {"a rule without ingredients", R"({"categoriesCompatibilityMask": )" + fullMask +
                                           R"(, "unsuitableIngredientInfos": [)" + rule +
                                           R"(, {"levelStageType": 21, "ratingType": 6}]})", false},
        {"a mask smaller than 14 by 14", R"({"categoriesCompatibilityMask": )" + smallMask +
                                             R"(, "unsuitableIngredientInfos": [)" + rule + "]}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on a fresh copy, so a mask taken by one case does not leak into the
        // next.
        RecipeBook target = book;
        const BoolMask before = target.categoriesCompatibilityMask;
        const auto rulesBefore = target.unsuitableIngredientInfos;
        RecipeBook::RecipeBookSettings settings;
        // Even the refused cases have to parse, which shows that the refusal comes from
        // ApplyRemotes.
        ASSERT_TRUE(RecipeBook::RecipeBookSettings::TryParse(c.text, settings));
        // The capture starts after parsing, so the warnings counted below belong to ApplyRemotes
        // alone.
        engine::LogCapture log;
        target.ApplyRemotes(&settings);
        if (c.taken) {
            EXPECT_EQ(target.categoriesCompatibilityMask, MaskOf(14, false));
            // This holds for the empty list as well, because the book had one rule before.
            EXPECT_NE(target.unsuitableIngredientInfos, rulesBefore);
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        } else {
            EXPECT_EQ(target.categoriesCompatibilityMask, before);
            EXPECT_EQ(target.unsuitableIngredientInfos, rulesBefore);
            // A refusal is reported once, however the settings fall short.
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        }
    }
    // The cast picks the overload, as a bare nullptr would fit both kinds of settings. A null
    // pointer changes nothing, so the fixture's clash is still in place.
    book.ApplyRemotes(static_cast<const RecipeBook::RecipeBookSettings*>(nullptr));
    EXPECT_FALSE(book.AreCategoriesCompatible(IC::Fruit, IC::Vegetables));
}

TEST_F(RecipeBookTest, MalformedRemoteTextIsLoggedAndNotApplied) {
    // In turn: one cell where length 14 needs 105, a number in place of the list, an ingredient
    // given by name and not by number, and text that breaks off.
    const char* texts[] = {
        R"({"categoriesCompatibilityMask": {"length": 14, "data": [true]}, "unsuitableIngredientInfos": []})",
        R"({"unsuitableIngredientInfos": 5})",
        R"({"unsuitableIngredientInfos": [{"ingredients": ["Tomato"]}]})",
        R"({"categoriesCompatibilityMask": )",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        RecipeBook::RecipeBookSettings settings;
        EXPECT_FALSE(RecipeBook::RecipeBookSettings::TryParse(text, settings));
        EXPECT_TRUE(log.HasSubstring("RecipeBookSettings does not parse"));
    }
}

// Entries are applied in order, so the later one for Salad wins and 250 gives way to 275. Kebab,
// number 7, has no entry in the book and is passed over. The -5 for Pie is refused with a message,
// and its 400 coins stay.
TEST_F(RecipeBookTest, RemoteCoinsGoIntoTheTemplates) {
    Recipe* salad = AddTemplate(RecipeResultType::Salad, "recipes/test_salad", 300);
    Recipe* pie = AddTemplate(RecipeResultType::Pie, "recipes/test_pie", 400);
    RecipeBook::RecipeBookRecipeInfoSettings settings;
    ASSERT_TRUE(RecipeBook::RecipeBookRecipeInfoSettings::TryParse(
        R"({"recipeInfos": [{"recipeType": 3, "defaultCoinsReward": 250}, {"recipeType": 7, "defaultCoinsReward": 999},
                            {"recipeType": 3, "defaultCoinsReward": 275}, {"recipeType": 4, "defaultCoinsReward": -5}]})",
        settings));
    engine::LogCapture log;
    book.ApplyRemotes(&settings);
    EXPECT_EQ(salad->DefaultCoinsReward(), 275);
    EXPECT_EQ(pie->DefaultCoinsReward(), 400);
    EXPECT_TRUE(log.HasSubstring("-5 coins for Pie is negative"));

    // Settings that never received a list leave the coins as they were.
    RecipeBook::RecipeBookRecipeInfoSettings noList;
    book.ApplyRemotes(&noList);
    EXPECT_EQ(salad->DefaultCoinsReward(), 275);
}

TEST_F(RecipeBookTest, AuthoringCopiesReadBackThroughTheRemoteChecks) {
    AddTemplate(RecipeResultType::Salad, "recipes/test_salad", 320);
    book.Serialize();
    book.SerializeRecipeBookRecipeInfoSettings();
    // The keys stand in alphabetical order because the JSON library sorts the members of an
    // object.
    EXPECT_EQ(book.recipeBookRecipeInfoSettingsSerializedString,
              R"({"recipeInfos":[{"defaultCoinsReward":320,"recipeType":3}]})");

    RecipeBook copy;
    // The recipe entries are copied by hand because the settings string carries only the mask and
    // the rules. Those two are left at their defaults in the copy, so the comparison below shows
    // that Deserialize restored them.
    copy.recipesInfos = book.recipesInfos;
    copy.recipeBookSettingsSerializedString = book.recipeBookSettingsSerializedString;
    copy.Deserialize();
    EXPECT_EQ(copy.categoriesCompatibilityMask, book.categoriesCompatibilityMask);
    EXPECT_EQ(copy.unsuitableIngredientInfos, book.unsuitableIngredientInfos);

    // The amount differs from the 320 set above, so reading it back proves that the string reached
    // the template.
    copy.recipeBookRecipeInfoSettingsSerializedString = R"({"recipeInfos":[{"defaultCoinsReward":180,"recipeType":3}]})";
    copy.DeserializeRecipeBookRecipeInfoSettings();
    EXPECT_EQ(copy.recipesInfos[0].Template()->DefaultCoinsReward(), 180);
}

TEST_F(RecipeBookTest, AuthoredBookKeepsWhatIsMalformed) {
    RecipeBook authored;
    engine::LogCapture log;
    // Good and bad members are mixed on purpose: a mask of length 3, a category 40 where the last
    // one is 13, and text where a list belongs, next to a rule, a penalty and a fridge event that
    // read well.
    authored.FromJson(nlohmann::json::parse(R"({
        "categoriesCompatibilityMask": {"length": 3, "data": [true, false, true, true, true, true]},
        "unsuitableIngredientInfos": [{"levelStageType": 25, "ratingType": 8, "ingredients": [8]}],
        "ingredientTypesByCategories": [{"category": 40, "ingredients": [5]}],
        "recipesInfos": "salad",
        "incompatiblePairExistencePenalty": 0.3,
        "fridgeEventInfos": [{"eventType": 3, "fridgeViewType": 2,
            "fridgeContainerDatas": [{"fridgeContainerData": {"ingredientType": 33, "size": {"x": 1, "y": 1}}}]}]
    })"));
    EXPECT_TRUE(log.HasSubstring("smaller than 14 by 14"));
    EXPECT_TRUE(log.HasSubstring("names the category 40"));
    EXPECT_TRUE(log.HasSubstring("RecipeBook: recipesInfos is malformed"));
    // Malformed content is reported below the error level, and reading goes on to the next member.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The default mask stays: every category goes with every other.
    EXPECT_EQ(authored.categoriesCompatibilityMask.Length(), 14);
    EXPECT_TRUE(authored.AreCategoriesCompatible(IC::Fruit, IC::Fish));
    // The one entry with an unknown category is not kept, which leaves the list empty.
    EXPECT_TRUE(authored.ingredientTypesByCategories.empty());
    EXPECT_TRUE(authored.recipesInfos.empty());
    // The members that read are taken.
    ASSERT_EQ(authored.unsuitableIngredientInfos.size(), 1u);
    // The rule gives no penalty of its own, so it gets the default of 0.15.
    EXPECT_EQ(authored.unsuitableIngredientInfos[0].penalty, 0.15f);
    EXPECT_EQ(authored.IncompatiblePairExistencePenalty(), 0.3f);
    // The JSON does not mention this member, so it keeps its default, while the penalty checked
    // above it was replaced by 0.3.
    EXPECT_EQ(authored.IncompatibleFoodDecorationExistencePenalty(), 0.1f);
    RecipeBook::FridgeEventInfo event;
    // Event type 3 reads as FishDay, and ingredient 33 inside the nested container reads as
    // FishSteak.
    ASSERT_TRUE(authored.TryGetFridgeEventInfo(DayEventType::FishDay, event));
    ASSERT_EQ(event.fridgeContainerDatas.size(), 1u);
    EXPECT_EQ(event.fridgeContainerDatas[0].fridgeContainerData.ingredientType, IT::FishSteak);
}

}  // namespace
}  // namespace kitchen
