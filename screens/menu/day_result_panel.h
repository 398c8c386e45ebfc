#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/layout_group.h"
#include "foundation/tweens/mtween_animation.h"
#include "screens/menu/customer_reaction_icon.h"
#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen {

// The day result's row of the day's customer reactions, one icon per
// finished level, shown one after another.
class DayResultPanel : public engine::Component {
public:
    // Gives back the icons of an earlier call, then takes one icon per
    // reaction, in order, from the template's pool.
    void Initialize(const std::vector<CustomerReactionType>& reactions);
    // Plays the panel in; the first icon shows iconsShowStartDelay seconds
    // later, each further one delayBetweenIconsShow after the one before.
    void Show();

    const std::vector<engine::Ref<CustomerReactionIcon>>& Icons() const { return icons; }

    // Authored.
    engine::Ref<CustomerReactionIcon> iconTemplate;
    engine::Ref<engine::HorizontalLayoutGroup> iconsRoot;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    float iconsShowStartDelay = 0.0f;
    float delayBetweenIconsShow = 0.0f;

protected:
    std::vector<engine::Ref<CustomerReactionIcon>> icons;

private:
    void DestroyIcons();
    CustomerReactionIcon* CreateIcon();
};

}  // namespace kitchen
