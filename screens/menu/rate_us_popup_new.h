#pragma once

#include "foundation/ui/screens/i_rate_us_popup.h"

namespace kitchen {

// The menus' rate-us prompt, the one the screen manager opens. Declared for
// the screen manager; built with the rate-us popups.
class RateUsPopupNew : public IRateUsPopup {};

}  // namespace kitchen
