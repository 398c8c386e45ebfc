/*
 * Runs a restaurant's customer line over a fixed day of three recipes, the second of which brings
 * a prize customer. DayQueue feeds the controller the day and the recipe at its current index, so
 * a test moves the day on by changing that index. The controller then fills the line through a
 * director with a guest builder and a prize builder. Tests check who stands in line, where they
 * stand, and when callbacks run, stepping the engine by hand where time has to pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/recipes/recipe.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"
#include "world/customers/customer_controller.h"
#include "world/customers/customer_spawner.h"

namespace kitchen {
namespace {

using engine::GameObject;

// A day whose recipes are fixed objects, so the queue's customers can be
// matched to them.
class FixedDay : public IRecipeDaySet {
public:
    int RecipesCount() const override { return static_cast<int>(recipes.size()); }
    ::kitchen::DayEventType DayEventType() const override { return DayEventType::None; }
    ::kitchen::CustomerType CustomerType() const override { return type; }
    ::kitchen::HubType HubType() const override { return HubType::None; }
    std::shared_ptr<IRecipe> GetRecipe(int index) const override {
        // The lower bound is tested before the cast, since a negative index cast to size_t would
        // become a huge one. An index outside the day gives null.
        return index >= 0 && index < RecipesCount() ? recipes[static_cast<size_t>(index)] : nullptr;
    }
    // Recipes are matched by address, so two with equal contents still count as different. One
    // that is not in the list gives 0.
    int IndexOf(const IRecipe* recipe) const override {
        for (size_t i = 0; i < recipes.size(); ++i)
            if (recipes[i].get() == recipe) return static_cast<int>(i);
        return 0;
    }
    std::vector<std::shared_ptr<IRecipe>> recipes;
    ::kitchen::CustomerType type = CustomerType::Pirate;
};

// A recipe followed by an ingredient-reward customer.
class IngredientRewardRecipe : public Recipe {
public:
    bool ShowRewardIngredients() const override { return true; }
};

class DayQueue : public CustomerController {
public:
    // Borrowed from the fixture, and it must be set before the controller asks for recipe data,
    // because the override below dereferences it unchecked.
    const FixedDay* day = nullptr;
    int current = 0;

protected:
    // The set is handed out as a borrowed pointer and the recipe as a shared one. An index past
    // the end still gives the set, but with a null recipe.
    void CurrentRecipeData(const IRecipeDaySet*& set, std::shared_ptr<IRecipe>& recipe) const override {
        set = day;
        recipe = day->GetRecipe(current);
    }
};

class CustomerQueueTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The prize sits on the middle recipe, so the tests can tell a prize placed right after
        // its recipe from one placed at either end of the line.
        for (bool prize : {false, true, false}) {
            auto recipe = std::make_shared<Recipe>();
            recipe->showRewardCustomer = prize;
            day.recipes.push_back(recipe);
        }
        GameObject* root = GameObject::Create("Restaurant");
        queue = root->AddComponent<DayQueue>();
        queue->day = &day;
        queue->customerTransform = GameObject::Create("Counter", root->GetTransform())->GetTransform();
        queue->customerTransform->SetPosition({0.0f, 0.0f, 10.0f});
        // The offset is added to the counter's position: (0, 0, 10) plus (3, 0, 12) puts the
        // second customer at (3, 0, 22).
        queue->queueStartPositionOffset = {3.0f, 0.0f, 12.0f};
        auto* guests = root->AddComponent<MaleCustomerBuilder>();
        guests->customerTemplate = Template("Guest");
        auto* prizes = root->AddComponent<RewardCustomerBuilder>();
        prizes->customerTemplate = Template("Prize");
        auto* director = root->AddComponent<CustomerDirector>();
        director->customerBuilders = {guests, prizes};
        queue->customerDirector = director;
        // The fixture owns both settings objects and the queue gets plain pointers, so they must
        // stay alive while the queue can still build customers.
        pirate = std::make_unique<MaleCustomerSettings>();
        pirate->customerType = CustomerType::Pirate;
        reward = std::make_unique<RewardCustomerSettings>();
        queue->customersSettings = {pirate.get()};
        queue->rewardCustomerSettings = reward.get();
    }
    static Customer* Template(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        auto* customer = o->AddComponent<Customer>();
        // Half a second of walking is why the tests run the engine for 0.6 seconds before they
        // look at a customer at the counter.
        customer->movementToTargetAnimationInfo.duration = {0.5f, 0.5f};
        return customer;
    }
    // The kind is read from the template name that a built customer's name starts with; whatever
    // does not start with Prize counts as a guest.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto& c : queue->CustomersQueue()) kinds.push_back(c->GetName().rfind("Prize", 0) == 0 ? "prize" : "guest");
        return kinds;
    }

    FixedDay day;
    DayQueue* queue = nullptr;
    std::unique_ptr<MaleCustomerSettings> pirate;
    std::unique_ptr<RewardCustomerSettings> reward;
};

TEST_F(CustomerQueueTest, ADayLinesUpItsCustomersWithThePrizeAfterItsRecipeAndKeepsThemWhileTheCountHolds) {
    // Three recipes give three guests, and the prize on recipe 1 makes four. Recipe 1 is therefore
    // ordered by both line[1] and line[2].
    queue->CheckCurrentDayCustomers();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"guest", "guest", "prize", "guest"}));
    const auto& line = queue->CustomersQueue();
    EXPECT_EQ(line[0]->OrderedRecipe(), day.recipes[0].get());
    EXPECT_EQ(line[2]->OrderedRecipe(), day.recipes[1].get()) << "the prize customer comes with its recipe";

    // Placement: the counter, the queue start, then 25 deeper each, within the side and turn ranges.
    EXPECT_EQ(line[0]->GetTransform()->GetPosition(), glm::vec3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(line[1]->GetTransform()->GetPosition(), glm::vec3(3.0f, 0.0f, 22.0f));
    // Distances are taken from the customer ahead, not from the counter, so depths run 22, 47, 72
    // while sideways shifts can add up along the line.
    for (size_t k = 2; k < line.size(); ++k) {
        const glm::vec3 p = line[k]->GetTransform()->GetPosition();
        const glm::vec3 ahead = line[k - 1]->GetTransform()->GetPosition();
        EXPECT_NEAR(p.z - ahead.z, 25.0f, 1e-4f);
        EXPECT_LE(std::abs(p.x - ahead.x), 5.0f + 1e-4f);
        float yaw = line[k]->GetTransform()->GetEulerAngles().y;
        // Euler angles may come back in the range 0 to 360, so a turn of -10 reads as 350.
        // Subtracting 360 makes the limit work for both directions.
        if (yaw > 180.0f) yaw -= 360.0f;
        EXPECT_LE(std::abs(yaw), 20.0f + 1e-3f);
    }

    queue->ShowNewCustomer();
    Customer* first = queue->CurrentCustomer();
    ASSERT_EQ(first, line[0].Get());
    engine::Engine::RunFor(0.6);
    EXPECT_NE(first->CurrentCustomerState().Value(), Customer::CustomerState::None) << "shown at the counter";
    queue->HideCustomer(true, nullptr);
    EXPECT_EQ(queue->CustomersQueue().size(), 3u) << "out of the line at once";

    // Comparing addresses rather than the size matters here: a line that was thrown away and
    // rebuilt would also hold three customers.
    std::vector<Customer*> before;
    for (const auto& c : queue->CustomersQueue()) before.push_back(c.Get());
    queue->current = 1;
    queue->CheckCurrentDayCustomers();
    std::vector<Customer*> after;
    for (const auto& c : queue->CustomersQueue()) after.push_back(c.Get());
    EXPECT_EQ(after, before) << "index 1 needs 2 + 1 = 3: the same customers stay";
}

TEST_F(CustomerQueueTest, IngredientCustomersCountOnlyWhileEnoughIngredientsRemain) {
    // The loop variable is a reference, so the day's own entries are replaced. The prize flag is
    // carried over to keep the prize after recipe 1.
    for (auto& r : day.recipes) {
        auto recipe = std::make_shared<IngredientRewardRecipe>();
        recipe->showRewardCustomer = r->ShowRewardCustomer();
        r = recipe;
    }
    bool enough = true;
    int asked = 0;
    // The hook captures by reference, so flipping enough later changes its answer without
    // installing it again. The count is 3 because all three recipes ask for an ingredient
    // customer.
    queue->checkRewardIngredients = [&](DayEventType, HubType, int count) {
        ++asked;
        EXPECT_EQ(count, 3);
        return enough;
    };
    queue->CheckCurrentDayCustomers();
    // Three guests, one prize and three ingredient customers make seven. Once the hook refuses,
    // the last three no longer count and the line falls back to four.
    EXPECT_EQ(queue->CustomersQueue().size(), 7u);
    Customer* first = queue->CustomersQueue().front().Get();
    queue->CheckCurrentDayCustomers();
    EXPECT_EQ(queue->CustomersQueue().front().Get(), first) << "still what the day needs";
    enough = false;
    queue->CheckCurrentDayCustomers();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"guest", "guest", "prize", "guest"}));
    // The count check inside the hook proves nothing unless the hook has run at least once.
    EXPECT_GT(asked, 0);
}

TEST_F(CustomerQueueTest, CustomersThatCannotBeMadeAreLeftOutAndAnEmptyLineStillCallsBack) {
    queue->customersSettings.clear();
    queue->CheckCurrentDayCustomers();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"prize"})) << "no settings for the day's pirates";

    queue->rewardCustomerSettings = nullptr;
    // The prize made above is still in line, so the line has to be emptied after the settings are
    // removed for the calls below to find nobody.
    queue->DestroyAllCustomers();
    queue->ShowNewCustomer();
    EXPECT_EQ(queue->CurrentCustomer(), nullptr);
    int called = 0;
    queue->ShowRewardCustomer([&] { ++called; });
    queue->ShowRewardIngredientsCustomer([&] { ++called; });
    queue->HideCustomer(false, [&] { ++called; });
    // No engine step lies between the calls and this check, so the callbacks must run inside the
    // calls. Game flow waiting on one of them would otherwise stall when nobody is left.
    EXPECT_EQ(called, 3);
}

TEST_F(CustomerQueueTest, AServedCustomerHidesAndIsDestroyedBeforeTheCallback) {
    // CheckCurrentDayCustomers is not called first, so showing a customer has to fill the line by
    // itself.
    queue->ShowNewCustomer();
    // The Ref turns false once the customer is destroyed, which a plain pointer could not show.
    engine::Ref<Customer> first(queue->CurrentCustomer());
    ASSERT_TRUE(first);
    bool done = false;
    queue->HideCustomer(false, [&] { done = true; });
    // The current customer is cleared as soon as hiding starts, although the hide itself still
    // takes time and the callback has not run.
    EXPECT_EQ(queue->CurrentCustomer(), nullptr);
    engine::Engine::RunUntil([&] { return done; }, 120);
    EXPECT_TRUE(done);
    // One more frame lets a destruction requested during the callback's frame take effect before
    // the Ref is checked.
    engine::Engine::Step();
    EXPECT_FALSE(first);

    // The line was guest, guest, prize, guest and its first has left, so the second guest steps up
    // even though a prize is asked for. A null callback is accepted.
    queue->ShowRewardCustomer(nullptr);
    Customer* prize = queue->CurrentCustomer();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->GetName().rfind("Guest", 0), 0u) << "the line's next one, whoever it is";
    engine::Engine::RunFor(0.6);
    EXPECT_EQ(prize->GetTransform()->GetPosition(), glm::vec3(0.0f, 0.0f, 10.0f)) << "walked to the counter";
}

TEST_F(CustomerQueueTest, DecorativeCustomersStandStillAndNeverJoinTheLine) {
    GameObject* bench = GameObject::Create("Bench");
    bench->GetTransform()->SetPosition({50.0f, 0.0f, 0.0f});
    // This overload builds a customer for a given parent and leaves both the line and the current
    // customer untouched.
    Customer* decor = queue->CreateCustomer(CustomerType::Pirate, bench->GetTransform());
    ASSERT_NE(decor, nullptr);
    EXPECT_EQ(decor->GetTransform()->GetParent(), bench->GetTransform());
    EXPECT_EQ(decor->GetTransform()->GetPosition(), glm::vec3(50.0f, 0.0f, 0.0f));
    EXPECT_TRUE(queue->CustomersQueue().empty());
    EXPECT_EQ(queue->CurrentCustomer(), nullptr);
}

}  // namespace
}  // namespace kitchen

namespace kitchen {
namespace {

TEST_F(CustomerQueueTest, ASpawnerBuildsByItsChanceAndKeepsItsFirstCustomer) {
    // The two ends of the chance range have certain outcomes, so no seed is needed. Twenty tries
    // per case give a draw that lands on a boundary a chance to show up.
    const struct {
        float chance;
        bool builds;
    } cases[] = {{0.0f, false}, {1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chance);
        for (int i = 0; i < 20; ++i) {
            // The spawner is handed neither a queue nor a director, so it has to find by itself
            // what it builds with.
            auto* spawner = GameObject::Create("Spot")->AddComponent<CustomerSpawner>();
            spawner->customerType = CustomerType::Pirate;
            spawner->spawnChance = c.chance;
            spawner->CreateCustomer();
            ASSERT_EQ(spawner->CurrentCustomer() != nullptr, c.builds);
            if (!c.builds) continue;
            Customer* first = spawner->CurrentCustomer();
            // A second call must neither replace the customer nor build another one;
            // DestroyCustomer is what empties the spot again.
            spawner->CreateCustomer();
            EXPECT_EQ(spawner->CurrentCustomer(), first);
            spawner->DestroyCustomer();
            EXPECT_EQ(spawner->CurrentCustomer(), nullptr);
        }
    }
}

}  // namespace
}  // namespace kitchen
