/*
 * Declares the panel that lays out stage marks from a rating controller and shows or hides them.
 * Its authored fields set pictures, spacing and timing, and are read when Initialize builds the
 * row and Show plays it.
 */
#pragma once

#include <vector>

#include "core/level/kinds/level_stage_type.h"
#include "core/level/level_stage_rating_controller.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/tweens/mtween_animation.h"
#include "screens/results/level_stage_feedback_item.h"

namespace kitchen {

// The result screen's row of stage marks, one per rated stage that has a
// picture, with the worst stage's bubble.
class LevelStagesFeedbackPanel : public engine::Component {
public:
    // Pairs a stage type with its picture; a rated stage without such a pair is left out of the
    // row.
    struct LevelStageInfo {
        LevelStageType levelStageType = LevelStageType::None;
        engine::Ref<engine::Sprite> levelStageSprite;
    };

    void Initialize(LevelStageRatingController* controller);
    void Show();
    void Hide();

    const std::vector<engine::Ref<LevelStageFeedbackItem>>& Items() const { return items; }

    // Authored.
    engine::Ref<LevelStageFeedbackItem> itemTemplate;
    engine::Ref<engine::HorizontalLayoutGroup> itemsLayoutGroup;
    // Used both as the layout's spacing and as the width counted per mark, so changing it resizes
    // the row and the slider together.
    float distanceBetweenItems = 105.0f;
    engine::Ref<engine::Sprite> correctEmotionSprite;
    engine::Ref<engine::Sprite> incorrectEmotionSprite;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    std::vector<LevelStageInfo> levelStageInfos;
    // Seconds before the first mark comes in; emojiShowDelay is then added for each one after it.
    float emojiStartShowDelay = 0.2f;
    float emojiShowDelay = 0.2f;
    engine::Ref<engine::RectTransform> sliderRectTransform;

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<LevelStageFeedbackItem>> items;
    // Kept from Initialize because Show asks it for the worst stage; when it is null, the marks
    // come in without the fault bubble.
    engine::Ref<LevelStageRatingController> ratingController;
};

}  // namespace kitchen
