#pragma once

#include "foundation/ui/screens/screen.h"

namespace kitchen {

// The content room's screen. The restaurant loop only tests whether it is the
// screen on show; it is built with the content room.
class ContentUnlockScreen : public CustomUI::Screen {};

}  // namespace kitchen
