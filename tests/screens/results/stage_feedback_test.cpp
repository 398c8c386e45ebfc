/*
 * Checks how the ratings of a level's stages become a row of marked pictures and how a speech
 * bubble explains what went wrong. Tests add ratings to a controller, fill in their faults, and
 * then call the panel's Initialize to build the row and Show to play it. The bubbles are compared
 * by the list of icons they hold, reduced to type and correctness. Two further tests drive a
 * feedback bubble and a comment bubble directly, without the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/level/food_decoration_level_stage_rating.h"
#include "core/level/fridge_level_stage_rating.h"
#include "core/level/level_stage_rating_controller.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "screens/results/level_stages_feedback_panel.h"
#include "screens/results/recipe_comment_emoji.h"
#include "tests/support/engine_fixture.h"
#include "world/customers/recipe_emoji_ingredient.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using MTweens::MTweenAnimation;
using MTweens::MTweenState;
using N = LevelStageNegativeRatingType;
using S = LevelStageType;
using I = IngredientType;

// Needs no texture, because the tests tell sprites apart by pointer.
engine::Sprite* NamedSprite(const char* name) { return engine::Sprite::Create(name, nullptr, engine::Rect{}); }

MTweenAnimation* Animation(GameObject* parent, const char* name, float seconds) {
    auto* animation = GameObject::Create(name, parent->GetTransform())->AddComponent<MTweenAnimation>();
    animation->duration = seconds;
    return animation;
}

// A bubble with a pool of plain icons.
template <class T>
T* MakeBubble(GameObject* parent, const char* name) {
    // The object stays inactive until the template, roots and animation are set, so the bubble
    // wakes complete. The icon template must be registered before this runs.
    auto* go = GameObject::Create(name, parent->GetTransform());
    go->SetActive(false);
    auto* bubble = go->AddComponent<T>();
    bubble->ingredientTemplate = engine::Assets::Load<RecipeEmojiIngredient>("test/feedback_icon");
    bubble->ingredientsRoot = GameObject::Create("Icons", go->GetTransform())->GetTransform();
    bubble->ingredientsView = GameObject::Create("View", go->GetTransform())->AddComponent<engine::RectTransform>();
    bubble->showAnimation = Animation(go, "Show", 0.2f);
    go->SetActive(true);
    return bubble;
}

// What a test compares of an icon. The defaulted comparison lets whole lists be checked at once,
// order included.
struct Icon {
    I type;
    // The icon's own flag; an ingredient that should not have been used shows as false.
    bool correct;
    bool operator==(const Icon&) const = default;
};

std::vector<Icon> Icons(const IngredientBubble& bubble) {
    std::vector<Icon> icons;
    // Keeps the bubble's order and passes over empty references.
    for (const auto& icon : bubble.Ingredients())
        if (icon) icons.push_back({icon->CurrentIngredientType(), icon->IsCorrect()});
    return icons;
}

class StageFeedbackTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The icon template is registered ahead of the item template, whose builder makes two
        // bubbles that load it.
        engine::Assets::RegisterTemplate("test/feedback_icon", [](GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto* icon = root.AddComponent<RecipeEmojiIngredient>();
            icon->ingredientImage = root.AddComponent<engine::Image>();
        });
        engine::Assets::RegisterTemplate("test/feedback_item", [](GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto* item = root.AddComponent<LevelStageFeedbackItem>();
            item->levelStageImage = GameObject::Create("Stage", root.GetTransform())->AddComponent<engine::Image>();
            item->emotionImage = GameObject::Create("Mark", root.GetTransform())->AddComponent<engine::Image>();
            item->emotionShowAnimation = Animation(&root, "MarkShow", 0.1f);
            item->correctRoot = GameObject::Create("Correct", root.GetTransform());
            item->incorrectRoot = GameObject::Create("Incorrect", root.GetTransform());
            item->emoji = MakeBubble<RecipeFeedbackEmoji>(&root, "Emoji");
            item->premiumEmoji = MakeBubble<PremiumRecipeFeedbackEmoji>(&root, "Premium");
        });
        correct = NamedSprite("correct");
        incorrect = NamedSprite("incorrect");
        controller = std::make_unique<LevelStageRatingController>();
        // A missed ingredient weighs 5 against 1 for cutting, which decides the stage that gets
        // the bubble.
        controller->negativeRatingInfos = {{N::Cutting, 1.0f}, {N::MissedIngredients, 5.0f}};
        auto* go = GameObject::Create("Feedback");
        go->SetActive(false);
        panel = go->AddComponent<LevelStagesFeedbackPanel>();
        panel->itemTemplate = engine::Assets::Load<LevelStageFeedbackItem>("test/feedback_item");
        auto* row = GameObject::Create("Row", go->GetTransform());
        // The width of 10 is far from what the layout test expects, so that test passes only if
        // the panel sets the width itself.
        row->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(10.0f, 120.0f));
        panel->itemsLayoutGroup = row->AddComponent<engine::HorizontalLayoutGroup>();
        panel->sliderRectTransform = GameObject::Create("Slider", go->GetTransform())->AddComponent<engine::RectTransform>();
        panel->showAnimation = Animation(go, "Show", 0.3f);
        panel->correctEmotionSprite = correct;
        panel->incorrectEmotionSprite = incorrect;
        // Five stage types get a picture. A type outside this list, such as Glass, has none and so
        // gets no place in the row.
        for (S type : {S::Fridge, S::CuttingBoardStage, S::FryingPanStage, S::PlateStage, S::HotDishDecoration})
            panel->levelStageInfos.push_back({type, NamedSprite("stage")});
        go->SetActive(true);
    }

    // Adds a rating to the controller and hands back the shared object, so a test can still fill
    // in faults before the panel is initialized. The order of the calls is the order of the items
    // in the row.
    template <class R = LevelStageRating>
    std::shared_ptr<R> Rate(S type) {
        auto rating = std::make_shared<R>(type);
        controller->AddRating(rating);
        return rating;
    }

    engine::Sprite* correct = nullptr;
    engine::Sprite* incorrect = nullptr;
    // Owned by the fixture and passed to the panel as a plain pointer.
    std::unique_ptr<LevelStageRatingController> controller;
    LevelStagesFeedbackPanel* panel = nullptr;
};

TEST_F(StageFeedbackTest, RowOfFiveIsLaidOutAndItsMarksComeOneAfterAnother) {
    Rate<FridgeLevelStageRating>(S::Fridge);
    // The only fault in this row; it must turn the second mark, and no other checked one, into the
    // incorrect sprite.
    Rate(S::CuttingBoardStage)->NegativeRatingTypes().push_back(N::Cutting);
    Rate(S::Glass);  // no picture: left out of the row and its width
    Rate(S::FryingPanStage);
    Rate(S::PlateStage);
    Rate<FoodDecorationLevelStageRating>(S::HotDishDecoration);
    panel->Initialize(controller.get());
    ASSERT_EQ(panel->Items().size(), 5u);
    // Five places of 105 make the row 525 wide. The slider runs from the middle of the first place
    // to the middle of the last, 4 * 105 = 420.
    EXPECT_FLOAT_EQ(panel->itemsLayoutGroup->GetGameObject()->GetComponent<engine::RectTransform>()->GetSizeDelta().x,
                    525.0f);
    EXPECT_FLOAT_EQ(panel->itemsLayoutGroup->spacing, 105.0f);
    EXPECT_FLOAT_EQ(panel->sliderRectTransform->GetSizeDelta().x, 420.0f);
    EXPECT_EQ(panel->Items()[1]->emotionImage->GetSprite(), incorrect);
    EXPECT_FALSE(panel->Items()[1]->correctRoot->ActiveSelf());
    // Index 2 is the frying pan, because the glass stage before it took no place.
    EXPECT_EQ(panel->Items()[2]->emotionImage->GetSprite(), correct);

    panel->Show();
    MTweenAnimation* fifth = panel->Items()[4]->emotionShowAnimation.Get();
    // The mark is due at 1.0 s, which is step 60 at sixty steps a second. Steps 59 and 61
    // therefore catch it just before and just after, while the fourth has already begun.
    Engine::Step(59);
    EXPECT_EQ(fifth->CurrentState(), MTweenState::BeginState);
    EXPECT_NE(panel->Items()[3]->emotionShowAnimation->CurrentState(), MTweenState::BeginState);
    Engine::Step(2);
    EXPECT_NE(fifth->CurrentState(), MTweenState::BeginState) << "the fifth mark comes at 1.0 s";
    // The cutting fault has nothing to picture: its bubble is off.
    EXPECT_FALSE(panel->Items()[1]->emoji->GetGameObject()->ActiveSelf());
}

TEST_F(StageFeedbackTest, TheEarlierOfTwoStagesWithTheHeaviestComplaintGetsTheBubble) {
    auto first = Rate<FridgeLevelStageRating>(S::Fridge);
    first->NegativeRatingTypes().push_back(N::MissedIngredients);
    first->MissedIngredients() = {I::Onion};
    auto plate = Rate<FridgeLevelStageRating>(S::PlateStage);
    // The plate's faults add up to 6 against 5 for the fridge, yet the fridge gets the bubble. The
    // heaviest single fault is what counts, 5 on both sides, and the tie goes to the earlier
    // stage.
    plate->NegativeRatingTypes() = {N::Cutting, N::MissedIngredients};
    plate->MissedIngredients() = {I::Tomato};
    panel->Initialize(controller.get());
    panel->Show();
    Engine::Step(30);
    // The missed onion is followed by an icon of type None that closes the list.
    EXPECT_EQ(Icons(*panel->Items()[0]->emoji), (std::vector<Icon>{{I::Onion, true}, {I::None, true}}));
    EXPECT_TRUE(Icons(*panel->Items()[1]->emoji).empty());
}

TEST_F(StageFeedbackTest, AllCorrectShowsNoBubbleButAPremiumDecorationIsPraised) {
    Rate<FridgeLevelStageRating>(S::Fridge);
    auto decoration = Rate<FoodDecorationLevelStageRating>(S::HotDishDecoration);
    // A premium decoration is no fault, so it goes to the separate premium bubble and leaves the
    // ordinary one empty.
    decoration->UsedPremiumDecorations() = {I::Cheese};
    panel->Initialize(controller.get());
    panel->Show();
    Engine::Step(30);
    for (const auto& item : panel->Items()) EXPECT_TRUE(Icons(*item->emoji).empty());
    // The fridge rating has no premium decorations, so its premium bubble is switched off.
    EXPECT_FALSE(panel->Items()[0]->premiumEmoji->GetGameObject()->ActiveSelf());
    LevelStageFeedbackItem* praised = panel->Items()[1].Get();
    EXPECT_TRUE(praised->premiumEmoji->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Icons(*praised->premiumEmoji), (std::vector<Icon>{{I::Cheese, true}, {I::None, true}}));
}

TEST_F(StageFeedbackTest, FeedbackBubbleShowsWhatWentWrong) {
    // One rating carries all four kinds of fault, so each case shows that the bubble reads the
    // list belonging to its type and ignores the others.
    auto fridge = std::make_shared<FridgeLevelStageRating>(S::Fridge);
    fridge->MissedIngredients() = {I::Onion, I::Tomato};
    fridge->IncorrectIngredients() = {I::Cheese};
    fridge->IncompatiblePairs() = {{I::Onion, I::Cheese}};
    fridge->UnsuitableIngredients() = {I::Salad};
    // A plain rating has no ingredient lists: asked about missed ingredients, the bubble must stay
    // on but hold no icons.
    auto plain = std::make_shared<LevelStageRating>(S::PlateStage);
    struct Case {
        N type;
        // Borrowed from the shared pointers above, which outlive the cases.
        LevelStageRating* rating;
        std::vector<Icon> icons;
        bool active;
    };
    // Missed and unsuitable ingredients come first with a None icon after them, and incorrect ones
    // are flagged false. A pair has the None icon between its two halves. A fault without a
    // picture, like the oven one, switches the bubble off.
    const Case cases[] = {
        {N::MissedIngredients, fridge.get(), {{I::Onion, true}, {I::Tomato, true}, {I::None, true}}, true},
        {N::IncorrectIngredients, fridge.get(), {{I::Cheese, false}, {I::None, true}}, true},
        {N::IncompatiblePairs, fridge.get(), {{I::Onion, true}, {I::None, true}, {I::Cheese, true}}, true},
        {N::UnsuitableSaladIngredient, fridge.get(), {{I::Salad, true}, {I::None, true}}, true},
        {N::MissedIngredients, plain.get(), {}, true},
        {N::OvenQte, fridge.get(), {}, false},
    };
    auto* bubble = MakeBubble<RecipeFeedbackEmoji>(GameObject::Create("Holder"), "Emoji");
    for (const Case& c : cases) {
        // Switched on again for each case, since the one before may have turned the bubble off.
        bubble->GetGameObject()->SetActive(true);
        // The same bubble serves all cases, so icons left over from an earlier one would break the
        // exact comparison.
        bubble->Initialize(c.type, c.rating);
        EXPECT_EQ(Icons(*bubble), c.icons) << EnumToString(c.type);
        EXPECT_EQ(bubble->GetGameObject()->ActiveSelf(), c.active) << EnumToString(c.type);
        // Initialize prepares the bubble but must not start its show animation.
        EXPECT_EQ(bubble->showAnimation->CurrentState(), MTweenState::BeginState);
    }
}

TEST_F(StageFeedbackTest, CommentBubbleShowsOneTextOfItsReactionOnly) {
    auto* go = GameObject::Create("Comment");
    auto* comment = go->AddComponent<RecipeCommentEmoji>();
    auto* happy = GameObject::Create("Happy", go->GetTransform())->AddComponent<engine::Text>();
    auto* sad = GameObject::Create("Sad", go->GetTransform())->AddComponent<engine::Text>();
    // Each entry joins a reaction to its text keys and to the label that displays them.
    comment->commentInfos = {{CustomerReactionType::Happy, {"comment_happy"}, happy},
                             {CustomerReactionType::Sad, {"comment_sad"}, sad}};
    comment->Initialize(CustomerReactionType::Sad);
    EXPECT_FALSE(happy->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(sad->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(sad->GetText().empty());
    // No entry exists for this reaction, so the sad label shown a moment ago must be hidden too.
    comment->Initialize(CustomerReactionType::VeryHappy);
    EXPECT_FALSE(happy->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(sad->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace kitchen
