#include "world/customers/order_reading.h"

#include <algorithm>

#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "world/customers/customer.h"
#include "world/customers/customer_controller.h"

namespace kitchen {

bool OrderReadable(bool boss) {
    CustomerController* customers = engine::FindObjectOfType<CustomerController>();
    if (!customers) return true;
    if (boss) return customers->CurrentCustomer() != nullptr;
    if (Customer* customer = customers->CurrentCustomer())
        return customer->CurrentCustomerState().Value() == Customer::CustomerState::Showed;
    // No one at the counter: the next comes once the last guest has left the
    // line's object; with no one there at all, there is no order to read.
    const auto& line = customers->CustomersQueue();
    for (Customer* guest : customers->GetGameObject()->GetComponentsInChildren<Customer>(true)) {
        const bool queued = std::any_of(line.begin(), line.end(), [guest](const auto& c) { return c.Get() == guest; });
        if (!queued) return false;
    }
    return line.empty();
}

}  // namespace kitchen

namespace kitchen {

namespace {
// Game seconds the order may take to be shown before cooking starts anyway.
constexpr float kReadSeconds = 10.0f;
}  // namespace

engine::Routine ReadOrder(bool boss) {
    const double since = engine::Time::UnscaledTime();
    const engine::WaitUntil read{
        [&] { return OrderReadable(boss) || engine::Time::UnscaledTime() - since > kReadSeconds; }};
    co_await read;
}

}  // namespace kitchen
