#include "world/customers/customer_bubbles.h"

#include "engine/core/game_object.h"

namespace kitchen {

namespace {

void Switch(engine::Component* panel, bool active, const std::function<void()>& callback) {
    panel->GetGameObject()->SetActive(active);
    if (callback) callback();
}

}  // namespace

void RewardCustomerEmoji::Show(std::function<void()> callback) { Switch(this, true, callback); }
void RewardCustomerEmoji::Hide(std::function<void()> callback) { Switch(this, false, callback); }

}  // namespace kitchen
