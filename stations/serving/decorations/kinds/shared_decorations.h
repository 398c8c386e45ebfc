#pragma once

// Runs of decorations that several decoration stages number alike: a stage
// lists the run inside its KITCHEN_NAMED_ENUM, the numbers written out here
// once, since they are stored.

// The pie's and the waffle's first thirty decorations.
#define KITCHEN_SWEET_DECORATIONS_0_29 \
    (None, 0), \
    (Berry, 1), \
    (Cream, 2), \
    (Star, 3), \
    (Barbeque, 4), \
    (ChocoSyrup, 5), \
    (CreamSauce, 6), \
    (Ketchup, 7), \
    (MapleSyrup, 8), \
    (Mayo, 9), \
    (Tabasco, 10), \
    (Yogurt, 11), \
    (CherryPart, 12), \
    (ChocoChip, 13), \
    (DryChili, 14), \
    (Flowers, 15), \
    (Greens, 16), \
    (MMS, 17), \
    (Pepper, 18), \
    (Salt, 19), \
    (Sesame, 20), \
    (Sprinkles, 21), \
    (Bacon, 22), \
    (CandyCorn, 23), \
    (Olives, 24), \
    (Pretzels, 25), \
    (Anchovies, 26), \
    (Blueberry, 27), \
    (Mints, 28), \
    (PotatoChips, 29)

// The hot dish's and the salad's toppings numbered 9 to 26.
#define KITCHEN_TOPPINGS_9_26 \
    (Cherry, 9), \
    (ChocoChip, 10), \
    (DryChili, 11), \
    (Flowers, 12), \
    (Greens, 13), \
    (MMS, 14), \
    (Pepper, 15), \
    (Salt, 16), \
    (Sesame, 17), \
    (Sprinkles, 18), \
    (Bacon, 19), \
    (CandyCorn, 20), \
    (Olives, 21), \
    (Pretzels, 22), \
    (Anchovies, 23), \
    (Blueberry, 24), \
    (Mints, 25), \
    (PotatoChips, 26)
