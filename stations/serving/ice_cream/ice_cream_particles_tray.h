#pragma once

#include <functional>

#include "core/tableware/tableware_container.h"

namespace kitchen {

// The tray of toppings the ball is rolled over; it pours nothing out.
// Toppings authored on it are held from the start.
class IceCreamParticlesTray : public TablewareContainer {
public:
    void UnloadCookedObjects(ITablewareContainer* /*tablewareContainer*/,
                             std::function<void()> onFinishCallback) override {
        if (onFinishCallback) onFinishCallback();
    }

protected:
    void Awake() override;
};

}  // namespace kitchen
