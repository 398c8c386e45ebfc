#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;

class FrameTimingTest : public kitchen::testing::EngineTest {};

TEST_F(FrameTimingTest, DelayedDestroyLandsOnTheFrameItsFloatDelayNames) {
    struct Case {
        float delay;
        int frame;
    };
    // At 60 fps; 0.3f and 0.1f are a hair above their decimal values.
    for (const Case& c : {Case{0.5f, 30}, Case{0.3f, 18}, Case{0.1f, 6}}) {
        Engine::Reset();
        auto* go = engine::GameObject::Create("doomed");
        engine::Ref<engine::GameObject> ref(go);
        engine::Destroy(go, c.delay);
        Engine::Step(c.frame - 1);
        EXPECT_TRUE(ref) << c.delay;
        Engine::Step();
        EXPECT_FALSE(ref) << c.delay;
    }
}

TEST_F(FrameTimingTest, DelayedDestroyWaitsOutATimeScaleOfZero) {
    auto* go = engine::GameObject::Create("doomed");
    engine::Ref<engine::GameObject> ref(go);
    engine::Destroy(go, 0.5f);
    engine::Time::SetTimeScale(0.0f);
    Engine::Step(100);
    EXPECT_TRUE(ref);
    engine::Time::SetTimeScale(1.0f);
    Engine::Step(30);
    EXPECT_FALSE(ref);
}

}  // namespace
