/*
 * Stands in one bare guest object at a time for the day's customer. The show methods and the boss
 * method all go through PlaceGuest, which replaces the guest held in _guest, and HideCustomer
 * removes it. Nothing is animated, so callbacks run before the call returns.
 */
#include "content/plain_customers.h"

#include "core/recipes/i_recipe.h"
#include "core/recipes/recipe_day_set.h"
#include "engine/core/game_object.h"

namespace kitchen::content {

// Without a recipe set for the day, the kind falls back to "Default".
std::string PlainCustomerController::DayCustomerKind() const {
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> recipe;
    CurrentRecipeData(set, recipe);
    return set ? EnumToString(set->CustomerType()) : std::string("Default");
}

// The old guest goes first, so two never stand here together. A null spot leaves the new one at
// its parent's origin.
void PlainCustomerController::PlaceGuest(engine::Transform* spot, const std::string& kind) {
    if (engine::GameObject* old = _guest.Get()) engine::Destroy(old);
    engine::GameObject* guest = engine::GameObject::Create("Customer " + kind, GetTransform());
    if (spot) guest->GetTransform()->SetPositionAndRotation(spot->GetPosition(), spot->GetRotation());
    _guest = guest;
}

void PlainCustomerController::ShowNewCustomer() { PlaceGuest(customerTransform.Get(), DayCustomerKind()); }

void PlainCustomerController::ShowRewardCustomer(std::function<void()> callback) {
    PlaceGuest(customerTransform.Get(), "Reward");
    if (callback) callback();
}

void PlainCustomerController::ShowRewardIngredientsCustomer(std::function<void()> callback) {
    PlaceGuest(customerTransform.Get(), "Reward");
    if (callback) callback();
}

void PlainCustomerController::CreateBossCustomer() {
    PlaceGuest(bossCustomerTransform.Get(), DayCustomerKind());
}

// Moves an existing guest only, with a fixed rotation in place of the spot's own.
void PlainCustomerController::SetBossInitialPosition() {
    engine::GameObject* guest = _guest.Get();
    engine::Transform* spot = bossCustomerTransform.Get();
    if (guest && spot) guest->GetTransform()->SetPositionAndRotation(spot->GetPosition(), engine::Quaternion(1, 0, 0, 0));
}

void PlainCustomerController::HideCustomer(bool /*immediately*/, std::function<void()> callback) {
    if (engine::GameObject* guest = _guest.Get()) engine::Destroy(guest);
    _guest = nullptr;
    if (callback) callback();
}

}  // namespace kitchen::content
