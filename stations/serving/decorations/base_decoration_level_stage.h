#pragma once

#include <memory>
#include <vector>

#include "core/recipes/stages/base_decoration_recipe_stage.h"
#include "stations/serving/decorations/decoration_level_stage.h"

namespace kitchen {

// The decoration stage of one dish kind, whose decorations are the members
// of T: its recipe stage's lists, the plate of each desk layout and the tool
// of each decoration. RecipeStageT is the dish's recipe-stage class; a
// recipe stage of another class leaves the stage offering nothing.
template <class T, class RecipeStageT>
class BaseDecorationLevelStage : public DecorationLevelStage {
public:
    struct BaseDecorationDeskInfo {
        DecorationDeskType type = DecorationDeskType::ThreeDefaultOnePremium;
        engine::Ref<DecorationObjectsPlate> template_;
    };
    struct BaseDecorationInfo {
        T decorationType{};
        engine::Ref<BaseDecoration> decorationTemplate;
    };

    // Authored.
    std::vector<BaseDecorationDeskInfo> decorationDeskInfos;
    std::vector<BaseDecorationInfo> decorationInfos;

    const std::type_info& DecorationKind() const override { return typeid(T); }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return cachedRecipeStage; }
    const std::shared_ptr<RecipeStageT>& CachedRecipeStage() const { return cachedRecipeStage; }

protected:
    std::vector<int> DefaultDecorationPool(DayEventType eventType) const override {
        return cachedRecipeStage ? Numbers(cachedRecipeStage->GetDefaultDecorationTypes(eventType)) : std::vector<int>{};
    }
    std::vector<int> PremiumDecorationPool(DayEventType eventType) const override {
        return cachedRecipeStage ? Numbers(cachedRecipeStage->GetPremiumDecorationTypes(eventType)) : std::vector<int>{};
    }
    const BaseDecoration* DecorationTemplate(int decorationType) const override {
        for (const BaseDecorationInfo& info : decorationInfos)
            if (static_cast<int>(info.decorationType) == decorationType) return info.decorationTemplate.Get();
        return nullptr;
    }
    const DecorationObjectsPlate* DeskTemplate(DecorationDeskType deskType) const override {
        for (const BaseDecorationDeskInfo& info : decorationDeskInfos)
            if (info.type == deskType) return info.template_.Get();
        return nullptr;
    }
    bool TakeRecipeStage(const std::shared_ptr<IRecipeStage>& recipeStage) override {
        cachedRecipeStage = std::dynamic_pointer_cast<RecipeStageT>(recipeStage);
        return cachedRecipeStage != nullptr;
    }

    std::shared_ptr<RecipeStageT> cachedRecipeStage;

private:
    static std::vector<int> Numbers(const std::vector<T>& types) {
        std::vector<int> out;
        out.reserve(types.size());
        for (T t : types) out.push_back(static_cast<int>(t));
        return out;
    }
};

}  // namespace kitchen
