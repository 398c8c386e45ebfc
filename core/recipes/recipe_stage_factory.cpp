#include "core/recipes/recipe_stage_factory.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "core/recipes/recipe_stages.h"

namespace kitchen {

namespace {

struct StageClass {
    std::string_view kind;
    std::function<std::shared_ptr<RecipeStage>()> create;
};

template <class T>
StageClass Make(std::string_view kind) {
    return {kind, [] { return std::make_shared<T>(); }};
}

const std::vector<StageClass>& StageClasses() {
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
    for (const auto& c : StageClasses())
        if (c.kind == kind) return c.create();
    return nullptr;
}

std::shared_ptr<RecipeStage> CreateRecipeStage(const nlohmann::json& data) {
    const auto it = data.find("kind");
    if (it == data.end() || !it->is_string()) throw std::invalid_argument("a recipe stage has no kind");
    const std::string kind = it->get<std::string>();
    auto stage = CreateRecipeStageOfKind(kind);
    if (!stage) throw std::invalid_argument("unknown recipe stage kind " + kind);
    stage->FromJson(data);
    return stage;
}

}  // namespace kitchen
