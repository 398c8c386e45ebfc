/*
 * Keeps the line of customers for the recipes left in the day and brings its front member to the
 * counter and away again. CheckCurrentDayCustomers compares the line with what the day set still
 * needs and rebuilds it on a mismatch. The show methods step the line forward first, then pass the
 * front customer to WalkUp, which makes it current and runs a callback on arrival. HideCustomer
 * takes the current customer out of the line, so the next one in line is then at the front.
 */
#include "world/customers/customer_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "core/day/day_recipe_manager.h"
#include "core/recipes/i_recipe.h"
#include "core/recipes/recipe_manager.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace kitchen {

namespace {

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

}  // namespace

void CustomerController::CurrentRecipeData(const IRecipeDaySet*& recipeSet, std::shared_ptr<IRecipe>& recipe) const {
    int day = 0;
    RecipeManager::Instance()->CalculateCurrentRecipeData(day, recipeSet, recipe, true);
}

// The recipe's own flag is tested first, so neither the hook nor the shop is asked for a recipe
// without it. A set hook replaces the shop's answer entirely; with neither hook nor shop the
// result is false.
bool CustomerController::IngredientCustomerDue(const IRecipeDaySet& set, const IRecipe& recipe) const {
    if (!recipe.ShowRewardIngredients()) return false;
    if (checkRewardIngredients) return checkRewardIngredients(set.DayEventType(), set.HubType(), 3);
    ShopManager* shop = ShopManager::Instance();
    return shop && shop->RewardIngredientsData().CheckIngredients(set.DayEventType(), set.HubType(), 3);
}

void CustomerController::CheckCurrentDayCustomers() {
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> current;
    CurrentRecipeData(set, current);
    if (!set || !current) {
        engine::Log::Error("CustomerController: no day set or recipe to build the customers for");
        return;
    }
    // The line is kept only if it was built for this same set and its length matches. Each
    // remaining recipe counts one customer plus one for each extra due: three recipes left, the
    // first with a reward customer, need 1 + 1 + 1 + 1 = 4. Only the lengths are compared, not the
    // recipes the customers hold.
    if (currentRecipeSet == set && !customersQueue.empty()) {
        size_t needed = 0;
        for (int i = set->IndexOf(current.get()); i < set->RecipesCount(); ++i) {
            const std::shared_ptr<IRecipe> recipe = set->GetRecipe(i);
            if (!recipe) continue;
            needed += 1 + (recipe->ShowRewardCustomer() ? 1 : 0) + (IngredientCustomerDue(*set, *recipe) ? 1 : 0);
        }
        if (needed == customersQueue.size()) return;
    }
    // The old line must go first, since new customers are placed relative to the last one in the
    // queue.
    DestroyAllCustomers();
    CreateAllCustomers(*set, *current);
    currentRecipeSet = set;
}

void CustomerController::DestroyAllCustomers() {
    for (auto& customer : customersQueue)
        if (customer) engine::Destroy(customer->GetGameObject());
    customersQueue.clear();
    _currentCustomer = nullptr;
}

void CustomerController::CreateAllCustomers(const IRecipeDaySet& set, const IRecipe& current) {
    const DayEventInfo* event = nullptr;
    // The pointer is reset on failure so that whatever the call may have left in it is not used;
    // isEvent is then false for the whole line.
    if (!DayRecipeManager::Instance()->TryGetDayEvent(set.DayEventType(), event)) event = nullptr;
    for (int i = set.IndexOf(&current); i < set.RecipesCount(); ++i) {
        std::shared_ptr<IRecipe> recipe = set.GetRecipe(i);
        if (!recipe) continue;
        const RecipeResultType result = recipe->ResultType();
        const bool isEvent = event && std::find(event->recipeResultTypes.begin(), event->recipeResultTypes.end(),
                                                result) != event->recipeResultTypes.end();
        const BaseCustomerSettings* settings = DrawSettings(set.CustomerType());
        if (settings) CreateCustomer(recipe, settings, isEvent);
        // Extra customers stand directly behind the recipe's own customer and share its recipe, so
        // a recipe with both extras fills three places in a row. The counting in
        // CheckCurrentDayCustomers must follow the same conditions as these lines, or the lengths
        // stop matching.
        if (recipe->ShowRewardCustomer()) CreateCustomer(recipe, rewardCustomerSettings.Get(), false);
        if (IngredientCustomerDue(set, *recipe)) CreateCustomer(recipe, rewardCustomerSettings.Get(), false);
    }
}

const BaseCustomerSettings* CustomerController::DrawSettings(CustomerType type) const {
    std::vector<const BaseCustomerSettings*> fitting;
    for (const auto& settings : customersSettings)
        if (settings && settings->CustomerType() == type) fitting.push_back(settings.Get());
    if (fitting.empty()) {
        engine::Log::Error("CustomerController: no customer settings of type " + std::string(EnumToString(type)));
        return nullptr;
    }
    // The drawn number is used directly as an index, which relies on the upper bound being
    // exclusive: three fitting records give 0, 1 or 2. The empty case has already returned above.
    return fitting[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fitting.size())))];
}

void CustomerController::CreateCustomer(std::shared_ptr<IRecipe> recipe, const ICustomerSettings* settings,
                                        bool isEvent) {
    Customer* customer = customerDirector && settings ? customerDirector->GetCustomer(settings) : nullptr;
    if (!customer) {
        // Left out of the line: the rest of the day still plays.
        engine::Log::Error("CustomerController: no customer could be built for the day's settings");
        return;
    }
    engine::Transform* t = customer->GetTransform();
    t->SetParent(GetTransform(), true);
    // Everyone starts at the counter spot; the first of the line stays there, and
    // TryChangeCustomerPosition moves the others behind the one ahead.
    if (engine::Transform* spot = customerTransform.Get()) t->SetPositionAndRotation(spot->GetPosition(), spot->GetRotation());
    customer->Initialize(std::move(recipe), isEvent);
    customer->ShowImmediately();
    // Must run before the customer is queued, because it reads the back of the queue as the one
    // ahead.
    TryChangeCustomerPosition(customer);
    customersQueue.emplace_back(customer);
}

// The second customer stands at the first one's position plus queueStartPositionOffset. From the
// third on, x is drawn around the customer ahead and z grows by a fixed step: with the default 25
// and the second at z = 10, the third stands at 35 and the fourth at 60. As x builds on the one
// ahead, sideways shifts can add up along the line.
void CustomerController::TryChangeCustomerPosition(Customer* customer) const {
    if (customersQueue.empty() || !customersQueue.back()) return;
    const engine::Vector3 p = customersQueue.back()->GetTransform()->GetPosition();
    const engine::Vector3 position =
        customersQueue.size() == 1
            ? p + queueStartPositionOffset
            : engine::Vector3(p.x + positionOffsetByX.Random(), p.y, p.z + positionOffsetByZ);
    customer->GetTransform()->SetPositionAndRotation(position, Yaw(rotationRangeInQueue.Random()));
}

void CustomerController::MoveCustomersInQueue() {
    // Runs from the back so that each customer reads the place ahead before the one standing there
    // is told to move. With three queued, k is 2, then 1; the front one is left for WalkUp, and an
    // empty or single line does nothing.
    for (size_t k = customersQueue.size(); k-- > 1;) {
        Customer* customer = customersQueue[k].Get();
        Customer* ahead = customersQueue[k - 1].Get();
        if (customer && ahead)
            customer->MoveInQueue(ahead->GetTransform()->GetPosition(), rotationRangeInQueue.Random(), nullptr);
    }
}

Customer* CustomerController::GetCustomer() const {
    return customersQueue.empty() ? nullptr : customersQueue.front().Get();
}

// With an empty line onArrival runs at once with null, so it must be callable and accept null.
// Without a counter transform the customer's own position is the target. If the reference is empty
// when the move ends, onArrival is not run.
void CustomerController::WalkUp(std::function<void(Customer*)> onArrival) {
    _currentCustomer = GetCustomer();
    Customer* customer = _currentCustomer.Get();
    if (!customer) {
        onArrival(nullptr);
        return;
    }
    const engine::Vector3 counter = customerTransform ? customerTransform->GetPosition() : customer->GetTransform()->GetPosition();
    engine::Ref<Customer> ref(customer);
    customer->Move(counter, 0.0f, customer->movementToTargetAnimationInfo, [ref, onArrival = std::move(onArrival)] {
        if (Customer* arrived = ref.Get()) onArrival(arrived);
    });
}

void CustomerController::ShowNewCustomer() {
    // Stepping comes before the check: a line rebuilt by the check already stands in its places
    // and would otherwise be moved up one too far.
    MoveCustomersInQueue();
    CheckCurrentDayCustomers();
    WalkUp([](Customer* customer) {
        if (customer) customer->Show();
    });
}

void CustomerController::ShowCurrentCustomer() {
    Customer* customer = _currentCustomer.Get();
    if (!customer) return;
    const engine::Vector3 counter = customerTransform ? customerTransform->GetPosition() : customer->GetTransform()->GetPosition();
    engine::Ref<Customer> ref(customer);
    customer->Move(counter, 0.0f, customer->movementToTargetAnimationInfo, [ref] {
        if (Customer* arrived = ref.Get()) arrived->Show();
    });
}

void CustomerController::ShowRewardCustomer(std::function<void()> callback) {
    MoveCustomersInQueue();
    WalkUp([callback = std::move(callback)](Customer* customer) {
        if (customer)
            customer->ShowRewardCustomer(callback);
        else if (callback)
            callback();
    });
}

void CustomerController::ShowRewardIngredientsCustomer(std::function<void()> callback) {
    MoveCustomersInQueue();
    WalkUp([callback = std::move(callback)](Customer* customer) {
        if (customer)
            customer->ShowRewardIngredientsCustomer(callback);
        else if (callback)
            callback();
    });
}

void CustomerController::CreateBossCustomer() {
    MoveCustomersInQueue();
    CheckCurrentDayCustomers();
    // Set directly rather than through WalkUp, since the boss is placed at its spot and does not
    // walk to the counter.
    _currentCustomer = GetCustomer();
    SetBossInitialPosition();
}

void CustomerController::SetBossInitialPosition() {
    Customer* customer = _currentCustomer.Get();
    if (!customer || !bossCustomerTransform) return;
    customer->GetTransform()->SetPositionAndRotation(bossCustomerTransform->GetPosition(),
                                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void CustomerController::HideCustomer(bool immediately, std::function<void()> callback) {
    Customer* customer = _currentCustomer.Get();
    if (!customer) {
        if (callback) callback();
        return;
    }
    // The customer leaves both the current slot and the queue before Hide starts. A second call
    // during the hiding finds no current customer and only runs its callback, and GetCustomer
    // already gives the next in line.
    _currentCustomer = nullptr;
    customersQueue.erase(std::remove_if(customersQueue.begin(), customersQueue.end(),
                                        [customer](const auto& c) { return c.Get() == customer; }),
                         customersQueue.end());
    engine::Ref<Customer> ref(customer);
    customer->Hide(immediately, true, [ref, callback = std::move(callback)] {
        // Destroy is requested before the callback, which therefore runs even if the customer is
        // already gone.
        if (Customer* gone = ref.Get()) engine::Destroy(gone->GetGameObject());
        if (callback) callback();
    });
}

Customer* CustomerController::CreateCustomer(CustomerType type, engine::Transform* parent) {
    const BaseCustomerSettings* settings = DrawSettings(type);
    Customer* customer = customerDirector && settings ? customerDirector->GetCustomer(settings) : nullptr;
    if (!customer) return nullptr;
    engine::Transform* t = customer->GetTransform();
    // Parented without keeping the world placement and then reset to a zero offset, no rotation
    // and unit scale, so the customer sits exactly at the parent's origin.
    t->SetParent(parent, false);
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(glm::vec3(1.0f));
    customer->ShowImmediately();
    customer->StopAllEmotions();
    return customer;
}

}  // namespace kitchen
