#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The female customers' part kinds. Each is a flag set: a settings record may
// name several members and the builder picks one per customer.

KITCHEN_NAMED_ENUM(FemaleCustomerClothesType, int32_t,
    (None, 0),
    (Clothes1, 1),
    (Clothes2, 2),
    (Clothes3, 4),
    (Clothes4, 8),
    (Clothes5, 16),
    (Clothes6, 32),
    (Clothes7, 64),
    (Sweet2, 128),
    (Sweet3, 256),
    (Tropical2, 512),
    (Tropical3, 1024),
    (Tropical4, 2048),
    (Asian1, 4096),
    (Asian2, 8192),
    (Punk, 16384),
);

KITCHEN_NAMED_ENUM(FemaleCustomerEarringsType, int32_t,
    (None, 0),
    (Earrings, 1),
);

KITCHEN_NAMED_ENUM(FemaleCustomerHairstyleType, int32_t,
    (None, 0),
    (LongHair, 1),
    (Benie, 2),
    (Bun, 4),
    (HairWithBowtie, 8),
    (SweetHat, 16),
    (TropicalGrassHat, 32),
    (TropicalFlowerBun, 64),
    (TropicalFlowerLong, 128),
    (AsianHair, 256),
    (AsianHair2, 512),
    (Punk, 1024),
);

}  // namespace kitchen
