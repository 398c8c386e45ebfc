/*
 * Resets the bubble's animations and sizes its strip by the number of ingredients.
 */
#include "world/customers/base_emoji.h"

#include <algorithm>

namespace kitchen {

void BaseEmoji::Awake() { ResetTweens(); }

void BaseEmoji::ResetTweens() {
    if (auto* hide = hideAnimation.Get()) hide->SetBeginState();
    if (auto* show = showAnimation.Get()) show->SetBeginState();
}

void BaseEmoji::UpdateViewWidth(engine::RectTransform* rect) {
    // With the default limit of 2, five ingredients give 3 extra widths on top of 222; two or
    // fewer give none.
    const int beyond = std::max(0, static_cast<int>(ingredients.size()) - maxIngredientsCountForDefaultViewWidth);
    SetWidth(rect, defaultViewWidth + additionalViewWidthPerIngredient * static_cast<float>(beyond));
}

}  // namespace kitchen
