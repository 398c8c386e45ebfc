#pragma once

#include <functional>

#include "engine/core/component.h"
#include "screens/results/recipe_comment_emoji.h"
#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen {

// The prize customer's bubble. A plain panel for now: it shows and hides at
// once and calls back.
class RewardCustomerEmoji : public engine::Component {
public:
    virtual void Show(std::function<void()> callback);
    virtual void Hide(std::function<void()> callback);
};

}  // namespace kitchen
