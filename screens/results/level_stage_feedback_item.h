#pragma once

#include <memory>

#include "core/level/kinds/level_stage_negative_rating_type.h"
#include "core/level/kinds/level_stage_type.h"
#include "core/level/level_stage_rating.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "foundation/tweens/mtween_animation.h"
#include "screens/results/recipe_feedback_emoji.h"

namespace kitchen {

// One stage of the feedback row: its picture with a correct or incorrect
// mark, and the bubbles that explain it.
class LevelStageFeedbackItem : public engine::Component {
public:
    void Initialize(LevelStageType type, engine::Sprite* stageSprite, engine::Sprite* emotionSprite, bool isCorrect,
                    std::shared_ptr<LevelStageRating> rating);
    // The mark comes in after delay seconds.
    void Show(float delay);
    void ShowEmoji(LevelStageNegativeRatingType type, LevelStageRating* rating);
    void TryShowPremiumEmoji();

    LevelStageType GetLevelStageType() const { return _levelStageType; }
    LevelStageRating* Rating() const { return _rating.get(); }

    // Authored.
    engine::Ref<engine::Image> levelStageImage;
    engine::Ref<engine::Image> emotionImage;
    engine::Ref<MTweens::MTweenAnimation> emotionShowAnimation;
    engine::Ref<RecipeFeedbackEmoji> emoji;
    engine::Ref<PremiumRecipeFeedbackEmoji> premiumEmoji;
    engine::Ref<engine::GameObject> correctRoot;
    engine::Ref<engine::GameObject> incorrectRoot;

protected:
    void Awake() override;

private:
    LevelStageType _levelStageType = LevelStageType::None;
    std::shared_ptr<LevelStageRating> _rating;
    engine::DisposableSlot _showTimer;
};

// A mark's own small animation that item templates may bind to their
// controls; nothing in the game calls it.
class LevelStageFeedbackItemEmoji : public engine::Component {
public:
    void Show();
    void Hide();

    engine::Ref<MTweens::MTweenAnimation> showAnimation;

protected:
    void Awake() override;
};

}  // namespace kitchen
