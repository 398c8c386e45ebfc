#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/camera/camera_translate_settings.h"
#include "core/recipes/day_event_type.h"
#include "core/recipes/recipe_day_set.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "foundation/values/min_max.h"
#include "world/customers/customer.h"
#include "world/customers/customer_builders.h"
#include "world/customers/customer_settings.h"
#include "world/customers/kinds/customer_type.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen {

// The day's customers in line behind the counter: built for the rest of the
// day, stepped forward for every order, the first walking up to show its
// order; served customers hide and are destroyed.
class CustomerController : public engine::Component {
public:
    // The customer at the counter, or none.
    virtual Customer* CurrentCustomer() const { return _currentCustomer.Get(); }
    const std::vector<engine::Ref<Customer>>& CustomersQueue() const { return customersQueue; }
    engine::Transform* CustomerTransform() const { return customerTransform.Get(); }
    engine::Transform* DefaultCameraTransform() const { return defaultCameraTransform.Get(); }
    const CameraTranslateSettings& DefaultCameraTranslateSettings() const { return defaultCameraTranslateSettings; }
    engine::Transform* ResultCameraTransform() const { return resultCameraTransform.Get(); }
    const CameraTranslateSettings& ResultCameraTranslateSettings() const { return resultCameraTranslateSettings; }

    // Steps the line forward, checks the day, and walks the first customer
    // up to show its order.
    virtual void ShowNewCustomer();
    // As ShowNewCustomer without the day check, for the prize and the
    // ingredient-reward customer; the callback runs at the end of their show.
    virtual void ShowRewardCustomer(std::function<void()> callback);
    virtual void ShowRewardIngredientsCustomer(std::function<void()> callback);
    // Steps forward, checks the day and places the first one at the boss spot.
    virtual void CreateBossCustomer();
    virtual void SetBossInitialPosition();
    void ShowCurrentCustomer();
    // The current customer leaves the line, hides and is destroyed, then the
    // callback runs; with none it runs at once.
    virtual void HideCustomer(bool immediately, std::function<void()> callback);
    Customer* GetCustomer() const;
    // A decorative customer under the parent, never queued; the caller owns it.
    Customer* CreateCustomer(CustomerType type, engine::Transform* parent);
    // Rebuilds the line unless it already holds what the rest of the day needs.
    void CheckCurrentDayCustomers();
    void DestroyAllCustomers();

    engine::Ref<engine::Transform> defaultCameraTransform;
    CameraTranslateSettings defaultCameraTranslateSettings;
    engine::Ref<engine::Transform> resultCameraTransform;
    CameraTranslateSettings resultCameraTranslateSettings;
    engine::Ref<engine::Transform> customerTransform;
    engine::Ref<engine::Transform> bossCustomerTransform;
    engine::Ref<CustomerDirector> customerDirector;
    engine::Vector3 queueStartPositionOffset{0.0f};
    MinMaxFloat positionOffsetByX{-5.0f, 5.0f};
    float positionOffsetByZ = 25.0f;
    MinMaxFloat rotationRangeInQueue{-20.0f, 20.0f};
    engine::Ref<RewardCustomerSettings> rewardCustomerSettings;
    std::vector<engine::Ref<BaseCustomerSettings>> customersSettings;
    // Whether enough locked ingredients remain for an ingredient-reward
    // customer; none: the shop's reward-ingredient data answers.
    std::function<bool(DayEventType, HubType, int)> checkRewardIngredients;

protected:
    // The current day set and recipe; the recipe manager's by default.
    virtual void CurrentRecipeData(const IRecipeDaySet*& recipeSet, std::shared_ptr<IRecipe>& recipe) const;

private:
    bool IngredientCustomerDue(const IRecipeDaySet& set, const IRecipe& recipe) const;
    void CreateAllCustomers(const IRecipeDaySet& set, const IRecipe& current);
    void CreateCustomer(std::shared_ptr<IRecipe> recipe, const ICustomerSettings* settings, bool isEvent);
    const BaseCustomerSettings* DrawSettings(CustomerType type) const;
    void TryChangeCustomerPosition(Customer* customer) const;
    void MoveCustomersInQueue();
    // Makes the first queued customer current and walks it to the counter.
    void WalkUp(std::function<void(Customer*)> onArrival);

    std::vector<engine::Ref<Customer>> customersQueue;
    engine::Ref<Customer> _currentCustomer;
    const IRecipeDaySet* currentRecipeSet = nullptr;
};

}  // namespace kitchen
