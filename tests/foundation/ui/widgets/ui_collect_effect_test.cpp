/*
 * Checks an effect that sends icons flying to a counter and raises its value as they land. Collect
 * splits the value over the icons, releases them one by one as children of the effect, and calls
 * back once when the collection is done. The fixture builds the counter and effect and notes every
 * growth of the counter, from which the tests recover how much was added each time. Most of this
 * plays out over frames, so the tests step the engine before reading results.
 */
#include "foundation/ui/widgets/ui_collect_effect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;
using kitchen::UICollectEffect;
using kitchen::UIValueCounter;

class UICollectEffectTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Assets::RegisterTemplate("ui/test_coin_icon", [](GameObject& root) {
            root.SetName("CoinIcon");
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::Image>();
        });

        auto* counterObject = GameObject::Create("CoinsCounter");
        counterObject->GetTransform()->SetPosition(Vector3(400, 900, 0));
        counter = counterObject->AddComponent<UIValueCounter>();
        counter->valueLabel = GameObject::Create("Label", counterObject->GetTransform())->AddComponent<engine::Text>();
        counter->valueImage = GameObject::Create("Icon", counterObject->GetTransform())->AddComponent<engine::Image>();
        // Each growth notes the value shown before it, so the amounts added
        // are the steps between the notes and the final value.
        counter->onValueGrow.AddListener([this] { shownBeforeGrowth.push_back(counter->prevValue); });

        auto* effectObject = GameObject::Create("CoinsEffect");
        effectObject->GetTransform()->SetPosition(Vector3(100, 100, 5));
        // Kept inactive until the counter, the template and the timings are set, since activation
        // may already use them.
        effectObject->SetActive(false);
        effect = effectObject->AddComponent<UICollectEffect>();
        effect->counter = counter;
        effect->objectsTemplate = engine::Assets::Load<GameObject>("ui/test_coin_icon");
        // Ranges with equal ends make the runs repeatable: icons leave 0.05 s apart and fly for 1
        // s.
        effect->createNewGemDelay = {0.05f, 0.05f};
        effect->collectDelay = {0.0f, 0.0f};
        effect->collectDuration = {1.0f, 1.0f};
        effect->velocity = {100.0f, 100.0f};
        effect->velocityDamping = {2.0f, 2.0f};
        effect->collectVelocityCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.3f);
        effectObject->SetActive(true);
    }

    // Turns the noted values into steps, the last one measured against the counter's present
    // value. Notes of 0, 2, 4, 6 with the counter at 8 give 2, 2, 2, 2. Call it only after the
    // collection has finished, or the last step may be incomplete.
    std::vector<int> AmountsAdded() const {
        std::vector<int> amounts;
        for (size_t i = 0; i < shownBeforeGrowth.size(); ++i) {
            const int after = i + 1 < shownBeforeGrowth.size() ? shownBeforeGrowth[i + 1] : counter->prevValue;
            amounts.push_back(after - shownBeforeGrowth[i]);
        }
        return amounts;
    }

    UIValueCounter* counter = nullptr;
    UICollectEffect* effect = nullptr;
    std::vector<int> shownBeforeGrowth;
};

TEST_F(UICollectEffectTest, ItRegistersAPoolForItsIcon) {
    Engine::Step();
    ASSERT_NE(effect->ObjectsPool(), nullptr);
    // The pool is named after the template's root object, not after the asset path it was loaded
    // from.
    EXPECT_EQ(effect->ObjectsPool()->Identifier(), "CoinIcon");
}

TEST_F(UICollectEffectTest, ValueIsSharedOverTheIconsAndTheLastAddsTheRest) {
    struct Case {
        int count;
        int value;
        int icons;
        std::vector<int> amounts;
    };
    // 100 over 30 icons is 3 each in whole numbers. 29 x 3 = 87, which leaves 13 for the last
    // icon.
    std::vector<int> fifty(29, 3);
    fifty.push_back(13);
    const Case cases[] = {
        {50, 100, 30, fifty},  // capped at maxCount 30: 29 add 3 each, the last 13
        {3, 2, 3, {2}},        // shares below 1 add nothing until the last icon
        {4, 8, 4, {2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Resetting comes before clearing the notes, so the notes hold only growth from this case
        // and the amounts count up from 0.
        counter->SetValue(0);
        shownBeforeGrowth.clear();
        int finished = 0;
        int mostInFlight = 0;
        effect->Collect(c.count, c.value, Vector3(300, 300, 0), [&] { ++finished; });
        // Stops at the callback; the limit of 300 frames turns a collection that never finishes
        // into a failed check instead of an endless loop.
        for (int frame = 0; frame < 300 && finished == 0; ++frame) {
            Engine::Step();
            mostInFlight = std::max(mostInFlight, effect->FlyingCount());
        }
        // One more frame after the callback, so that a second call would show up as 2.
        Engine::Step();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(counter->prevValue, c.value);
        EXPECT_EQ(AmountsAdded(), c.amounts);
        // Shows that icons really flew; a value added directly, with no icon, would satisfy the
        // other checks on the total.
        EXPECT_GT(mostInFlight, 0);
        EXPECT_EQ(effect->FlyingCount(), 0) << "every icon is gone after landing";
        EXPECT_EQ(effect->GetTransform()->GetChildCount(), 0);
    }
}

TEST_F(UICollectEffectTest, IconsStartAtThePointOnTheEffectsDepth) {
    // A 1 s gap keeps the second icon away during the single step below, and a 10 s delay holds
    // the first one at its start.
    effect->createNewGemDelay = {1.0f, 1.0f};
    effect->collectDelay = {10.0f, 10.0f};
    effect->Collect(2, 2, Vector3(300, 300, 0), nullptr);
    EXPECT_EQ(effect->GetTransform()->GetChildCount(), 0) << "the first icon comes on the next frame";
    Engine::Step();
    ASSERT_EQ(effect->GetTransform()->GetChildCount(), 1);
    const Vector3 p = effect->GetTransform()->GetChild(0)->GetPosition();
    // The depth comes from the effect, z = 5, and not from the z = 0 passed in. The icon appears
    // 0.1 units away from the point rather than exactly on it.
    EXPECT_NEAR(engine::math::Distance(p, Vector3(300, 300, 5)), 0.1f, 1e-4f);
    EXPECT_EQ(effect->GetTransform()->GetChild(0)->GetLocalScale(), Vector3(1.0f));
}

TEST_F(UICollectEffectTest, OverlappingCollectionsEachAddTheirOwnValue) {
    counter->SetValue(0);
    int finished = 0;
    effect->Collect(5, 11, Vector3(300, 300, 0), [&] { ++finished; });
    // The second collection starts three frames after the first, so each must keep its own share
    // and remainder: 2, 2, 2, 2, 3 for the 11 and 2, 2, 3 for the 7, together 18.
    Engine::Step(3);
    effect->Collect(3, 7, Vector3(200, 300, 0), [&] { ++finished; });
    Engine::RunFor(3.0f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(counter->prevValue, 18);
}

TEST_F(UICollectEffectTest, NothingToCollectCallsBackAtOnce) {
    int finished = 0;
    effect->Collect(0, 100, Vector3(0.0f), [&] { ++finished; });
    // The callback comes before any frame runs. With no icon to carry it, the value of 100 is not
    // added, as the counter check below shows.
    EXPECT_EQ(finished, 1);
    Engine::Step(2);
    EXPECT_EQ(effect->GetTransform()->GetChildCount(), 0);
    EXPECT_EQ(counter->prevValue, 0);
}

TEST_F(UICollectEffectTest, WithoutAnIconTheValueStillArrives) {
    effect->objectsTemplate = nullptr;
    engine::LogCapture cap;
    int finished = 0;
    effect->Collect(5, 40, Vector3(0.0f), [&] { ++finished; });
    // With no template the whole value is added and the callback made inside Collect, at the cost
    // of one logged error. Unlike a count of zero, this case must not lose the value.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(counter->prevValue, 40);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1);
}

TEST_F(UICollectEffectTest, PlayCollectsItsAuthoredValueFromItsOwnPositionAndPulsesTheCounter) {
    auto* tween = GameObject::Create("Pulse")->AddComponent<kitchen::MTweens::MTween>();
    // The pulse lasts 10 s, far longer than the 2 s run below, so it is still playing forward when
    // its state is checked.
    tween->duration = 10.0f;
    auto* pulse = GameObject::Create("Pulse")->AddComponent<kitchen::MTweens::MTweenAnimation>();
    pulse->tweensInfos.push_back({0.0f, tween, 0.0f, 0.0f});
    pulse->RecalculateDuration();
    counter->collectAnimation = pulse;

    effect->count = 2;
    effect->resultValue = 30;
    effect->Play();
    // Two icons carry 15 each, the second leaving about 0.05 s after the first, so both 1 s
    // flights fit within 2 s.
    Engine::RunFor(2.0f);
    EXPECT_EQ(counter->prevValue, 30);
    EXPECT_EQ(pulse->CurrentState(), kitchen::MTweens::MTweenState::PlayedForward);
    EXPECT_EQ(effect->EffectPosition(), Vector3(100, 100, 5));
}

}  // namespace
