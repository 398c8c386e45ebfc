/*
 * Maps between a stage's class and the kind name in its JSON record, through one table that serves
 * both directions. Reading finds the row by name, creates a blank stage and lets it fill itself
 * in; writing finds the row by the object's run-time type and adds the stage's fields beside the
 * name. A stage class without a row can be neither read nor written here.
 */
#include "core/recipes/recipe_stage_factory.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/recipes/stages/baker_recipe_stage.h"
#include "core/recipes/stages/bead_sort_recipe_stage.h"
#include "core/recipes/stages/blender_recipe_stage.h"
#include "core/recipes/stages/bowl_recipe_stage.h"
#include "core/recipes/stages/clean_recipe_stage.h"
#include "core/recipes/stages/cutting_board_recipe_stage.h"
#include "core/recipes/stages/dough_recipe_stage.h"
#include "core/recipes/stages/drink_decoration_recipe_stage.h"
#include "core/recipes/stages/drink_recipe_stage.h"
#include "core/recipes/stages/fridge_recipe_stage.h"
#include "core/recipes/stages/frying_pan_recipe_stage.h"
#include "core/recipes/stages/glass_recipe_stage.h"
#include "core/recipes/stages/hot_dish_decoration_recipe_stage.h"
#include "core/recipes/stages/ice_cream_recipe_stage.h"
#include "core/recipes/stages/kebab_decoration_recipe_stage.h"
#include "core/recipes/stages/pie_decoration_recipe_stage.h"
#include "core/recipes/stages/pie_plate_recipe_stage.h"
#include "core/recipes/stages/plate_recipe_stage.h"
#include "core/recipes/stages/popcorn_cooking_recipe_stage.h"
#include "core/recipes/stages/popcorn_serving_recipe_stage.h"
#include "core/recipes/stages/rotating_ball_decoration_recipe_stage.h"
#include "core/recipes/stages/rotating_ball_recipe_stage.h"
#include "core/recipes/stages/salad_decoration_recipe_stage.h"
#include "core/recipes/stages/skewer_breading_recipe_stage.h"
#include "core/recipes/stages/skewer_plate_recipe_stage.h"
#include "core/recipes/stages/skewer_recipe_stage.h"
#include "core/recipes/stages/skewer_roasting_recipe_stage.h"
#include "core/recipes/stages/waffle_decoration_recipe_stage.h"
#include "core/recipes/stages/waffle_plate_recipe_stage.h"
#include "core/recipes/stages/wafflemaker_recipe_stage.h"

namespace kitchen {

namespace {

// Ties one stage class to its record name. kind is a view that owns no text, so it must point at
// storage that outlives the table, as string literals do.
struct StageClass {
    std::string_view kind;
    std::type_index type;
    std::function<std::shared_ptr<RecipeStage>()> create;
};

// Builds the row for T, which must derive from RecipeStage and be default-constructible. create
// makes a new object on each call, so two records of one kind never share a stage.
template <class T>
StageClass Make(std::string_view kind) {
    return {kind, typeid(T), [] { return std::make_shared<T>(); }};
}

const std::vector<StageClass>& StageClasses() {
    // Built on the first call and kept from then on, so a caller during static initialisation also
    // finds it filled. The strings are stored in records: a class may be renamed freely, but
    // changing its string makes existing records of that kind unknown.
    static const std::vector<StageClass> classes = {
        Make<CuttingBoardRecipeStage>("CuttingBoardRecipeStage"),
        Make<FryingPanRecipeStage>("FryingPanRecipeStage"),
        Make<PlateRecipeStage>("PlateRecipeStage"),
        Make<BlenderRecipeStage>("BlenderRecipeStage"),
        Make<GlassRecipeStage>("GlassRecipeStage"),
        Make<BowlRecipeStage>("BowlRecipeStage"),
        Make<FridgeRecipeStage>("FridgeRecipeStage"),
        Make<DoughRecipeStage>("DoughRecipeStage"),
        Make<BakerRecipeStage>("BakerRecipeStage"),
        Make<PiePlateRecipeStage>("PiePlateRecipeStage"),
        Make<WafflemakerRecipeStage>("WafflemakerRecipeStage"),
        Make<WafflePlateRecipeStage>("WafflePlateRecipeStage"),
        Make<HotDishDecorationRecipeStage>("HotDishDecorationRecipeStage"),
        Make<DrinkDecorationRecipeStage>("DrinkDecorationRecipeStage"),
        Make<SaladDecorationRecipeStage>("SaladDecorationRecipeStage"),
        Make<PieDecorationRecipeStage>("PieDecorationRecipeStage"),
        Make<WaffleDecorationRecipeStage>("WaffleDecorationRecipeStage"),
        Make<RotatingBallDecorationRecipeStage>("RotatingBallDecorationRecipeStage"),
        Make<BeadSortRecipeStage>("BeadSortRecipeStage"),
        Make<KebabDecorationRecipeStage>("KebabDecorationRecipeStage"),
        Make<DrinkRecipeStage>("DrinkRecipeStage"),
        Make<CleanRecipeStage>("CleanRecipeStage"),
        Make<RotatingBallRecipeStage>("RotatingBallRecipeStage"),
        Make<IceCreamRecipeStage>("IceCreamRecipeStage"),
        Make<SkewerRecipeStage>("SkewerRecipeStage"),
        Make<SkewerBreadingRecipeStage>("SkewerBreadingRecipeStage"),
        Make<SkewerRoastingRecipeStage>("SkewerRoastingRecipeStage"),
        Make<SkewerPlateRecipeStage>("SkewerPlateRecipeStage"),
        Make<PopcornCookingRecipeStage>("PopcornCookingRecipeStage"),
        Make<PopcornServingRecipeStage>("PopcornServingRecipeStage"),
    };
    return classes;
}

}  // namespace

std::shared_ptr<RecipeStage> CreateRecipeStageOfKind(std::string_view kind) {
    // Names must match exactly, including case.
    for (const auto& c : StageClasses())
        if (c.kind == kind) return c.create();
    return nullptr;
}

std::shared_ptr<RecipeStage> CreateRecipeStage(const nlohmann::json& data) {
    // find gives end() when data is not an object, so an array or a number is refused by the same
    // check as a record without a kind. Testing is_string first makes a kind such as 7 fail with
    // this message.
    const auto it = data.find("kind");
    if (it == data.end() || !it->is_string()) throw std::invalid_argument("a recipe stage has no kind");
    const std::string kind = it->get<std::string>();
    auto stage = CreateRecipeStageOfKind(kind);
    if (!stage) throw std::invalid_argument("unknown recipe stage kind " + kind);
    // A virtual call, so the created class reads its own fields. If it throws, the half-read stage
    // is released and never returned.
    stage->FromJson(data);
    return stage;
}

nlohmann::json RecipeStageToJson(const RecipeStage& stage) {
    // typeid on a polymorphic reference gives the class of the object itself. The match is exact,
    // so a class derived from a listed one needs its own row.
    for (const auto& c : StageClasses())
        if (c.type == std::type_index(typeid(stage))) {
            // The double braces make an object with one member, to which ToJson can add the
            // fields.
            nlohmann::json data = {{"kind", c.kind}};
            stage.ToJson(data);
            return data;
        }
    throw std::invalid_argument(std::string("a recipe stage of no known kind: ") + typeid(stage).name());
}

}  // namespace kitchen
