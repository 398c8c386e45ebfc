/*
 * Builds a row of stage marks from the controller's ratings and later reveals them one after
 * another. Initialize clones the template for each rating that has a picture and sizes the row to
 * fit; Show then staggers the marks and puts the fault bubble on the worst stage. Initialize must
 * come first, since Show works from the items and controller it stores.
 */
#include "screens/results/level_stages_feedback_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/values/transform_extension.h"

namespace kitchen {

void LevelStagesFeedbackPanel::Awake() {
    if (auto* show = showAnimation.Get()) show->SetBeginState();
}

void LevelStagesFeedbackPanel::Initialize(LevelStageRatingController* controller) {
    ratingController = controller;
    engine::HorizontalLayoutGroup* layout = itemsLayoutGroup.Get();
    LevelStageFeedbackItem* source = itemTemplate.Get();
    if (controller && source) {
        for (const auto& rating : controller->LevelStageRatings()) {
            if (!rating) continue;
            const LevelStageInfo* info = nullptr;
            // The first entry for a type wins, so a later duplicate has no effect.
            for (const LevelStageInfo& candidate : levelStageInfos) {
                if (candidate.levelStageType != rating->GetLevelStageType()) continue;
                info = &candidate;
                break;
            }
            // A stage without a picture gets no mark and adds nothing to the row's width.
            if (!info) continue;
            engine::GameObject* made = engine::Instantiate(source->GetGameObject(),
                                                           layout ? layout->GetTransform() : GetTransform());
            TransfromExtension::ResetTransform(made->GetTransform());
            // The clone takes over the template's active state, so it is switched on in case the
            // template is kept inactive.
            made->SetActive(true);
            auto* item = made->GetComponent<LevelStageFeedbackItem>();
            const bool correct = rating->IsCorrect();
            item->Initialize(rating->GetLevelStageType(), info->levelStageSprite.Get(),
                             correct ? correctEmotionSprite.Get() : incorrectEmotionSprite.Get(), correct, rating);
            items.emplace_back(item);
        }
    }
    // Three marks 105 apart make the row 315 wide, while the slider gets 315 - 105 = 210, the two
    // gaps between the first and last mark.
    const float n = static_cast<float>(items.size());
    if (layout) {
        if (auto* rect = layout->GetGameObject()->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(engine::Vector2(distanceBetweenItems * n, rect->GetSizeDelta().y));
        layout->spacing = distanceBetweenItems;
    }
    if (engine::RectTransform* slider = sliderRectTransform.Get())
        slider->SetSizeDelta(engine::Vector2(distanceBetweenItems * n - distanceBetweenItems, slider->GetSizeDelta().y));
}

void LevelStagesFeedbackPanel::Show() {
    if (auto* show = showAnimation.Get()) show->PlayForward();
    // With both delays at 0.2, three marks come in at 0.2, 0.4 and 0.6 seconds. A destroyed item
    // is skipped without using up a step.
    float delay = emojiStartShowDelay;
    for (const auto& ref : items) {
        LevelStageFeedbackItem* item = ref.Get();
        if (!item) continue;
        item->Show(delay);
        item->TryShowPremiumEmoji();
        delay += emojiShowDelay;
    }
    LevelStageRatingController* controller = ratingController.Get();
    LevelStageNegativeRatingType type = LevelStageNegativeRatingType::None;
    LevelStageRating* worst = nullptr;
    // With no negative rating to report, the marks still show and only the bubble is left out.
    if (!controller || !controller->TryGetNegativeInfo(type, worst) || !worst) return;
    for (const auto& ref : items) {
        LevelStageFeedbackItem* item = ref.Get();
        // Items are matched by stage type, and only the first match gets the bubble. If the worst
        // stage had no picture, nothing matches and no bubble appears.
        if (!item || item->GetLevelStageType() != worst->GetLevelStageType()) continue;
        item->ShowEmoji(type, worst);
        return;
    }
}

void LevelStagesFeedbackPanel::Hide() {
    if (auto* show = showAnimation.Get()) show->PlayBackward();
}

}  // namespace kitchen
