/*
 * Adds a click listener at wake-up, registered under this component, that opens the SDK's support
 * page.
 */
#include "foundation/ui/widgets/support_button.h"

#include "engine/sdk/plovix.h"

namespace kitchen {

void SupportButton::Awake() {
    if (engine::Button* button = _button.Get())
        button->onClick.AddListener([] { engine::sdk::Plovix::showSupportPage(""); }, this);
}

}  // namespace kitchen
