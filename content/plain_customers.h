#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "world/customers/customer_controller.h"
#include "world/customers/fog_controller.h"

namespace kitchen::content {

// The line of guests until the customers' authored parts and settings are
// in: each order brings one plain guest object, named after the day's
// customer kind, to the counter; it leaves when the next one is due. It
// carries no Customer component, so nothing reads an order bubble from it.
class PlainCustomerController : public CustomerController {
public:
    Customer* CurrentCustomer() const override { return nullptr; }
    // The plain guest standing at the counter, if any.
    engine::GameObject* Guest() const { return _guest.Get(); }

    void ShowNewCustomer() override;
    void ShowRewardCustomer(std::function<void()> callback) override;
    void ShowRewardIngredientsCustomer(std::function<void()> callback) override;
    void CreateBossCustomer() override;
    void SetBossInitialPosition() override;
    void HideCustomer(bool immediately, std::function<void()> callback) override;

private:
    void PlaceGuest(engine::Transform* spot, const std::string& kind);
    std::string DayCustomerKind() const;

    engine::Ref<engine::GameObject> _guest;
};

// The scene fog's state, kept for when the hubs bring a fog to set.
class PlainFogController : public FogController {
public:
    State Current() const { return _state; }
    void SetState(State state, bool /*immediately*/) override { _state = state; }

private:
    State _state = State::None;
};

}  // namespace kitchen::content
