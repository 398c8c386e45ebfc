/*
 * Checks the timing and the clicks of the rating prompt on a bare object, with its animations and
 * buttons made by hand and no interface around it. The fixture sets short known delays and opens
 * the prompt, then each test counts frames, 60 to the second, or invokes clicks directly. What
 * comes out is read from the animation states, the number of close callbacks and the list of
 * opened addresses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "foundation/tweens/mtween_animation.h"
#include "screens/menu/rate_us_popup_new.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using MTweens::MTweenAnimation;
using MTweens::MTweenState;

// Each animation sits on its own child object, so the prompt can play them apart. At 0.2 s one
// lasts about 12 frames.
MTweenAnimation* Animation(GameObject* parent, const char* name) {
    auto* animation = GameObject::Create(name, parent->GetTransform())->AddComponent<MTweenAnimation>();
    animation->duration = 0.2f;
    return animation;
}

// Finished counts as started too, because such a short animation may have ended by the time a test
// looks.
bool Started(const MTweenAnimation* animation) {
    return animation->CurrentState() == MTweenState::PlayedForward || animation->CurrentState() == MTweenState::EndState;
}

class RateUsPopupTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list of opened addresses is shared by the whole process, so entries of an earlier
        // test would spoil the checks here.
        engine::Application::ClearOpenedURLs();
        auto* go = GameObject::Create("RateUs");
        prompt = go->AddComponent<RateUsPopupNew>();
        prompt->showAnimation = Animation(go, "Show");
        prompt->buttonsShowAnimation = Animation(go, "Buttons");
        prompt->customPopupDelay = 1.0f;
        prompt->buttonsDelay = 4.0f;
        prompt->starsDelay = 0.5f;
        prompt->rateButton = GameObject::Create("Rate", go->GetTransform())->AddComponent<engine::Button>();
        prompt->closeButton = GameObject::Create("Close", go->GetTransform())->AddComponent<engine::Button>();
        for (int i = 0; i < 5; ++i) {
            prompt->starButtons.emplace_back(GameObject::Create("Star", go->GetTransform())->AddComponent<engine::Button>());
            prompt->starOnAnimations.emplace_back(Animation(go, "StarOn"));
        }
        // One frame passes before the prompt is opened. The tests' frame counts begin at
        // OpenPopup.
        Engine::Step();
        prompt->OpenPopup([this] { ++closes; });
    }
    MTweenAnimation* Star(int i) const { return prompt->starOnAnimations[static_cast<size_t>(i)].Get(); }

    RateUsPopupNew* prompt = nullptr;
    int closes = 0;
};

// The delays add up: the prompt comes after 1 s, frame 60, and its buttons 4 s later, frame 300.
// The steps look at frames 59 and 61, then at 298 and 300.
TEST_F(RateUsPopupTest, PromptComesAfterItsDelayAndItsButtonsAfterTheirs) {
    Engine::Step(59);
    EXPECT_FALSE(Started(prompt->showAnimation.Get()));
    Engine::Step(2);
    EXPECT_TRUE(Started(prompt->showAnimation.Get())) << "shown at 1 s";
    Engine::Step(237);
    EXPECT_FALSE(Started(prompt->buttonsShowAnimation.Get()));
    Engine::Step(2);
    EXPECT_TRUE(Started(prompt->buttonsShowAnimation.Get())) << "buttons at 5 s";
    EXPECT_TRUE(prompt->IsButtonsShown());
}

// Star index 2 lights stars 0, 1 and 2, each 0.5 s or 30 frames after the one before. Two frames
// after the click only the first is lit, and 60 frames later all three are. A click on the fifth
// star after that changes nothing, as the choice is already made.
TEST_F(RateUsPopupTest, ThirdStarLightsThreeInTurnAndBringsTheButtonsAtOnce) {
    Engine::Step(70);
    prompt->starButtons[2]->onClick.Invoke();
    Engine::Step(2);
    EXPECT_TRUE(Started(prompt->buttonsShowAnimation.Get()));
    EXPECT_TRUE(Started(Star(0)));
    EXPECT_FALSE(Started(Star(1)));
    Engine::Step(60);
    EXPECT_TRUE(Started(Star(1)));
    EXPECT_TRUE(Started(Star(2)));
    prompt->starButtons[4]->onClick.Invoke();
    Engine::Step(120);
    EXPECT_FALSE(Started(Star(3)));
    EXPECT_FALSE(Started(Star(4)));
    // The cancelled buttons timer does not play them again at 5 s.
    EXPECT_EQ(prompt->buttonsShowAnimation->CurrentState(), MTweenState::EndState);
}

// Three clicks in a row still give one callback. The identifier is set first because the store
// address is built from it.
TEST_F(RateUsPopupTest, RateOpensTheStorePageAndCallsBackOnce) {
    engine::Application::SetIdentifier("com.test.kitchen");
    prompt->rateButton->onClick.Invoke();
    prompt->rateButton->onClick.Invoke();
    prompt->closeButton->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    ASSERT_FALSE(engine::Application::OpenedURLs().empty());
    EXPECT_EQ(engine::Application::OpenedURLs()[0], "market://details?id=com.test.kitchen");
}

TEST_F(RateUsPopupTest, CloseCallsBackWithoutTheStorePage) {
    prompt->closeButton->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());
}

}  // namespace
}  // namespace kitchen
