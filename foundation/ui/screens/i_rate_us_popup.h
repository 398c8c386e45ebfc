#pragma once

#include <functional>

#include "engine/core/component.h"

namespace kitchen {

// The rate-us prompt that the screen manager opens; the menus build it.
class IRateUsPopup : public engine::Component {
public:
    // Opens the prompt; the callback runs once, when the player rates or
    // closes it.
    virtual void OpenPopup(std::function<void()> onClose) = 0;
};

}  // namespace kitchen
