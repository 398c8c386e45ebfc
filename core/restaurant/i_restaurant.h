#pragma once

namespace kitchen {

// What the game flow asks of the restaurant director: the scene component
// that runs customers, levels and days implements it.
class IRestaurant {
public:
    virtual ~IRestaurant() = default;
    // Brings the next customer for the current level number: a reward
    // customer when the level just played asks for one, otherwise the order.
    virtual void ShowNewCustomer() = 0;
};

}  // namespace kitchen
