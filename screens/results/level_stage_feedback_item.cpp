/*
 * Fills one stage mark with its pictures and rating, then plays its animation and bubbles on
 * request. Initialize has to run before TryShowPremiumEmoji, which reads the rating stored there,
 * while ShowEmoji is handed its rating by the caller. Authored parts that are not set are skipped.
 */
#include "screens/results/level_stage_feedback_item.h"

#include <utility>

#include "engine/reactive/rx.h"

namespace kitchen {

void LevelStageFeedbackItem::Awake() {
    if (auto* show = emotionShowAnimation.Get()) show->SetBeginState();
}

void LevelStageFeedbackItem::Initialize(LevelStageType type, engine::Sprite* stageSprite,
                                        engine::Sprite* emotionSprite, bool isCorrect,
                                        std::shared_ptr<LevelStageRating> rating) {
    _levelStageType = type;
    if (engine::Image* image = levelStageImage.Get()) image->SetSprite(stageSprite);
    if (engine::Image* image = emotionImage.Get()) image->SetSprite(emotionSprite);
    if (engine::GameObject* root = correctRoot.Get()) root->SetActive(isCorrect);
    if (engine::GameObject* root = incorrectRoot.Get()) root->SetActive(!isCorrect);
    // Sharing ownership keeps the rating alive for the raw pointers given out by Rating and passed
    // to the premium bubble.
    _rating = std::move(rating);
}

void LevelStageFeedbackItem::Show(float delay) {
    // The callback captures this, so AddTo ties the timer to the component; otherwise it could
    // fire on a destroyed item.
    _showTimer.Set(engine::Rx::Timer(delay).Subscribe([this] {
        if (auto* show = emotionShowAnimation.Get()) show->PlayForward();
    }).AddTo(this));
}

void LevelStageFeedbackItem::ShowEmoji(LevelStageNegativeRatingType type, LevelStageRating* rating) {
    RecipeFeedbackEmoji* bubble = emoji.Get();
    if (!bubble) return;
    bubble->Initialize(type, rating);
    // A fault with nothing to picture turned the bubble off: it stays off.
    if (bubble->GetGameObject()->ActiveSelf()) bubble->Show(nullptr);
}

void LevelStageFeedbackItem::TryShowPremiumEmoji() {
    PremiumRecipeFeedbackEmoji* bubble = premiumEmoji.Get();
    if (!bubble) return;
    bool shown = false;
    // Initialize reports through shown whether there is anything to display; it starts false, so
    // the bubble stays unshown unless told otherwise.
    bubble->Initialize(_rating.get(), shown);
    if (shown) bubble->Show(nullptr);
}

void LevelStageFeedbackItemEmoji::Awake() {
    if (auto* show = showAnimation.Get()) show->SetBeginState();
}

void LevelStageFeedbackItemEmoji::Show() {
    if (auto* show = showAnimation.Get()) show->PlayForward();
}

void LevelStageFeedbackItemEmoji::Hide() {
    if (auto* show = showAnimation.Get()) show->PlayBackward();
}

}  // namespace kitchen
