#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/menu/customer_screen.h"

namespace kitchen {

// The order screen until the menus bring theirs: the order's level number
// and a start button that starts cooking once. It has no day-event popup.
class PlainCustomerScreen : public CustomerScreen {
public:
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Text> orderLabel;

    void ShowEvent() override {}
    // Asks the director to start cooking; later clicks do nothing.
    void OnStartClick();
    bool HasStarted() const { return _started; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    bool _started = false;
};

}  // namespace kitchen
