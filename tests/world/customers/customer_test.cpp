/*
 * Exercises a single customer through showing, eating, moving in the queue and hiding, and checks
 * the order of its states and the times at which things happen. MakeCustomer gives it a hide
 * animation, an animator and a few anchors, and tests add the bubble, dish or boss they need.
 * State changes are recorded into a list shared by the fixture, and the engine is stepped by hand,
 * so times can be compared with exact sums of delays.
 */
#include "world/customers/customer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/recipes/recipe.h"
#include "core/tableware/glass.h"
#include "stations/serving/ice_cream/ice_cream.h"
#include "core/tableware/plate.h"
#include "core/tableware/popcorn_box.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/material.h"
#include "stations/cooking/blender/liquid_controller.h"
#include "world/customers/boss_intro.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;
using State = Customer::CustomerState;

// Together these two show that the vessel classes are matched differently: a class derived from
// Glass still drinks, while one derived from IceCream falls back to ordinary eating.
class DeepGlass : public Glass {};
class SoftServe : public IceCream {};

// A dish that notes when it was eaten.
class NotedDish : public ServingVessel {
public:
    void Consume() override { consumedAt = engine::Time::Now().time; }
    // A negative time means not eaten yet; 0 would not do, because it is a valid clock time.
    double consumedAt = -1.0;
};

// The animation sits on a child object of the owner, and its duration is set here so that the
// tests can add it into the times they expect.
MTweens::MTweenAnimation* Animation(GameObject* owner, const char* name, float duration) {
    auto* animation = GameObject::Create(name, owner->GetTransform())->AddComponent<MTweens::MTweenAnimation>();
    animation->duration = duration;
    return animation;
}

class CustomerTest : public testing::EngineTest {
protected:
    // The customer gets no head, no order bubble and no meal steps, so tests without them cover
    // the paths where those are absent. The 0.25 second hide animation is part of the 0.75 seconds
    // expected after an ordinary Hide.
    Customer* MakeCustomer() {
        GameObject* root = GameObject::Create("Customer");
        auto* customer = root->AddComponent<Customer>();
        customer->hideAnimation = Animation(root, "Out", 0.25f);
        customer->eatEffectTransform = GameObject::Create("Mouth", root->GetTransform())->GetTransform();
        customer->leftHandTransform = GameObject::Create("LeftHand", root->GetTransform())->GetTransform();
        customer->animator = root->AddComponent<engine::Animator>();
        return customer;
    }
    std::vector<State> Record(Customer* customer) {
        // Subscribing reports the current value at once, which is why the expected lists begin
        // with None. Later changes go into the fixture's list, and the subscription is tied to the
        // customer's lifetime.
        customer->CurrentCustomerState().Subscribe([this](const State& s) { states.push_back(s); }).AddTo(customer);
        return states;
    }
    // Shared by all customers recorded in one test, so it has to be cleared before another
    // customer is recorded.
    std::vector<State> states;
};

TEST_F(CustomerTest, TheVesselsClassPicksTheMeal) {
    Customer* customer = MakeCustomer();
    const struct {
        const char* name;
        TablewareContainer* (*make)(GameObject*);
        // Addresses of the customer's own fields are compared, so a copy with equal contents would
        // not pass.
        const Customer::FoodAnimationInfo* expected;
    } cases[] = {
        {"glass drinks", [](GameObject* o) -> TablewareContainer* { return o->AddComponent<Glass>(); },
         &customer->drinkAnimationInfo},
        {"a deeper glass drinks too", [](GameObject* o) -> TablewareContainer* { return o->AddComponent<DeepGlass>(); },
         &customer->drinkAnimationInfo},
        {"ice cream", [](GameObject* o) -> TablewareContainer* { return o->AddComponent<IceCream>(); },
         &customer->iceCreamEatAnimationInfo},
        {"popcorn", [](GameObject* o) -> TablewareContainer* { return o->AddComponent<PopcornBox>(); },
         &customer->popcornEatAnimationInfo},
        {"a kind of ice cream eats", [](GameObject* o) -> TablewareContainer* { return o->AddComponent<SoftServe>(); },
         &customer->eatAnimationInfo},
        {"plate eats", [](GameObject* o) -> TablewareContainer* { return o->AddComponent<Plate>(); },
         &customer->eatAnimationInfo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(&customer->FoodAnimationFor(c.make(GameObject::Create("Dish"))), c.expected);
    }
}

TEST_F(CustomerTest, TheDishIsConsumedHalfwayThroughTheEffectAndTheEffectEndsItself) {
    Customer* customer = MakeCustomer();
    GameObject* effectTemplate = GameObject::Create("Crumbs");
    // The Pie entry comes first and has no particles and long times, so an effect chosen by
    // position instead of by the recipe's result would show up at once. The Salad entry starts
    // after 0.5 seconds and lasts 2.
    customer->eatEffectInfos = {{RecipeResultType::Pie, nullptr, 9.0f, 9.0f},
                                {RecipeResultType::Salad, effectTemplate->AddComponent<engine::ParticleSystem>(), 0.5f, 2.0f}};
    Recipe recipe;
    recipe.resultType = RecipeResultType::Salad;
    customer->Initialize(&recipe, false);
    auto* dish = GameObject::Create("Bowl")->AddComponent<NotedDish>();
    bool ate = false;
    customer->PlayEatingAnimation(dish, [&] { ate = true; });
    // The callback belongs to the meal steps, not to the effect, which starts later and runs on by
    // itself.
    EXPECT_TRUE(ate) << "no meal steps: the meal ends at once";

    engine::Engine::RunUntil([&] { return customer->eatEffectTransform->GetChildCount() > 0; });
    ASSERT_EQ(customer->eatEffectTransform->GetChildCount(), 1);
    auto* effect = customer->eatEffectTransform->GetChild(0)->GetGameObject()->GetComponent<engine::ParticleSystem>();
    // The last wait needs to notice the effect being destroyed, and the plain pointer must not be
    // used after that.
    engine::Ref<engine::ParticleSystem> made(effect);
    EXPECT_NEAR(engine::Time::Now().time, 0.5, 1e-4);
    EXPECT_TRUE(effect->isPlaying());
    engine::Engine::RunUntil([&] { return dish->consumedAt >= 0.0; });
    // Start plus half the duration: 0.5 + 2.0 / 2 = 1.5. The effect then stops at 0.5 + 2.0 = 2.5.
    EXPECT_NEAR(dish->consumedAt, 1.5, 1e-4);
    engine::Engine::RunUntil([&] { return !effect->isPlaying(); });
    EXPECT_NEAR(engine::Time::Now().time, 2.5, 1e-4) << "stopped";
    engine::Engine::RunUntil([&] { return !made; });
    EXPECT_NEAR(engine::Time::Now().time, 4.5, 1e-4) << "destroyed two seconds later";
}

TEST_F(CustomerTest, AStepThatSelectsTheDishPutsItInTheLeftHandUntilAStepPutsItBack) {
    Customer* customer = MakeCustomer();
    // The meal steps below name this state, so the animator needs it before the meal is played.
    customer->animator->AddState("Eat", 1.0f);
    GameObject* hand = GameObject::Create("Hand");
    customer->AddLeftHand(hand);
    GameObject* tray = GameObject::Create("Tray");
    auto* dish = GameObject::Create("Bowl", tray->GetTransform())->AddComponent<NotedDish>();
    dish->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    dish->removeOffset = {0.0f, 0.0f, 5.0f};
    // With no duration for the move back, the dish is in place again as soon as it is put down, so
    // its position can be checked inside the callback.
    dish->removeTranslateSettings.duration = 0.0f;

    // A step that selects the dish puts it in the hand, and a later step that does not select it
    // returns it. In the second case the selecting step is the last one, so nothing takes the dish
    // back.
    const struct {
        const char* name;
        std::vector<bool> selects;
        bool endsInHand;
    } cases[] = {{"picked up and put back", {true, false}, false}, {"last step holds it", {false, true}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case ends with the dish in the hand, so parent and position are set afresh
        // and the cases do not depend on their order.
        dish->GetTransform()->SetParent(tray->GetTransform(), false);
        dish->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        customer->eatAnimationInfo.animationInfos.clear();
        for (bool select : c.selects) customer->eatAnimationInfo.animationInfos.push_back({"Eat", 0.0f, 0.1f, true, select});
        bool done = false;
        customer->PlayEatingAnimation(dish, [&] {
            done = true;
            // The check runs inside the callback, so it sees where the dish is at the moment the
            // meal reports its end, not some frames later.
            EXPECT_EQ(dish->GetTransform()->GetParent() == hand->GetTransform(), c.endsInHand);
            if (!c.endsInHand) {
                // The dish must return to the local position it was taken from, with nothing of
                // the remove offset left in it.
                EXPECT_EQ(dish->GetTransform()->GetLocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
            }
        });
        engine::Engine::RunUntil([&] { return done; }, 120);
        EXPECT_TRUE(done);
        // The animator is switched off again once the meal is over, whichever way the dish ended
        // up.
        EXPECT_FALSE(customer->animator->IsEnabled());
    }
}

TEST_F(CustomerTest, HidingRunsThroughItsStatesAndAnImmediateHideEndsInTheCall) {
    Customer* customer = MakeCustomer();
    Record(customer);
    int called = 0;
    customer->Hide(false, true, [&] { ++called; });
    // At 0.45 seconds the half-second wait is not over yet, so the state must not have moved.
    engine::Engine::RunFor(0.45);
    EXPECT_EQ(customer->CurrentCustomerState().Value(), State::None);
    engine::Engine::RunUntil([&] { return called > 0; }, 120);
    EXPECT_NEAR(engine::Time::Now().time, 0.75, 0.02) << "0.5 s wait, then the hide animation";
    EXPECT_EQ(states, (std::vector<State>{State::None, State::Hiding, State::Hided}));

    Customer* quick = MakeCustomer();
    // The first customer's states are still in the shared list and would spoil the comparison for
    // the second one.
    states.clear();
    Record(quick);
    int quickCalls = 0;
    quick->Hide(true, true, [&] { ++quickCalls; });
    EXPECT_EQ(quickCalls, 1);
    EXPECT_EQ(quick->CurrentCustomerState().Value(), State::Hided);
    // One second is longer than the 0.75 of an ordinary hide, so a wait left running would show up
    // here as an extra state or a second callback.
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(states, (std::vector<State>{State::None, State::Hiding, State::Hided})) << "the timer never fires";
    EXPECT_EQ(quickCalls, 1);
}

TEST_F(CustomerTest, ShowingWithoutAHeadOrBubbleStillReachesShowedAndAHiddenOrderStaysHidden) {
    Customer* customer = MakeCustomer();
    GameObject* anchor = GameObject::Create("Anchor", customer->GetTransform());
    customer->newRecipeEmojiTransform = anchor->GetTransform();
    GameObject* bubbleTemplate = GameObject::Create("Bubble");
    auto* bubble = bubbleTemplate->AddComponent<RecipeEmoji>();
    bubble->showAnimation = Animation(bubbleTemplate, "In", 0.1f);
    customer->recipeEmojiTemplate = bubble;
    Recipe recipe;
    customer->Initialize(&recipe, false);
    Record(customer);

    // Hiding comes before showing here, when there is no bubble to act on, so the customer has to
    // remember the request. Show still creates the bubble but leaves it inactive.
    customer->HideRecipeEmoji(true, nullptr);  // still walking up
    customer->Show();
    ASSERT_NE(customer->CurrentRecipeEmoji(), nullptr);
    EXPECT_EQ(customer->CurrentCustomerState().Value(), State::Showing);
    // A single step is enough: with the order hidden and no head there is nothing to wait for, but
    // Showing still comes before Showed.
    engine::Engine::Step();
    EXPECT_EQ(customer->CurrentCustomerState().Value(), State::Showed);
    EXPECT_FALSE(customer->CurrentRecipeEmoji()->GetGameObject()->ActiveSelf());
}

TEST_F(CustomerTest, AQueueStepWithoutAuthoredMovesTakesOneLinearSecondAndTurns) {
    Customer* customer = MakeCustomer();
    bool arrived = false;
    customer->MoveInQueue({0.0f, 0.0f, 10.0f}, 90.0f, [&] { arrived = true; });
    // Halfway through the one-second move the customer should be near half of the 10 units. The
    // margin allows for the frame the check happens to fall on.
    engine::Engine::RunFor(0.5);
    EXPECT_NEAR(customer->GetTransform()->GetPosition().z, 5.0f, 0.3f);
    engine::Engine::RunUntil([&] { return arrived; }, 120);
    EXPECT_NEAR(engine::Time::Now().time, 1.0, 0.05);
    EXPECT_NEAR(customer->GetTransform()->GetPosition().z, 10.0f, 1e-4f);
    EXPECT_NEAR(customer->GetTransform()->GetEulerAngles().y, 90.0f, 0.01f);
}

TEST_F(CustomerTest, AnOrderRunsThroughEveryStateWithOrWithoutAHideAnimation) {
    // An ordinary hide waits 0.5 seconds and then plays the 0.25 second animation, giving 0.75, or
    // 0.5 when there is none. Hiding immediately skips both, with or without an animation.
    const struct {
        const char* name;
        bool animated, immediately;
        double hidedAt;  // seconds after Hide
    } cases[] = {{"animated", true, false, 0.75}, {"animated at once", true, true, 0.0},
                 {"without an animation", false, false, 0.5}, {"without an animation at once", false, true, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Customer* customer = MakeCustomer();
        if (!c.animated) customer->hideAnimation = nullptr;
        GameObject* bubbleTemplate = GameObject::Create("Bubble");
        bubbleTemplate->AddComponent<RecipeEmoji>()->showAnimation = Animation(bubbleTemplate, "In", 0.1f);
        customer->recipeEmojiTemplate = bubbleTemplate->GetComponent<RecipeEmoji>();
        customer->newRecipeEmojiTransform = GameObject::Create("Anchor", customer->GetTransform())->GetTransform();
        Recipe recipe;
        customer->Initialize(&recipe, false);
        // The shared list still holds the previous case's states, so it is emptied before this
        // customer is recorded.
        states.clear();
        Record(customer);
        customer->Show();
        engine::Engine::RunUntil([&] { return customer->CurrentCustomerState().Value() == State::Showed; }, 60);
        // The clock runs on from case to case, so the hide is measured from this moment and not
        // from zero.
        const double hiddenFrom = engine::Time::Now().time;
        // An immediate hide gives exactly 0, so the marker for not called yet has to be negative.
        double hidedAt = -1.0;
        customer->Hide(c.immediately, true, [&] { hidedAt = engine::Time::Now().time - hiddenFrom; });
        engine::Engine::RunUntil([&] { return hidedAt >= 0.0; }, 120);
        EXPECT_NEAR(hidedAt, c.hidedAt, 0.02);
        EXPECT_EQ(states, (std::vector<State>{State::None, State::Showing, State::Showed, State::Hiding, State::Hided}));
    }
}

// A boss that notes what its introduction bubble was asked to do.
class NotedBoss : public engine::Component, public IBossIntro {
public:
    // The callback runs inside the call, so a customer waiting for the introduction gets on with
    // its states without an engine step. A null callback is accepted.
    void ShowIntroEmoji(bool fromStart, std::function<void()> callback) override {
        calls.push_back(fromStart ? "show from start" : "show");
        if (callback) callback();
    }
    void HideIntroEmoji(bool fromStart, std::function<void()> callback) override {
        calls.push_back(fromStart ? "hide from start" : "hide");
        if (callback) callback();
    }
    std::vector<std::string> calls;
};

TEST_F(CustomerTest, ABossShowsItsIntroductionInPlaceOfTheOrderUnlessTheOrderWasHidden) {
    for (bool hiddenFirst : {false, true}) {
        SCOPED_TRACE(hiddenFirst);
        Customer* customer = MakeCustomer();
        // The boss sits on the customer's own object and is not passed to it, so the customer has
        // to find the introduction there by itself.
        auto* boss = customer->GetGameObject()->AddComponent<NotedBoss>();
        customer->recipeEmojiTemplate = GameObject::Create("Bubble")->AddComponent<RecipeEmoji>();
        Recipe recipe;
        customer->Initialize(&recipe, false);
        // No order bubble exists at this point either; what counts is that the later Show must not
        // bring the introduction up.
        if (hiddenFirst) customer->HideRecipeEmoji(true, nullptr);
        customer->Show();
        EXPECT_EQ(customer->CurrentCustomerState().Value(), State::Showed) << "the callback runs at once";
        EXPECT_EQ(customer->CurrentRecipeEmoji(), nullptr) << "no order bubble for a boss";
        int hidden = 0;
        // Hiding the order is passed on to the boss, and the caller's callback must come back
        // exactly once.
        customer->HideRecipeEmoji(false, [&] { ++hidden; });
        EXPECT_EQ(hidden, 1);
        // Both runs end with the same plain hide and differ in the first call. After an early hide
        // no show call may appear at all.
        const std::vector<std::string> expected =
            hiddenFirst ? std::vector<std::string>{"hide from start", "hide"}
                        : std::vector<std::string>{"show from start", "hide"};
        EXPECT_EQ(boss->calls, expected);
    }
}

TEST_F(CustomerTest, ADrinksSplashTakesTheColourOfItsLiquid) {
    Customer* customer = MakeCustomer();
    GameObject* splash = GameObject::Create("Splash");
    auto* particles = splash->AddComponent<engine::ParticleSystem>();
    // This material is shared with the effect template, so colour written straight into it would
    // reach the other effects that use it.
    splash->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(engine::Material::Create("Standard"));
    customer->eatEffectInfos = {{RecipeResultType::Drink, particles, 0.0f, 1.0f}};
    Recipe recipe;
    recipe.resultType = RecipeResultType::Drink;
    customer->Initialize(&recipe, false);
    GameObject* glassObject = GameObject::Create("Glass");
    auto* glass = glassObject->AddComponent<Glass>();
    auto* liquid = GameObject::Create("Liquid", glassObject->GetTransform())->AddComponent<LiquidController>();
    // An alpha of 0.5 and a transparency of 0.25 are deliberately different, so the test can tell
    // which of them reaches the splash and where.
    liquid->SetColor(engine::Color(0.9f, 0.3f, 0.1f, 0.5f));
    liquid->SetTransparency(0.25f);
    glass->liquidController = liquid;
    customer->PlayEatingAnimation(glass, nullptr);
    engine::Engine::RunUntil([&] { return customer->eatEffectTransform->GetChildCount() > 0; }, 30);
    ASSERT_EQ(customer->eatEffectTransform->GetChildCount(), 1);
    auto* renderer = customer->eatEffectTransform->GetChild(0)->GetGameObject()->GetComponent<engine::ParticleSystemRenderer>();
    // A property block overrides values for one renderer, so the splash can take the drink's
    // colour while the shared material keeps its own.
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_TintColor"), engine::Color(0.9f, 0.3f, 0.1f, 1.0f)) << "the liquid's colour, opaque";
    EXPECT_FLOAT_EQ(block.GetFloat("_Transparency"), 0.25f);
    EXPECT_FALSE(renderer->GetSharedMaterial()->HasProperty("_Transparency")) << "the material stays as it was";
}

}  // namespace
}  // namespace kitchen
