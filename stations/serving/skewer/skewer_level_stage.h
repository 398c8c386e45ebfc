#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/level/level_stage.h"
#include "core/recipes/stages/skewer_recipe_stage.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/routine.h"
#include "stations/serving/skewer.h"
#include "stations/serving/skewer/i_skewer_stand_level_stage.h"
#include "stations/serving/skewer/skewer_stand.h"

namespace kitchen {

// Owns the skewer (its container, onto which the fridge threads the pieces)
// and the stand. It flies the skewer onto the stand, sends the empty hand
// away and asks for the next stage at once; later it flies the coated
// skewer onto the plate for the plate stage.
class SkewerLevelStage : public LevelStage, public ISkewerStandLevelStage {
public:
    struct AnimationInfo {
        float delay = 0.0f;
        float duration = 1.0f;
        engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };
    // 3 control points make a quadratic path, 4 a cubic one; each point
    // also carries the skewer's orientation there.
    struct BezierAnimationInfo : AnimationInfo {
        std::vector<engine::Ref<engine::Transform>> points;
    };

    // Authored.
    engine::Ref<kitchen::Skewer> skewer;
    engine::Ref<kitchen::SkewerStand> skewerStand;
    engine::Ref<engine::Transform> handHideTransform;
    AnimationInfo handHideAnimationInfo;
    BezierAnimationInfo installSkewerAnimationInfo;
    BezierAnimationInfo servingAnimationInfo;
    float installSkewerAnimationFactor = 0.0f;
    float servingAnimationFactor = 0.0f;

    LevelStageType StageType() const override { return LevelStageType::Skewer; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedRecipeStage; }
    const char* InterstitialPlace() const override { return nullptr; }
    kitchen::SkewerStand* SkewerStand() const override { return skewerStand.Get(); }
    kitchen::Skewer* Skewer() const { return skewer.Get(); }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const std::vector<engine::Object*>& contentItems) override;

    // Flies the skewer along the serving path, then calls back.
    void PlayServingAnimation(std::function<void()> callback);

    // The path's point at f: cubic for 4 points, quadratic for 3; any other
    // count throws "Incorrect Bezier Points Count!".
    static engine::Vector3 GetPosition(const std::vector<engine::Vector3>& points, float f);
    // The orientation s along the control polygon, from the first point's to the last's.
    static engine::Quaternion GetRotation(const std::vector<engine::Vector3>& positions,
                                          const std::vector<engine::Quaternion>& rotations, float s);

protected:
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override;

private:
    engine::Routine SkewerTranslateRoutine(BezierAnimationInfo animationInfo, std::function<void()> callback);
    void HideHand();

    std::shared_ptr<SkewerRecipeStage> _cachedRecipeStage;
};

}  // namespace kitchen
