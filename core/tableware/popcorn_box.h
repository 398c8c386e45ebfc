#pragma once

#include "core/tableware/serving_vessel.h"

namespace kitchen {

// The popcorn box: the customer eats from it with its own meal.
class PopcornBox : public ServingVessel {
public:
    // The box is served as it is: it calls back at once.
    void UnloadCookedObjects(ITablewareContainer* /*tablewareContainer*/,
                             std::function<void()> onFinishCallback) override {
        if (onFinishCallback) onFinishCallback();
    }
};

}  // namespace kitchen
