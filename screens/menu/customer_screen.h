#pragma once

#include "foundation/ui/screens/screen.h"

namespace kitchen {

// The order screen, as the restaurant loop drives it. Declared for the loop;
// built with the menus.
class CustomerScreen : public CustomUI::Screen {
public:
    // Whether the screen may open the day-event popup.
    void SetCanShowEvent(bool value) { _showEvent = value; }
    // Shows the day-event button and, on the first recipe of a day set and
    // when allowed, opens the day-event popup.
    virtual void ShowEvent() = 0;

    bool _showEvent = false;
};

}  // namespace kitchen
