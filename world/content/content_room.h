#pragma once

#include "engine/core/component.h"

namespace kitchen {

class Restaurant;

// The room where a newly unlocked item is delivered. Declared for the
// restaurant loop; built with the content room.
class ContentRoom : public engine::Component {
public:
    // Prepares a newly created room for the restaurant.
    virtual void Initialize(Restaurant* restaurant) = 0;
};

}  // namespace kitchen
