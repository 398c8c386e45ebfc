#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "foundation/ui/panels/base_panel.h"
#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen {

// The comment a customer makes on its meal: one localised line drawn from
// the texts of its reaction.
class RecipeCommentEmoji : public BasePanel {
public:
    struct CommentInfo {
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        std::vector<std::string> commentTexts;
        engine::Ref<engine::Text> commentLabel;
    };

    // Every label off, then the reaction's own on with one of its texts; a
    // reaction without an entry shows no text.
    virtual void Initialize(CustomerReactionType reaction);
    CustomerReactionType Reaction() const { return _reaction; }

    std::vector<CommentInfo> commentInfos;

private:
    CustomerReactionType _reaction = CustomerReactionType::None;
};

}  // namespace kitchen
