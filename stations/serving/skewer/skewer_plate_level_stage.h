#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/level/level_stage.h"
#include "core/tableware/plate.h"

namespace kitchen {

// Serves the coated skewer: the install stage flies it onto the plate made
// from the equipped tableware, the skewer and its pieces are laid on the
// plate, and the level moves on after levelStageDuration.
class SkewerPlateLevelStage : public LevelStage {
public:
    // Authored.
    engine::Ref<engine::Transform> skewerPlateTransform;
    float levelStageDuration = 3.0f;

    LevelStageType StageType() const override { return LevelStageType::SkewerPlate; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return nullptr; }
    const char* InterstitialPlace() const override { return nullptr; }
    Plate* SkewerPlate() const { return _skewerPlate.Get(); }

    void Customize(const std::vector<engine::Object*>& contentItems) override;

protected:
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override;

private:
    void LayOnPlate();

    engine::Ref<Plate> _skewerPlate;
};

}  // namespace kitchen
