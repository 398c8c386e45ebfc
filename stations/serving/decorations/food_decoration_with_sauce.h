#pragma once

#include "engine/render/spline.h"
#include "stations/serving/decorations/base_food_decoration_with_container.h"
#include "stations/serving/decorations/sauce_container.h"

namespace kitchen {

// The sauce decoration: a bottle the player moves over the dish, drawing
// sauce lines while the finger is down.
class FoodDecorationWithSauce : public BaseFoodDecorationWithContainer {
public:
    // Authored.
    engine::Ref<SauceContainer> sauceContainerTemplate;
    // The look of one sauce line, in the tool's own hierarchy.
    engine::Ref<engine::Spline> sauceSpline;

    SauceContainer* Bottle() const { return sauceContainer_.Get(); }

protected:
    BaseFoodDecorationContainer* CreateContainer() override;
    engine::Vector3 PrepareForDecorationStart(TablewareContainer& dish) override;

private:
    engine::Ref<SauceContainer> sauceContainer_;
};

}  // namespace kitchen
