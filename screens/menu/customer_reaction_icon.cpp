/*
 * Prepares a reaction's icon and plays it in: Initialize picks the sprite and rewinds the
 * animation, Show then runs it.
 */
#include "screens/menu/customer_reaction_icon.h"

namespace kitchen {

void CustomerReactionIcon::Initialize(CustomerReactionType type) {
    _reaction = type;
    for (const IconData& data : iconDatas) {
        // The first matching entry wins; without a match the image keeps its sprite.
        if (data.customerReactionType != type) continue;
        if (engine::Image* image = iconImage.Get()) image->SetSprite(data.iconSprite.Get());
        break;
    }
    if (MTweens::MTweenAnimation* animation = showAnimation.Get()) animation->SetBeginState();
}

void CustomerReactionIcon::Show() {
    if (MTweens::MTweenAnimation* animation = showAnimation.Get()) animation->PlayForwardFromStart();
}

}  // namespace kitchen
