/*
 * Picks one random line for a customer's reaction and shows it, localised, on the label that
 * belongs to that reaction.
 */
#include "screens/results/recipe_comment_emoji.h"

#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {

void RecipeCommentEmoji::Initialize(CustomerReactionType reaction) {
    _reaction = reaction;
    for (const CommentInfo& info : commentInfos)
        if (engine::Text* label = info.commentLabel.Get()) label->GetGameObject()->SetActive(false);
    // The first entry for the reaction wins, even if its label is missing; later duplicates are
    // never reached.
    for (const CommentInfo& info : commentInfos) {
        if (info.customerReactionType != reaction) continue;
        if (engine::Text* label = info.commentLabel.Get()) {
            label->SetText(engine::sdk::Plovix::getLocalizedString(ArrayExtention::RandomObject(info.commentTexts)));
            label->GetGameObject()->SetActive(true);
        }
        return;
    }
}

}  // namespace kitchen
