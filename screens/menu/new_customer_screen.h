#pragma once

#include <vector>

#include "core/customer_screen/customer_screen_settings.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/tweens/mtween_animation.h"
#include "screens/menu/customer_screen_button.h"

namespace kitchen {

// The order screen's newer button layout, when the settings ask for it:
// the main buttons in the settings' order and the one additional button,
// each made from the first template of its kind.
class NewCustomerScreen : public engine::Component {
public:
    // Nothing while the layout is off; the main buttons play in only from
    // the settings' order number on.
    void Initialize();
    void Hide();
    bool IsActive() const { return _isActive; }

    const std::vector<engine::Ref<CustomerScreenButton>>& MainButtons() const { return _mainButtons; }
    CustomerScreenButton* AdditionalButton() const { return _additionalButton.Get(); }

    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<engine::Transform> mainButtonParent;
    engine::Ref<engine::Transform> additionalButtonParent;
    std::vector<engine::Ref<CustomerScreenButton>> mainButtonTemplates;
    std::vector<engine::Ref<CustomerScreenButton>> additionalButtonTemplates;

private:
    static CustomerScreenButton* FindTemplate(const std::vector<engine::Ref<CustomerScreenButton>>& templates,
                                              CustomerScreenButtonType type);

    engine::Ref<CustomerScreenButton> _additionalButton;
    std::vector<engine::Ref<CustomerScreenButton>> _mainButtons;
    bool _isActive = false;
};

}  // namespace kitchen
