#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "foundation/tweens/mtween_animation.h"
#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen {

// One customer's reaction on the day result: the face of that reaction.
class CustomerReactionIcon : public engine::Component {
public:
    struct IconData {
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        engine::Ref<engine::Sprite> iconSprite;
    };

    // Takes the sprite of the reaction (when one is listed) and waits hidden.
    void Initialize(CustomerReactionType type);
    void Show();
    CustomerReactionType Reaction() const { return _reaction; }

    // Authored.
    std::vector<IconData> iconDatas;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;

private:
    CustomerReactionType _reaction = CustomerReactionType::None;
};

}  // namespace kitchen
