#pragma once

#include "engine/core/event.h"

namespace kitchen {

// The fridge's stage UI as the fridge sees it: the page scroll's horizontal
// position, 0 at the first page and 1 at the last, raised as it moves.
class IFridgeContentMover {
public:
    virtual ~IFridgeContentMover() = default;
    virtual engine::Event<float>& OnContentMove() = 0;
};

}  // namespace kitchen
