/*
 * Checks which ingredient events a KitchenScalesContainer raises as pieces enter and leave, where
 * it lets pieces land, and how a HandPlace makes its hand. The fixture gives the scales a
 * two-ingredient recipe and a relay object, and records the raised events. Tests feed colliders
 * straight into the relay's trigger methods, so no physics step decides the order. Listening runs
 * from StartInteract to StopInteract, which also clears the event's listeners.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/recipes/recipe_new.h"
#include "engine/physics/box_collider.h"
#include "engine/util/random.h"
#include "stations/ingredients/hands/hand_place.h"
#include "stations/ingredients/scales/kitchen_scales_container.h"
#include "tests/stations/ingredients/cuttables/cuttable_fixture.h"

namespace kitchen {
namespace {

using engine::MeshShapes;
using engine::Vector3;
using Raised = std::tuple<IngredientType, IngredientEmotion, bool>;

class KitchenScalesTest : public testing::CuttableTest {
protected:
    void SetUp() override {
        CuttableTest::SetUp();
        auto* zone = engine::GameObject::Create("Detect");
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        relay = zone->AddComponent<TriggerHandler>();
        zone->SetActive(false);
        scales = engine::GameObject::Create("Scales")->AddComponent<KitchenScalesContainer>();
        auto recipe = std::make_shared<RecipeNew>();
        // The flag decides the emotion: Tomato with true is reported as Good, Onion with false as
        // Bad, and a type that is not listed, such as Kiwi, as NoMatter.
        recipe->ingredientInfos = {{IngredientType::Tomato, true}, {IngredientType::Onion, false}};
        scales->SetRecipe(recipe, relay);
        scales->IngredientEvent().AddListener(
            [this](IngredientType t, IngredientEmotion e, bool in) { raised.emplace_back(t, e, in); });
    }

    Cuttable* Piece(IngredientType type) {
        Cuttable* c = MakeIngredient(MeshShapes::Box(Vector3(0.2f)), "Piece");
        c->ingredientType = type;
        return c;
    }
    void Enter(Cuttable* c) { relay->OnTriggerEnter(c->CachedCollider()); }
    void Exit(Cuttable* c) { relay->OnTriggerExit(c->CachedCollider()); }

    TriggerHandler* relay = nullptr;
    KitchenScalesContainer* scales = nullptr;
    std::vector<Raised> raised;
};

TEST_F(KitchenScalesTest, FirstInAndLastOutAreReportedWithTheOrdersEmotion) {
    scales->StartInteract();
    EXPECT_TRUE(relay->GetGameObject()->ActiveSelf());
    Cuttable* a = Piece(IngredientType::Tomato);
    Cuttable* b = Piece(IngredientType::Tomato);
    Cuttable* onion = Piece(IngredientType::Onion);
    Cuttable* kiwi = Piece(IngredientType::Kiwi);

    Enter(a);
    Enter(a);  // a double enter is ignored
    Enter(b);
    Enter(onion);
    Enter(kiwi);
    // Five calls give three events: the double enter of a and the entry of b add nothing, since
    // Tomato was already in.
    EXPECT_EQ(raised, (std::vector<Raised>{{IngredientType::Tomato, IngredientEmotion::Good, true},
                                           {IngredientType::Onion, IngredientEmotion::Bad, true},
                                           {IngredientType::Kiwi, IngredientEmotion::NoMatter, true}}));
    EXPECT_EQ(scales->GetIngredientTypes(),
              (std::vector<IngredientType>{IngredientType::Tomato, IngredientType::Onion, IngredientType::Kiwi}));

    raised.clear();
    // Two tomatoes are in. The first exit of a leaves one, so nothing is raised. Its second exit
    // must not lower the count again, or the type would be reported gone while b is still in. The
    // exit of b brings the count to zero and raises the event with false.
    Exit(a);
    EXPECT_TRUE(raised.empty()) << "one tomato is still in";
    Exit(a);  // never entered again: ignored
    Exit(b);
    EXPECT_EQ(raised, (std::vector<Raised>{{IngredientType::Tomato, IngredientEmotion::Good, false}}));
    EXPECT_EQ(scales->GetIngredientTypes(), (std::vector<IngredientType>{IngredientType::Onion, IngredientType::Kiwi}));

    // Colliders without a body, or bodies without an ingredient, are ignored.
    auto* wall = engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider>();
    relay->OnTriggerEnter(wall);
    auto* ball = engine::GameObject::Create("Ball");
    ball->AddComponent<engine::Rigidbody>();
    relay->OnTriggerEnter(ball->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(KitchenScalesTest, StopInteractDropsEveryListenerAndSwitchesTheRelayOff) {
    scales->StartInteract();
    int other = 0;
    scales->IngredientEvent().AddListener([&](IngredientType, IngredientEmotion, bool) { ++other; });
    scales->StopInteract();
    EXPECT_FALSE(relay->GetGameObject()->ActiveSelf());
    // Two ways to reach a listener are tried after the stop: a piece entering the relay and a
    // direct Invoke of the event. Neither the fixture's listener nor the local one may answer.
    Enter(Piece(IngredientType::Tomato));
    scales->IngredientEvent().Invoke(IngredientType::Tomato, IngredientEmotion::Good, true);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(other, 0);
}

TEST_F(KitchenScalesTest, LandingPointsStayInTheArea) {
    scales->GetTransform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    scales->ingredientsTargetAreaBounds.center = Vector3(0.0f, 1.0f, 0.0f);
    // The piece's largest half extent, 0.3, comes off each side of the area: 1.0 - 0.3 = 0.7 on x
    // and z, and 0.5 - 0.3 = 0.2 on y. The extra 0.02 in the checks is tolerance.
    scales->ingredientsTargetAreaBounds.extents = Vector3(1.0f, 0.5f, 1.0f);
    // A piece whose box is off its pivot: the box centre is what lands.
    Cuttable* piece = MakeIngredient(MeshShapes::Prism({{0, 0}, {0.6f, 0}, {0.6f, 0.6f}, {0, 0.6f}}, 0.6f), "Cube");
    piece->GetTransform()->SetPosition(Vector3(-3.0f, 2.0f, 0.0f));
    engine::Engine::Step();
    const engine::Bounds box = piece->CachedCollider()->GetBounds();
    ASSERT_NEAR(std::max({box.extents.x, box.extents.y, box.extents.z}), 0.3f, 0.02f);
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        // The target is a position for the pivot, so the gap from pivot to box centre is added to
        // get where the box centre lands. Taking away the area's world centre, (10, 0, 0) + (0, 1,
        // 0), leaves the offset to hold against the limits.
        const Vector3 offset = scales->GetIngredientTargetPosition(piece) + (box.center - piece->GetTransform()->GetPosition()) -
                               Vector3(10.0f, 1.0f, 0.0f);
        EXPECT_LE(std::fabs(offset.x), 0.7f + 0.02f);
        EXPECT_LE(std::fabs(offset.y), 0.2f + 0.02f);
        EXPECT_LE(std::fabs(offset.z), 0.7f + 0.02f);
    }
    for (int i = 0; i < 200; ++i) {
        // 0.5 - 0.8 is negative, so no shrunken range is left and the full half extent of 0.5
        // applies.
        const float wide = KitchenScalesContainer::CalculateAreaAxisValue(0.5f, 0.8f);
        EXPECT_TRUE(wide >= -0.5f && wide <= 0.5f) << "a piece larger than the area lands anywhere within it";
    }
}

TEST_F(KitchenScalesTest, AHandPlaceMakesItsHandInItsPose) {
    engine::Assets::RegisterTemplate("test/hand", [](engine::GameObject& root) {
        auto* hand = root.AddComponent<Hand>();
        auto* pose = engine::GameObject::Create("Default", root.GetTransform());
        hand->_handPoses.push_back({Hand::PoseType::Default, pose});
        // The template is scaled by 3 so that the later check for a local scale of 1 proves that
        // CreateHand does not carry the template's scale over.
        root.GetTransform()->SetLocalScale(Vector3(3.0f));
    });
    auto* handTemplate = engine::Assets::Load<Hand>("test/hand");
    auto* place = engine::GameObject::Create("KnifeGrip")->AddComponent<HandPlace>();
    place->GetTransform()->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    place->CreateHand(handTemplate);
    ASSERT_NE(place->Hand(), nullptr);
    EXPECT_EQ(place->Hand()->GetTransform()->GetParent(), place->GetTransform());
    EXPECT_EQ(place->Hand()->GetTransform()->GetLocalScale(), Vector3(1.0f));
    EXPECT_EQ(place->Hand()->GetTransform()->GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(place->Hand()->_handPoses[0].handObject->ActiveSelf());

    // A pose the hand lacks leaves every pose hidden.
    place->Hand()->SetPose(static_cast<Hand::PoseType>(4));
    EXPECT_FALSE(place->Hand()->_handPoses[0].handObject->ActiveSelf());
}

}  // namespace
}  // namespace kitchen
