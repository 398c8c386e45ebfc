#pragma once

#include <functional>

#include "world/customers/ingredient_bubble.h"

namespace kitchen {

// The base of the result screen's ingredient bubbles: its strip keeps a
// default width up to a few icons and grows beyond them.
class BaseEmoji : public IngredientBubble {
public:
    void Hide(bool fromStart, std::function<void()> callback) { PlayHide(fromStart, std::move(callback)); }
    void UpdateViewWidth(engine::RectTransform* rect);
    // The hide and show animations back at their begin states.
    virtual void ResetTweens();

    float defaultViewWidth = 222.0f;
    int maxIngredientsCountForDefaultViewWidth = 2;

protected:
    void Awake() override;
};

}  // namespace kitchen
