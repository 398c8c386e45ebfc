/*
 * Builds the game's customers and cook from the registered content and checks what a player would
 * see of them. The fixture creates both under one counter object and keeps their controllers,
 * through which three of the cases reach their characters; the prize case loads its customer from
 * a template instead. Animations advance while a case runs the engine, so the order of starting
 * one, running for a while and then reading a scale or state matters. Looks are compared as sets
 * of colours.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/customer_art.h"
#include "content/register_all.h"
#include "core/recipes/recipe.h"
#include "core/recipes/recipe_manager.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"
#include "world/customers/cook_controller.h"
#include "world/customers/customer_controller.h"

namespace kitchen {
namespace {

using engine::GameObject;

class CustomerArtTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
        GameObject* counter = content::CreateCustomersAndCook(nullptr);
        customers = counter->GetComponentInChildren<CustomerController>(true);
        cooks = counter->GetComponentInChildren<CookController>(true);
        // A fatal failure in SetUp keeps the case's body from running, so the cases use both
        // controllers without checking them.
        ASSERT_NE(customers, nullptr);
        ASSERT_NE(cooks, nullptr);
    }
    // The colours a customer is drawn in: what tells two apart at a glance.
    static std::set<std::string> Look(const Customer* customer) {
        std::set<std::string> colours;
        for (auto* renderer : customer->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const engine::Material* m = renderer->GetSharedMaterial();
            // Parts that are switched off are not drawn, so their colours must not make two
            // customers count as different.
            if (!m || !renderer->GetGameObject()->ActiveInHierarchy()) continue;
            // A part of several colours carries them on its vertices.
            std::vector<engine::Color> tints = {engine::Color::White};
            // Without vertex colours the single white tint stays, and multiplying by it leaves the
            // material's colour as it is.
            if (auto* filter = renderer->GetGameObject()->GetComponent<engine::MeshFilter>())
                if (const engine::Mesh* mesh = filter->GetSharedMesh(); mesh && !mesh->GetColors().empty())
                    tints = mesh->GetColors();
            for (const engine::Color& tint : tints) {
                const engine::Color c = m->GetColor();
                // Each channel is cut to steps of 1/20, so nearly equal shades fall together: 0.50
                // gives 10 and 0.54 gives 10.8, also cut to 10, while 0.56 gives 11.
                colours.insert(std::to_string(int(c.r * tint.r * 20)) + "," + std::to_string(int(c.g * tint.g * 20)) +
                               "," + std::to_string(int(c.b * tint.b * 20)));
            }
        }
        return colours;
    }
    static std::set<CustomerType> DaySetTypes() {
        std::set<CustomerType> types;
        const auto& data = RecipeManager::Instance()->RandomData();
        // Both the first day sets and the ones that repeat are read, so a kind named in just one
        // of the lists is covered too.
        for (const auto* sets : {&data.recipeDaysSets, &data.cycleRecipeDaysSets})
            for (const auto& set : *sets) types.insert(set.CustomerType());
        return types;
    }

    CustomerController* customers = nullptr;
    CookController* cooks = nullptr;
};

TEST_F(CustomerArtTest, EveryKindOfTheDaySetsIsBuiltWithFacesAndLooksApartFromTheOthers) {
    const std::set<CustomerType> types = DaySetTypes();
    // Also guards the loops below, which would pass without checking anything if the set were
    // empty.
    ASSERT_GE(types.size(), 5u);
    std::map<CustomerType, std::set<std::string>> looks;
    for (CustomerType type : types) {
        SCOPED_TRACE(EnumToString(type));
        GameObject* spot = GameObject::Create("Spot");
        Customer* customer = customers->CreateCustomer(type, spot->GetTransform());
        ASSERT_NE(customer, nullptr) << "settings and a builder for every kind a day names";
        ASSERT_NE(customer->Head(), nullptr);
        // A set, so two faces of the same type count once and the five must all differ.
        std::set<CustomerEmotionType> faces;
        for (const auto& e : customer->Head()->Emotions()) faces.insert(e->Type());
        EXPECT_EQ(faces.size(), 5u) << "the five emotions";
        EXPECT_NE(customer->Head()->CurrentEmotion(), nullptr) << "the idle face shows";
        EXPECT_GT(customer->BodyPartsTransform()->GetChildCount(), 3) << "body, clothes and legs parts";
        looks[type] = Look(customer);
    }
    // Starting the inner loop after a compares each pair once: five kinds make ten pairs. Two
    // looks differ as soon as one colour is found in just one of them.
    for (auto a = looks.begin(); a != looks.end(); ++a)
        for (auto b = std::next(a); b != looks.end(); ++b)
            EXPECT_NE(a->second, b->second) << EnumToString(a->first) << " and " << EnumToString(b->first)
                                            << " are drawn alike";
}

TEST_F(CustomerArtTest, TheFirstOrderWalksUpAndShowsEveryIngredientInItsBubble) {
    customers->ShowNewCustomer();
    Customer* first = customers->CurrentCustomer();
    ASSERT_NE(first, nullptr);
    // Fatal, because the second customer is indexed next.
    ASSERT_GE(customers->CustomersQueue().size(), 2u);
    EXPECT_EQ(customers->CustomersQueue()[1]->GetTransform()->GetPosition(), glm::vec3(10.0f, 0.0f, 20.0f))
        << "the second at the queue start";
    engine::Engine::RunUntil([&] { return first->CurrentCustomerState().Value() == Customer::CustomerState::Showed; },
                             600);
    // The wait is bounded and can end without the state being reached, so it is asserted before
    // the bubble is read.
    ASSERT_EQ(first->CurrentCustomerState().Value(), Customer::CustomerState::Showed);
    RecipeEmoji* bubble = first->CurrentRecipeEmoji();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->GetGameObject()->ActiveInHierarchy());
    const size_t ordered = first->OrderedRecipe()->IngredientInfos().size();
    ASSERT_GT(ordered, 0u);
    EXPECT_EQ(bubble->Ingredients().size(), ordered) << "every ingredient has its icon";
    // The first icon takes 210 and each further one adds 70: three ingredients give 210 + 140 =
    // 350.
    EXPECT_FLOAT_EQ(bubble->ingredientsView->GetSizeDelta().x, 210.0f + 70.0f * float(ordered - 1));
}

TEST_F(CustomerArtTest, APrizeBubblePopsInBeforeTheCustomerCountsAsShownAndPopsOutAsItLeaves) {
    using State = Customer::CustomerState;
    const struct {
        const char* name;
        void (Customer::*show)(std::function<void()>);
    } cases[] = {{"prize", &Customer::ShowRewardCustomer}, {"ingredients", &Customer::ShowRewardIngredientsCustomer}};
    // Both ways of showing have the same signature, so a pointer to member puts them through the
    // same checks, each on a fresh customer.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* customer = engine::Instantiate(engine::Assets::Load<Customer>(content::kRewardCustomerTemplatePath));
        ASSERT_NE(customer, nullptr);
        std::vector<State> states;
        // Subscribed before the show starts, so that Showing is not missed. The subscription also
        // delivers the current value at once, which is why the list expected at the end begins
        // with None.
        customer->CurrentCustomerState().Subscribe([&](const State& s) { states.push_back(s); }).AddTo(customer);
        int shown = 0;
        const double start = engine::Time::Now().time;
        (customer->*c.show)([&] { ++shown; });
        auto* bubble = customer->GetGameObject()->GetComponentInChildren<RewardCustomerEmoji>();
        ASSERT_NE(bubble, nullptr);
        engine::Transform* panel = bubble->GetTransform()->Find("Panel");
        ASSERT_NE(panel, nullptr);
        // Reads the panel afresh at each call, so the same lambda follows the bubble through both
        // animations.
        auto scale = [&] { return panel->GetLocalScale().x; };

        // 0.1 seconds falls inside the 0.25 that the bubble takes, so the scale must be caught
        // between its ends and the callback must still be outstanding.
        engine::Engine::RunFor(0.1);
        EXPECT_EQ(customer->CurrentCustomerState().Value(), State::Showing) << "while the bubble pops in";
        EXPECT_EQ(shown, 0);
        EXPECT_GT(scale(), 0.2f);
        EXPECT_LT(scale(), 1.0f);
        engine::Engine::RunUntil([&] { return shown > 0; }, 60);
        // The tolerance accepts 0.22 to 0.28 seconds, since time advances in frames and the
        // callback cannot land on the exact moment.
        EXPECT_NEAR(engine::Time::Now().time - start, 0.25, 0.03) << "the callback comes as the bubble ends";
        EXPECT_EQ(customer->CurrentCustomerState().Value(), State::Showed);
        EXPECT_FLOAT_EQ(scale(), 1.0f);

        bool gone = false;
        customer->Hide(false, true, [&] { gone = true; });
        engine::Engine::RunFor(0.1);
        EXPECT_LT(scale(), 1.0f) << "the bubble pops out as the customer waits to leave";
        engine::Engine::RunUntil([&] { return gone; }, 120);
        EXPECT_FLOAT_EQ(scale(), 0.0f);
        EXPECT_EQ(shown, 1) << "hiding calls no show back";
        // The whole history is compared, so a state that is skipped, repeated or out of order
        // fails even when the final one is right.
        EXPECT_EQ(states, (std::vector<State>{State::None, State::Showing, State::Showed, State::Hiding, State::Hided}));
        engine::Destroy(customer->GetGameObject());
    }
}

TEST_F(CustomerArtTest, TheCookWearsTheShopsDefaultSkinsWithOneFace) {
    Cook* cook = cooks->Cook();
    ASSERT_NE(cook, nullptr);
    EXPECT_GT(cook->bodyPartsParent->GetChildCount(), 4) << "jacket on the cook's own body";
    EXPECT_GT(cook->legsPartsParent->GetChildCount(), 0) << "trousers";
    CustomerHead* head = cook->Head();
    ASSERT_NE(head, nullptr);
    // Fatal, because the only face is indexed next.
    ASSERT_EQ(head->Emotions().size(), 1u);
    CustomerEmotion* face = head->Emotions()[0].Get();
    EXPECT_EQ(face->Type(), CustomerEmotionType::Default);
    EXPECT_EQ(head->CurrentEmotion(), face);
    // Exactly one child under each root: none would mean a missing part, and two would mean that a
    // skin's part was added beside another instead of replacing it.
    for (auto* root : {face->eyebrowsRoot.Get(), face->eyesRoot.Get(), face->mouthRoot.Get()})
        EXPECT_EQ(root->GetChildCount(), 1) << "the extra skin's face parts";
    EXPECT_TRUE(head->PartsRoot()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(head->PartsRoot()->GetParent()->GetChildCount(), 3) << "parts, faces and the toque beside them";
}

}  // namespace
}  // namespace kitchen
