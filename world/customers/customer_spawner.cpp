/*
 * Places at most one customer at the spawner's transform, by chance, and removes it again. Both
 * methods share the current-customer reference: while it holds someone, creation does nothing, so
 * a new roll needs the old customer gone first.
 */
#include "world/customers/customer_spawner.h"

#include "engine/core/game_object.h"
#include "engine/core/find_objects.h"
#include "engine/util/random.h"
#include "world/customers/customer_controller.h"

namespace kitchen {

void CustomerSpawner::CreateCustomer() {
    if (_customer || spawnChance <= 0.0f) return;
    // With a chance of 0.25, a roll of 0.3 leaves the spot empty; at 1 no roll exceeds it.
    if (engine::Random::Range(0.0f, 1.0f) > spawnChance) return;
    CustomerController* controller = customerController ? customerController.Get()
                                                        : engine::FindObjectOfType<CustomerController>();
    if (!controller) return;
    Customer* customer = controller->CreateCustomer(customerType, GetTransform());
    if (!customer) return;
    _customer = customer;
    if (engine::Transform* legs = customer->LegsPartsTransform()) {
        glm::vec3 euler = legs->GetLocalEulerAngles();
        // Only the x angle is replaced; y and z keep what the customer came with.
        euler.x = legsAngle;
        legs->SetLocalEulerAngles(euler);
    }
}

void CustomerSpawner::DestroyCustomer() {
    if (Customer* customer = _customer.Get()) engine::Destroy(customer->GetGameObject());
    _customer = nullptr;
}

}  // namespace kitchen
