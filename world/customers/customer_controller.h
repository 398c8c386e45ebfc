#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace kitchen {

class Customer;

// The customer queue in front of the counter, as the restaurant loop drives
// it. Declared for the loop; built with the customers. The camera move that
// goes with resultCameraTransform joins once the camera's move settings exist.
class CustomerController : public engine::Component {
public:
    // The customer at the counter, or none.
    virtual Customer* CurrentCustomer() const = 0;

    // Moves the queue forward, refreshes the day's customers, makes the first
    // one current and walks it to the counter, where it shows its order.
    virtual void ShowNewCustomer() = 0;
    // As ShowNewCustomer, for the prize and the ingredient-reward customer.
    virtual void ShowRewardCustomer(std::function<void()> callback) = 0;
    virtual void ShowRewardIngredientsCustomer(std::function<void()> callback) = 0;
    // Moves the queue forward and places the first customer at the boss place at once.
    virtual void CreateBossCustomer() = 0;
    // Puts the current customer, if any, at the boss place with no rotation.
    virtual void SetBossInitialPosition() = 0;
    // The current customer stops being current, leaves, hides and is
    // destroyed, then the callback runs; with none it runs at once.
    virtual void HideCustomer(bool immediately, std::function<void()> callback) = 0;

    // The camera pose facing the customer.
    engine::Ref<engine::Transform> defaultCameraTransform;
    // The camera pose for watching the customer receive the dish.
    engine::Ref<engine::Transform> resultCameraTransform;
};

}  // namespace kitchen
