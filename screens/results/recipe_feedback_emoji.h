#pragma once

#include "core/level/kinds/level_stage_negative_rating_type.h"
#include "core/level/level_stage_rating.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "world/customers/base_emoji.h"

namespace kitchen {

// The bubble over the worst stage's mark: the ingredients that went wrong,
// then a sign (plus between a clashing pair, dislike, question).
class RecipeFeedbackEmoji : public BaseEmoji {
public:
    void Initialize(LevelStageNegativeRatingType type, LevelStageRating* rating);

    engine::Ref<engine::Sprite> plusSprite;
    engine::Ref<engine::Sprite> dislikeSprite;
    engine::Ref<engine::Sprite> questionSprite;
};

// The bubble that praises a premium decoration.
class PremiumRecipeFeedbackEmoji : public BaseEmoji {
public:
    // shown is false (and the bubble off) unless the rating used a premium
    // decoration.
    void Initialize(LevelStageRating* rating, bool& shown);

    engine::Ref<engine::Sprite> likeSprite;
};

}  // namespace kitchen
