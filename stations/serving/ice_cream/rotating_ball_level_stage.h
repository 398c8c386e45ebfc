#pragma once

#include <memory>
#include <vector>

#include "core/level/level_stage.h"
#include "core/recipes/stages/rotating_ball_recipe_stage.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "stations/serving/ice_cream/ice_cream.h"

namespace kitchen {

// The ice cream's ball is lifted off its cone onto the tray of toppings and
// rolled with swipes until it has picked them up; then it flies back onto
// the cone and the tray slides away. Progress is the share of the toppings
// the tray held at the start that stuck to the ball.
class RotatingBallLevelStage : public LevelStage {
public:
    struct CurvePointData {
        // World height of the point.
        float height = 0.0f;
        // Where it lies between the start and the end, horizontally (0..1).
        float positionFactor = 0.0f;
    };
    // An arc of the ball: a cubic curve through two intermediate points.
    struct FlyAnimation {
        std::vector<CurvePointData> intermediatePointDatas{{30.0f, 0.1f}, {30.0f, 0.9f}};
        float duration = 0.75f;
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };

    static constexpr const char* kInterstitialPlace = "ad_interstitial_ice_cream_rolling_stage_completed";

    // Authored.
    engine::Ref<engine::Transform> ballTargetTransform;
    FlyAnimation selectAnimation;
    FlyAnimation returnAnimation;
    float minStageProgress = 0.8f;

    LevelStageType StageType() const override { return LevelStageType::RotatingBall; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedRecipeStage; }
    const char* InterstitialPlace() const override { return kInterstitialPlace; }
    kitchen::IceCream* IceCream() const { return _iceCream.Get(); }
    RotatingBall* Ball() const;
    // Raised once, when the progress first reaches minStageProgress.
    engine::Event<>& OnMinProgressReached() { return run_.onMinProgressReached; }
    int CreatedParticlesCount() const { return _createdParticlesCount; }
    int SelectedParticlesCount() const { return _selectedParticlesCount; }

    // Takes its own container, else the previous stage's, else the next
    // one's, and the ice cream of the next stage.
    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;

    // Flies the object from where it is to the pose along the animation's
    // arc, then calls back; a duration of 0 or less calls back at once
    // without moving it. Rotations turn by Slerp.
    static engine::Routine FlyRoutine(engine::Ref<engine::Transform> object, engine::Vector3 endPosition,
                                      engine::Quaternion endRotation, engine::Vector3 endScale,
                                      FlyAnimation animation, std::function<void()> onArrive);

protected:
    void Awake() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

private:
    void OnParticleSelected();
    void StopListeningToBall();

    std::shared_ptr<RotatingBallRecipeStage> _cachedRecipeStage;
    engine::Ref<kitchen::IceCream> _iceCream;
    int _createdParticlesCount = 0;
    int _selectedParticlesCount = 0;
    struct Run {
        engine::Event<> onMinProgressReached;
        engine::Ref<RotatingBall> ball;
        engine::ListenerId particleListener{};
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
