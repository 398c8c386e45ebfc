/*
 * Tests the curve a topping flies along, the tool that flies it onto a dish, and the used and
 * purchased state shared by decorations. The fixture builds a stage holding a plate and an
 * inactive topping template; Land adds a landing point to the plate and MakeTool creates a ready
 * tool whose events are written to the journal. Tests step the engine by hand and compare the
 * journal, so both the order of events and their number are checked. Land has to run before the
 * flight starts, otherwise the tool finds nowhere to go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tableware/plate.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "engine/sdk/sdk_settings.h"
#include "stations/serving/decorations/fly_animation.h"
#include "stations/serving/decorations/food_decoration_with_object.h"
#include "tests/core/level/level_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::Vector3;

// Where flying toppings land on a dish in these tests.
class LandingSpot : public engine::Component, public IObjectDecorable {
public:
    engine::Transform* DecorationObjectTransform() const override { return GetTransform(); }
};

// Lets a test flip the used flag the way a tool does.
class PlainDecoration : public BaseDecoration {
public:
    // There is nothing on a plate to show; the tests with this class look at flags and events
    // alone.
    IDecorationPlateObject* DecorationPlateObject() const override { return nullptr; }
    void MarkUsed(bool value) { SetIsUsed(value); }
};

TEST(FlightControlPoints, LieAcrossTheGroundAtTheirFactorAndAtTheirOwnHeight) {
    // The pairs are a height and a factor along the ground. From x 0 to 10 and z 0 to 20, factor
    // 0.1 gives x 1 and z 2, while y is the height 30 itself and is not added to the start's.
    const std::vector<Vector3> points =
        FlightControlPoints({0, 1, 0}, {10, 2, 20}, {{30.0f, 0.1f}, {30.0f, 0.9f}, {5.0f, 1.5f}});
    ASSERT_EQ(points.size(), 5u);
    EXPECT_TRUE(testing::Near(points[0], {0, 1, 0}, 1e-5f));
    EXPECT_TRUE(testing::Near(points[1], {1, 30, 2}, 1e-5f));
    EXPECT_TRUE(testing::Near(points[2], {9, 30, 18}, 1e-5f));
    EXPECT_TRUE(testing::Near(points[3], {10, 5, 20}, 1e-5f)) << "the factor is clamped to 1";
    EXPECT_TRUE(testing::Near(points[4], {10, 2, 20}, 1e-5f));

    // A cubic curve has four points, so just two intermediate ones fit between start and end;
    // index 3 is therefore the end and not the third pair.
    const auto bezier = FlightBezier({0, 1, 0}, {10, 2, 20}, {{30.0f, 0.1f}, {30.0f, 0.9f}, {5.0f, 1.5f}});
    EXPECT_TRUE(testing::Near(bezier[3], {10, 2, 20}, 1e-5f)) << "points past the second are ignored";
    // Without intermediate points the inner two fall on the thirds of the line: 3 / 3 = 1 and 2,
    // which makes the flight straight.
    const auto straight = FlightBezier({0, 0, 0}, {3, 0, 0}, {});
    EXPECT_TRUE(testing::Near(straight[1], {1, 0, 0}, 1e-5f));
    EXPECT_TRUE(testing::Near(straight[2], {2, 0, 0}, 1e-5f));
}

// A stage whose dish is a plate, a topping tool under the stage and the
// topping's template.
class ObjectDecorationTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* stageObject = GameObject::Create("Stage");
        stage = stageObject->AddComponent<testing::TestStage>();
        GameObject* dishObject = GameObject::Create("Dish");
        dishObject->GetTransform()->SetPosition({4, 0, 2});
        dish = dishObject->AddComponent<Plate>();
        // The tool reaches the dish through its stage, so the plate is set here before a tool is
        // made.
        stage->tablewareContainer = dish;

        GameObject* topping = GameObject::Create("CherryTemplate");
        toppingTemplate = topping->AddComponent<FoodDecorationObject>();
        // Offset, turn and scale describe the landed topping; each differs from the neutral value,
        // so a step left out of the landing shows up in the checks.
        toppingTemplate->targetPositionOffset = {0, 0.5f, 0};
        toppingTemplate->targetRotation = {0, 90, 0};
        toppingTemplate->targetScale = {2, 2, 2};
        topping->SetActive(false);
    }

    // Puts a landing point one unit up the dish's own axis and returns its world position at that
    // moment. Turn the dish before calling this, or the returned point will be out of date.
    Vector3 Land() {
        GameObject* spot = GameObject::Create("Top", dish->GetTransform());
        spot->GetTransform()->SetLocalPosition({0, 1, 0});
        landing = spot->AddComponent<LandingSpot>();
        return spot->GetTransform()->GetPosition();
    }

    FoodDecorationWithObject* MakeTool(float duration) {
        GameObject* object = GameObject::Create("Cherry", stage->GetTransform());
        // Kept inactive until its template and flight settings are filled in, so the component
        // does not wake up half configured.
        object->SetActive(false);
        auto* tool = object->AddComponent<FoodDecorationWithObject>();
        tool->decorationObjectTemplate = toppingTemplate;
        tool->flyAnimation.duration = duration;
        tool->flyAnimation.intermediatePointDatas = {{3.0f, 0.1f}, {3.0f, 0.9f}};
        object->SetActive(true);
        // Initialize comes before CreatedObject is used, since the next line moves the topping to
        // its starting place for the flight.
        tool->Initialize(nullptr, stage, true, FoodDecorationValueType::Default);
        tool->CreatedObject()->GetTransform()->SetPosition({-2, 0.5f, 0});
        tool->OnMinProgressReached().Add([this](IFoodDecoration*) { journal.push_back("min"); });
        tool->OnMaxProgressReached().Add([this](IFoodDecoration*) { journal.push_back("max"); });
        // This event is shared by the whole class, so it is added on BaseDecoration and not on the
        // tool; the journal gets it from any decoration that is used.
        BaseDecoration::OnUsed().Add([this](BaseDecoration*) { journal.push_back("used"); });
        return tool;
    }

    testing::TestStage* stage = nullptr;
    Plate* dish = nullptr;
    LandingSpot* landing = nullptr;
    FoodDecorationObject* toppingTemplate = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ObjectDecorationTest, TheToppingFliesOntoTheDishAndReportsItsProgressOnceAtLanding) {
    // A tilted dish separates world axes from the dish's own: an offset applied in local axes
    // would miss the point checked below.
    dish->GetTransform()->SetRotation(engine::math::Euler(0, 45, 30));
    const Vector3 top = Land();
    FoodDecorationWithObject* tool = MakeTool(0.5f);
    FoodDecorationObject* topping = tool->CreatedObject();
    tool->StartDecoration([this] { journal.push_back("finish"); });

    // At 60 frames a second 0.5 s is 30 frames, so after 29 the topping is still on its way and
    // the next step lands it.
    for (int i = 0; i < 29; ++i) engine::Engine::Step();
    EXPECT_TRUE(journal.empty()) << "still flying";
    EXPECT_GT(topping->GetTransform()->GetPosition().y, 0.5f) << "it arcs up on its way";
    engine::Engine::Step();
    // The stage may move on in the finish callback, so used and both progress events have to be
    // out before it.
    EXPECT_EQ(journal, (std::vector<std::string>{"used", "min", "max", "finish"}));
    EXPECT_TRUE(tool->IsUsed());
    EXPECT_EQ(tool->CurrentState(), FoodDecorationState::None);
    EXPECT_EQ(topping->GetTransform()->GetParent(), landing->GetTransform()) << "it travels with the dish";
    EXPECT_TRUE(testing::Near(topping->GetTransform()->GetPosition(), top + Vector3(0, 0.5f, 0), 1e-4f))
        << "the offset is in world axes, whatever the dish's turn";
    EXPECT_TRUE(testing::Near(topping->GetTransform()->GetLossyScale(), {2, 2, 2}, 1e-4f));
    // Compared as an angle, because two different quaternions can stand for the same rotation.
    EXPECT_LT(engine::math::Angle(topping->GetTransform()->GetRotation(), engine::math::Euler(0, 90, 0)), 0.01f);

    journal.clear();
    // A second run on the same tool with no callback must neither fail nor repeat the events; 40
    // frames would cover another full flight.
    tool->StartDecoration(nullptr);
    for (int i = 0; i < 40; ++i) engine::Engine::Step();
    EXPECT_EQ(journal, std::vector<std::string>{}) << "each event is heard once";
}

TEST_F(ObjectDecorationTest, AFlightOfNoDurationLandsInsideTheStartingCall) {
    const Vector3 top = Land();
    FoodDecorationWithObject* tool = MakeTool(0.0f);
    tool->StartDecoration([this] { journal.push_back("finish"); });
    // No frame is stepped between the start and this check, so callers must be ready for the
    // finish callback before StartDecoration returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"used", "min", "max", "finish"}));
    EXPECT_TRUE(testing::Near(tool->CreatedObject()->GetTransform()->GetPosition(), top + Vector3(0, 0.5f, 0), 1e-4f));
    EXPECT_EQ(tool->CreatedObject()->GetTransform()->GetParent(), landing->GetTransform());
}

TEST_F(ObjectDecorationTest, ADishWithoutALandingPointFinishesAtOnceUnused) {
    // Land is not called, so the plate has no landing point. The finish callback still comes,
    // which keeps the caller from waiting for ever, but no progress is reported and the topping
    // stays put.
    FoodDecorationWithObject* tool = MakeTool(0.5f);
    const Vector3 before = tool->CreatedObject()->GetTransform()->GetPosition();
    tool->StartDecoration([this] { journal.push_back("finish"); });
    for (int i = 0; i < 60; ++i) engine::Engine::Step();
    EXPECT_EQ(journal, std::vector<std::string>{"finish"});
    EXPECT_FALSE(tool->IsUsed());
    EXPECT_TRUE(testing::Near(tool->CreatedObject()->GetTransform()->GetPosition(), before, 1e-5f));
}

TEST_F(ObjectDecorationTest, TheLandingPointIsTheDishItselfOrTheFirstOfItsDescendants) {
    EXPECT_EQ(FoodDecorationWithObject::FindDecorable(nullptr), nullptr);
    // The plate itself is not decorable, so before Land adds a child the search ends with null.
    EXPECT_EQ(FoodDecorationWithObject::FindDecorable(dish), nullptr);
    Land();
    EXPECT_EQ(FoodDecorationWithObject::FindDecorable(dish), landing);
}

TEST_F(ObjectDecorationTest, UsedIsRaisedOnlyWhenItBecomesTrue) {
    auto* decoration = GameObject::Create("Plain")->AddComponent<PlainDecoration>();
    int raised = 0;
    BaseDecoration::OnUsed().Add([&](BaseDecoration* d) {
        EXPECT_EQ(d, decoration);
        ++raised;
    });
    // Of three calls just the first changes false to true; the repeat and the reset change the
    // flag or leave it without raising the event.
    decoration->MarkUsed(true);
    decoration->MarkUsed(true);
    decoration->MarkUsed(false);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(decoration->IsUsed());
}

TEST_F(ObjectDecorationTest, APurchaseReportsWhetherTheDecorationIsPurchasedAfterTheAd) {
    struct Case {
        bool watched;
        bool purchasedBefore;
        bool expected;
    };
    // Covers a declined ad, a declined ad on a decoration already owned, and a watched ad. The
    // answer is the resulting purchased state and not the ad's outcome, so the second case reports
    // true.
    for (const Case& c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
        SCOPED_TRACE(std::string(c.watched ? "watched" : "declined") + (c.purchasedBefore ? ", bought" : ""));
        engine::sdk::SdkSettings settings;
        // The ad takes three frames, so the answer comes later and the ten steps below leave room
        // for it.
        settings.adShowFrames = 3;
        settings.placements["ad_rewarded_collect_premium_decoration"].rewardedSuccess = c.watched;
        engine::sdk::Plovix::setSettings(settings);
        auto* decoration = GameObject::Create("Premium")->AddComponent<PlainDecoration>();
        decoration->Initialize(nullptr, stage, c.purchasedBefore, FoodDecorationValueType::Premium);
        std::vector<bool> answers;
        decoration->TryPurchase([&](bool purchased) { answers.push_back(purchased); });
        for (int i = 0; i < 10; ++i) engine::Engine::Step();
        // Comparing the whole list also checks that the callback ran exactly once.
        EXPECT_EQ(answers, std::vector<bool>{c.expected});
        EXPECT_EQ(decoration->IsPurchased(), c.expected);
    }
}

}  // namespace
}  // namespace kitchen
