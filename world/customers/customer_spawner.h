#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "world/customers/customer.h"
#include "world/customers/kinds/customer_type.h"

namespace kitchen {

class CustomerController;

// A spot in a hub scene where a decorative customer may stand.
class CustomerSpawner : public engine::Component {
public:
    Customer* CurrentCustomer() const { return _customer.Get(); }
    // Makes one customer with the spawn chance unless one stands here already.
    void CreateCustomer();
    void DestroyCustomer();

    CustomerType customerType = CustomerType::Default;
    float spawnChance = 1.0f;
    float legsAngle = 0.0f;
    // The scene's queue when none is set.
    engine::Ref<CustomerController> customerController;

private:
    engine::Ref<Customer> _customer;
};

}  // namespace kitchen
