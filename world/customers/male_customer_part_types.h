/*
 * Gives every male part member its own bit, so one field can hold several choices joined with
 * bitwise or: Clothes1 and Clothes3 together are 1 + 4 = 5. None is zero and adds nothing to a
 * set. In the clothes list Pennywise takes 1073741824, the highest positive bit of int32_t, which
 * leaves no positive single-bit value for another member.
 */
#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The male customers' part kinds. Each is a flag set: a settings record may
// name several members and the builder picks one per customer.

KITCHEN_NAMED_ENUM(MaleCustomerClothesType, int32_t,
    (None, 0),
    (Clothes1, 1),
    (Clothes2, 2),
    (Clothes3, 4),
    (Clothes4, 8),
    (Clothes5, 16),
    (Clothes6, 32),
    (Clothes7, 64),
    (Sweet1, 128),
    (Pirate1, 256),
    (Pirate2, 512),
    (Pirate3, 1024),
    (Pirate4, 2048),
    (Tropical1, 4096),
    (Boss1, 8192),
    (Boss2, 16384),
    (Boss3, 32768),
    (Boss4, 65536),
    (Cowboy1, 131072),
    (Cowboy2, 262144),
    (Cowboy3, 524288),
    (North1, 1048576),
    (North2, 2097152),
    (North3, 4194304),
    (Asia1, 8388608),
    (Boss5, 16777216),
    (Punk1, 33554432),
    (Punk2, 67108864),
    (JackLantern, 134217728),
    (Drakula, 268435456),
    (Zombie, 536870912),
    (Pennywise, 1073741824),
);

// Bits mean something only within their own enum: Boss1 is 256 here but 8192 among the clothes, so
// a raw value can't be carried from one to the other.
KITCHEN_NAMED_ENUM(MaleCustomerHairstyleType, int32_t,
    (None, 0),
    (Benie, 1),
    (Bandana, 2),
    (Beret, 4),
    (Pirate, 8),
    (Tophat, 16),
    (PirateTriangle, 32),
    (PirateDreadlocks, 64),
    (TropicalHat, 128),
    (Boss1, 256),
    (Boss2, 512),
    (Boss3, 1024),
    (Boss4, 2048),
    (WinterHat, 4096),
    (WinterBeanie, 8192),
    (SantaHat, 16384),
    (Sombrerro, 32768),
    (BowlerHat, 65536),
    (CowboyHat, 131072),
    (AsianHair, 262144),
    (Boss5, 524288),
    (Punk1, 1048576),
    (Punk2, 2097152),
    (Dracula, 4194304),
    (ClownHair, 8388608),
);

// MaleCustomerSettings starts this field at Head1, not None, so a new record already has one head
// to draw.
KITCHEN_NAMED_ENUM(MaleCustomerHeadType, int32_t,
    (None, 0),
    (Head1, 1),
    (Head2, 2),
    (Head3, 4),
    (Head4, 8),
    (AsiaBossHead, 16),
    (ZombieHead, 32),
    (Pennywise, 64),
    (JackLantern, 128),
    (VampireHead, 256),
);

// Empty has a bit of its own, unlike None, so it can stand in a set beside a mustache: Mustache1
// with Empty is 3.
KITCHEN_NAMED_ENUM(MaleCustomerMustacheType, int32_t,
    (None, 0),
    (Mustache1, 1),
    (Empty, 2),
    (Boss2, 4),
);

// As with heads, the settings field starts at a real member, Nose, and not at None.
KITCHEN_NAMED_ENUM(MaleCustomerNoseType, int32_t,
    (None, 0),
    (Nose, 1),
    (WideNose, 2),
    (Vampire, 4),
    (ZombieNose, 8),
);

}  // namespace kitchen
