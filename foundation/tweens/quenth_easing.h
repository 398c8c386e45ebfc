#pragma once

#include "foundation/tweens/easing.h"

namespace kitchen::Quenth {

// The component tween family eases with the same curves, under its own names.
using EasingType = MTweens::EasingType;
using Easing = MTweens::Easing;
using MathHelper = MTweens::Easing::MathHelper;

}  // namespace kitchen::Quenth
