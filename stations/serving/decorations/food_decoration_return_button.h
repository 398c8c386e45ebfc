#pragma once

#include "engine/ui/button.h"
#include "foundation/ui/panels/base_panel.h"
#include "stations/serving/decorations/i_food_decoration.h"

namespace kitchen {

// The button that puts a running decoration back on the plate.
class FoodDecorationReturnButton : public BasePanel {
public:
    // Raised with the button whose UI button was clicked.
    static engine::Action<FoodDecorationReturnButton*>& OnClick();

    engine::Ref<engine::Button> button;

    IFoodDecoration* Decoration() const;
    void Initialize(IFoodDecoration* decoration);
    bool IsEnabled() const;
    void SetIsEnabled(bool enabled);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Component> decoration_;
};

}  // namespace kitchen
