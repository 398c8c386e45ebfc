#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/menu/customer_screen.h"

namespace kitchen {

// The order screen until the menus bring theirs: the order's level number,
// a start button that starts cooking once, and buttons that open the shop
// on its first tab and the wardrobe. It has no day-event popup.
class PlainCustomerScreen : public CustomerScreen {
public:
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Text> orderLabel;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> wardrobeButton;

    void ShowEvent() override {}
    // Asks the director to start cooking; later clicks do nothing.
    void OnStartClick();
    bool HasStarted() const { return _started; }
    void OnShopClick();
    void OnWardrobeClick();

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    bool _started = false;
};

}  // namespace kitchen
