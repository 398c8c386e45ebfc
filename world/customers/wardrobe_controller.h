#pragma once

#include "engine/core/component.h"

namespace kitchen {

// The wardrobe view. Declared for the restaurant loop; built with the wardrobe.
class WardrobeController : public engine::Component {
public:
    virtual void ShowWardrobe() = 0;
    virtual void HideWardrobe() = 0;
};

}  // namespace kitchen
