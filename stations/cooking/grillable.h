#pragma once

#include "engine/core/component.h"

namespace kitchen {

// The part of an ingredient object that can be roasted. Declared for the
// slicing of ingredients, which hands the roast on to every piece; built with
// the grill.
class Grillable : public engine::Component {
public:
    // The roast applied so far.
    virtual float CurrentGrillPower() const = 0;
    // Stores the power as the current roast and shows it on the object's
    // renderer; fails silently.
    virtual void SetGrill(float power) = 0;
};

}  // namespace kitchen
