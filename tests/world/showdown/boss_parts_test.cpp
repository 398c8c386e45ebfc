// The boss's bubbles and dishes, the referees' votes and the result panel's
// blackout, on small objects made here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/util/random.h"
#include "foundation/tweens/mtween_animation.h"
#include "tests/support/engine_fixture.h"
#include "world/showdown/boss_customer.h"
#include "world/showdown/referee_customer.h"
#include "world/showdown/showdown_result_panel.h"
#include "world/showdown/text_emoji.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using TextType = TextEmoji::TextType;

// Adds nothing to the engine fixture; it is the common base whose SetUp the fixtures below call
// first, so the engine is ready before they create objects.
class BossPartsTest : public testing::EngineTest {};

// A bubble with a slot per tone that are given; each slot a root with a label.
TextEmoji* MakeBubble(GameObject& on, const std::vector<TextType>& tones) {
    // The slots keep the order of the tones given, which is why tests can address them as
    // textInfos[0] and textInfos[1].
    auto* bubble = on.AddComponent<TextEmoji>();
    for (TextType tone : tones) {
        GameObject* root = GameObject::Create(EnumToString(tone), on.GetTransform());
        auto* label = GameObject::Create("Label", root->GetTransform())->AddComponent<engine::Text>();
        bubble->textInfos.push_back({tone, root, label});
    }
    return bubble;
}

TEST_F(BossPartsTest, ABubbleShowsOnlyTheSlotOfItsTone) {
    GameObject* go = GameObject::Create("Bubble");
    TextEmoji* bubble = MakeBubble(*go, {TextType::Positive, TextType::Negative});
    bubble->Initialize(TextType::Negative, "Ha!");
    EXPECT_FALSE(bubble->textInfos[0].root->ActiveSelf());
    EXPECT_TRUE(bubble->textInfos[1].root->ActiveSelf());
    EXPECT_EQ(bubble->textInfos[1].label->GetText(), "Ha!");
    // No slot has this tone, yet the Negative slot shown a moment ago must go off: each Initialize
    // sets the whole bubble anew instead of adding to what is on show.
    bubble->Initialize(TextType::None, "nobody");
    EXPECT_FALSE(bubble->textInfos[0].root->ActiveSelf());
    EXPECT_FALSE(bubble->textInfos[1].root->ActiveSelf()) << "a tone without a slot leaves the bubble empty";
    // A slot without a root or label is skipped.
    bubble->textInfos.push_back({TextType::None, nullptr, nullptr});
    // The tone asked for is that of the slot just added, so its null root and label are met as the
    // chosen slot, not only as one to hide. The check is that the call returns.
    bubble->Initialize(TextType::None, "still nothing");
}

class BossCustomerTest : public BossPartsTest {
protected:
    GameObject* bossObject = nullptr;
    BossCustomer* boss = nullptr;
    GameObject* bubbleTemplate = nullptr;
    void SetUp() override {
        BossPartsTest::SetUp();
        // Registered before the Load below, which finds the template by this name. It has slots
        // for Positive and Negative only.
        engine::Assets::RegisterTemplate("test/boss_bubble", [](GameObject& root) {
            MakeBubble(root, {TextType::Positive, TextType::Negative});
        });
        bossObject = GameObject::Create("Boss");
        boss = bossObject->AddComponent<BossCustomer>();
        boss->emojiTemplate = engine::Assets::Load<TextEmoji>("test/boss_bubble");
        boss->emojiParent = GameObject::Create("BubbleSpot", bossObject->GetTransform())->GetTransform();
    }
    // Tells three cases apart: the label's text when the slot is on, "(hidden)" when its root is
    // off, "(none)" when the bubble has no such tone. An empty text on a visible slot therefore
    // can't be mistaken for a hidden one.
    std::string ShownText(TextEmoji* bubble, TextType tone) {
        for (const auto& info : bubble->textInfos)
            if (info.type == tone) return info.root->ActiveSelf() ? info.label->GetText() : "(hidden)";
        return "(none)";
    }
};

// The two infos differ in tone as well as key, so finding text in the Positive slot proves that
// the lose info was used. The flag passed is the player's outcome, the opposite of the boss's.
TEST_F(BossCustomerTest, TheResultBubbleAnswersTheOutcomeAndKeepsItsFirstText) {
    boss->winEmojiInfo = {TextType::Negative, {"boss_win"}, std::nullopt};
    boss->loseEmojiInfo = {TextType::Positive, {"boss_lose"}, std::nullopt};
    boss->ShowResultEmoji(true);
    TextEmoji* bubble = boss->ResultEmoji();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetTransform()->GetParent(), boss->emojiParent.Get());
    EXPECT_EQ(ShownText(bubble, TextType::Positive), "boss_lose") << "the player won: the boss's lose text";
    // The opposite outcome neither makes a second bubble nor rewrites the first. Had the win info
    // been applied, the Positive slot would now read "(hidden)".
    boss->ShowResultEmoji(false);
    EXPECT_EQ(boss->ResultEmoji(), bubble);
    EXPECT_EQ(ShownText(bubble, TextType::Positive), "boss_lose");
}

TEST_F(BossCustomerTest, AnInfoWithoutKeysMakesABubbleWithoutText) {
    boss->introEmojiInfo = {TextType::Negative, {}, std::nullopt};
    // A counter rather than a flag, so that a callback run twice would fail too.
    int shown = 0;
    boss->ShowIntroEmoji(true, [&] { ++shown; });
    ASSERT_NE(boss->IntroEmoji(), nullptr);
    EXPECT_EQ(ShownText(boss->IntroEmoji(), TextType::Negative), "");
    Engine::RunFor(1.0);
    EXPECT_EQ(shown, 1);
}

TEST_F(BossCustomerTest, OneOfSeveralKeysIsDrawnWhenTheBubbleIsMade) {
    boss->introEmojiInfo = {TextType::Negative, {"a", "b", "c"}, std::nullopt};
    // Seeding, drawing and seeding again predicts the key: the bubble must make the same Range(0,
    // 3) its first draw. An index of 2, for example, means "c". An additional draw before it in
    // ShowIntroEmoji would break the prediction.
    engine::Random::InitState(11);
    const int index = engine::Random::Range(0, 3);
    engine::Random::InitState(11);
    boss->ShowIntroEmoji(true, nullptr);
    EXPECT_EQ(ShownText(boss->IntroEmoji(), TextType::Negative), std::string(1, static_cast<char>('a' + index)));
}

TEST_F(BossCustomerTest, WithoutABubbleTemplateTheCallbackRunsAtOnce) {
    // Undoes what SetUp assigned. No engine step follows, so both callbacks have to run inside the
    // calls themselves, and hiding must cope with a bubble that was never made.
    boss->emojiTemplate = nullptr;
    int shown = 0, hidden = 0;
    boss->ShowIntroEmoji(true, [&] { ++shown; });
    boss->HideIntroEmoji(true, [&] { ++hidden; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(boss->IntroEmoji(), nullptr);
}

TEST_F(BossCustomerTest, ADishIsMadeOnlyForAKindWithATemplate) {
    engine::Assets::RegisterTemplate("test/dish", [](GameObject&) {});
    // Salad has one template, Pie an entry with an empty list, and Kebab no entry at all; the last
    // two must fail alike.
    boss->dishInfos = {{RecipeResultType::Salad, {engine::Assets::Load<GameObject>("test/dish")}},
                       {RecipeResultType::Pie, {}}};
    engine::GameObject* dish = nullptr;
    ASSERT_TRUE(boss->TryCreateDish(RecipeResultType::Salad, dish));
    ASSERT_NE(dish, nullptr);
    EXPECT_FALSE(dish->IsTemplate());
    // The new dish hangs under nothing, not even the boss, so placing it is left to the caller.
    EXPECT_EQ(dish->GetTransform()->GetParent(), nullptr);
    // dish still points to the salad here, so the null check after this call proves that a failed
    // attempt clears the output.
    EXPECT_FALSE(boss->TryCreateDish(RecipeResultType::Pie, dish)) << "an entry without templates";
    EXPECT_EQ(dish, nullptr);
    EXPECT_FALSE(boss->TryCreateDish(RecipeResultType::Kebab, dish)) << "no entry";
}

class RefereeTest : public BossPartsTest {
protected:
    RefereeCustomer* referee = nullptr;
    engine::Animator* animator = nullptr;
    engine::Text* label = nullptr;
    void SetUp() override {
        BossPartsTest::SetUp();
        GameObject* go = GameObject::Create("Referee");
        referee = go->AddComponent<RefereeCustomer>();
        animator = go->AddComponent<engine::Animator>();
        animator->AddState("Idle", 1.0f);
        animator->AddState("Vote", 1.0f);
        animator->SetDefaultState("Idle");
        referee->animator = animator;
        label = GameObject::Create("Label", go->GetTransform())->AddComponent<engine::Text>();
        referee->votingValueLabel = label;
    }
    // Gives -1 when another state is playing, a value no expected pose has, so each comparison
    // with a pose checks the state as well.
    float PoseOf(const char* state) const {
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        return info.IsName(state) ? info.normalizedTime : -1.0f;
    }
};

TEST_F(RefereeTest, AVotePosesItsClipsFrameByFrameAndEndsWithTheAnimatorOff) {
    // Each entry holds the state, the delay, the playing time and whether it runs forward. The
    // first clip thus ends 0.1 + 0.5 = 0.6 seconds after the vote. The list is set before the
    // first step, which already poses its first clip.
    referee->votingAnimationInfo.animationInfos = {{"Vote", 0.1f, 0.5f, true}, {"Vote", 0.0f, 0.0f, false}};
    Engine::Step();
    EXPECT_FLOAT_EQ(PoseOf("Vote"), 0.0f) << "the first pose of the first clip until the vote";
    EXPECT_EQ(animator->speed, 0.0f);
    referee->Vote(7);
    EXPECT_EQ(label->GetText(), "7");
    EXPECT_FALSE(animator->IsEnabled()) << "off through the clip's delay";
    // A quarter second into a clip of half a second is pose 0.5. One frame at 60 a second moves
    // the pose by about 0.033, so the tolerance of 0.05 allows for one frame of slip.
    Engine::RunFor(0.1 + 0.25);
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_NEAR(PoseOf("Vote"), 0.5f, 0.05f);
    // Brings the time since the vote to 0.65 seconds, just past the first clip's end at 0.6.
    Engine::RunFor(0.3);
    // The second clip, of no time, is posed at its end (backward: 0) at once.
    EXPECT_FLOAT_EQ(PoseOf("Vote"), 0.0f);
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_FALSE(referee->IsVoting());
}

TEST_F(RefereeTest, ARefereeWithoutClipsStillShowsItsVote) {
    Engine::Step();
    referee->Vote(3);
    EXPECT_EQ(label->GetText(), "3");
    EXPECT_EQ(animator->speed, 0.0f);
    // With no clip to play, the animator goes off only in this step, while the label has changed
    // within Vote itself.
    Engine::Step();
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_TRUE(PoseOf("Idle") >= 0.0f) << "it keeps its pose";
}

class PanelTest : public BossPartsTest {
protected:
    engine::Material* material = nullptr;
    ShowdownResultPanel* MakePanel() {
        // Authored before it wakes, as a template's clone is.
        GameObject* go = GameObject::Create("Panel");
        // The object is off while the panel is added and wired, so the wake that resets the factor
        // runs at SetActive(true) with the material in place.
        go->SetActive(false);
        auto* panel = go->AddComponent<ShowdownResultPanel>();
        panel->blackoutMaterial = material;
        go->SetActive(true);
        return panel;
    }
    // Reads the material, not the panel, so it still works after the panel has been destroyed.
    float Factor() const { return material->GetFloat(ShowdownResultPanel::kBlackoutFactorName); }
    void SetUp() override {
        BossPartsTest::SetUp();
        material = engine::Material::Create("UI/Default", "Panel");
        // Neither the lightened 0 nor the darkened 0.2, so a later reading of 0 shows that the
        // panel wrote it.
        material->SetFloat(ShowdownResultPanel::kBlackoutFactorName, 0.7f);
    }
};

TEST_F(PanelTest, ALosingPanelDarkensOverItsDurationAndIsLightenedOnWakeAndDeath) {
    ShowdownResultPanel* panel = MakePanel();
    EXPECT_EQ(Factor(), 0.0f) << "the shared material is lightened when the panel wakes";
    panel->PlayLoseAnimation();
    // The factor climbs evenly to 0.2 in half a second: 0.1 after 0.25 seconds, and finished by
    // 0.55. A frame adds about 0.0067, inside the tolerance of 0.01.
    Engine::RunFor(0.25);
    EXPECT_NEAR(Factor(), 0.1f, 0.01f);
    Engine::RunFor(0.3);
    EXPECT_NEAR(Factor(), 0.2f, 1e-4f);
    EXPECT_FALSE(engine::Tweens::IsTweening(material));

    panel->PlayLoseAnimation();
    // Stops in mid-fade, so the destruction meets a running tween. The last half second below
    // outlasts what was left of it; a surviving tween would have moved the factor off 0 again.
    Engine::RunFor(0.1);
    engine::Destroy(panel->GetGameObject());
    Engine::Step();
    EXPECT_EQ(Factor(), 0.0f) << "and when it is destroyed, its tween with it";
    EXPECT_FALSE(engine::Tweens::IsTweening(material));
    Engine::RunFor(0.5);
    EXPECT_EQ(Factor(), 0.0f);
}

TEST_F(PanelTest, APanelShowsItsRatingAndAPanelWithoutMaterialDarkensNothing) {
    ShowdownResultPanel* panel = MakePanel();
    // Cleared only after waking, which has already set the factor to 0; any other value at the end
    // would come from PlayLoseAnimation.
    panel->blackoutMaterial = nullptr;
    panel->ratingLabel = GameObject::Create("Rating")->AddComponent<engine::Text>();
    panel->Initialize(7);
    EXPECT_EQ(panel->ratingLabel->GetText(), "7");
    // Only the rating label is wired here, so a name and a null icon must be accepted by a panel
    // that has nothing else assigned.
    panel->SetCookName("Boss");
    panel->SetCookIcon(nullptr);
    panel->PlayLoseAnimation();
    Engine::RunFor(0.6);
    EXPECT_EQ(Factor(), 0.0f);
}

}  // namespace
}  // namespace kitchen
