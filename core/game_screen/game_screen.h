#pragma once

#include "engine/core/object.h"
#include "foundation/input/joystick.h"
#include "foundation/ui/screens/screen.h"

namespace kitchen {

// The screen shown while a level is cooked.
class GameScreen : public CustomUI::Screen {
public:
    engine::Ref<Joystick> joystick;
};

}  // namespace kitchen
