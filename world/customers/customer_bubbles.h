#pragma once

#include <functional>

#include "engine/core/component.h"
#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen {

// The prize customer's bubble. A plain panel for now: it shows and hides at
// once and calls back.
class RewardCustomerEmoji : public engine::Component {
public:
    virtual void Show(std::function<void()> callback);
    virtual void Hide(std::function<void()> callback);
};

// The comment a customer makes on its meal. A plain panel for now.
class RecipeCommentEmoji : public engine::Component {
public:
    virtual void Initialize(CustomerReactionType reaction) { _reaction = reaction; }
    virtual void Show(bool immediately, bool fromStart, std::function<void()> callback);
    virtual void Hide(bool immediately, bool fromStart, std::function<void()> callback);
    CustomerReactionType Reaction() const { return _reaction; }

private:
    CustomerReactionType _reaction = CustomerReactionType::None;
};

}  // namespace kitchen
