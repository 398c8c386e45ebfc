#pragma once

#include <memory>

#include "core/level/level_stage.h"
#include "core/recipes/stages/drink_recipe_stage.h"
#include "core/tableware/translate_settings.h"
#include "stations/serving/drink/drink_machine.h"
#include "stations/serving/drink/drink_machine_glass.h"

namespace kitchen {

// The player fills a glass at the drink machine: a pressed tap draws the
// glass under it and pours, a release sends it home. Once the glass is full
// every tap stops and the level moves on; the finish carries the glass,
// liquid and all, to the next station, parks it for a clean stage, or
// leaves it where it is when the next stage works on it in place.
class DrinkLevelStage : public LevelStage {
public:
    // Authored.
    engine::Ref<kitchen::DrinkMachine> drinkMachine;
    engine::Ref<DrinkMachineGlass> drinkMachineGlass;
    engine::Ref<engine::Transform> drinkMachineGlassTransform;
    TranslateSettings translateSettings;
    engine::Ref<engine::Transform> additionalTranslateTransform;
    bool useBezier = false;

    LevelStageType StageType() const override { return LevelStageType::Drink; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedRecipeStage; }
    const char* InterstitialPlace() const override { return nullptr; }
    kitchen::DrinkMachine* DrinkMachine() const { return drinkMachine.Get(); }
    DrinkMachineGlass* Glass() const { return drinkMachineGlass.Get(); }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;

protected:
    // The glass's home is where it was authored.
    void Awake() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

private:
    void OnPress(DrinkMachinePart* part);
    void OnRelease(DrinkMachinePart* part);
    void OnGlassIsFull();

    std::shared_ptr<DrinkRecipeStage> _cachedRecipeStage;
};

}  // namespace kitchen
