/*
 * Checks the order bubbles customers show: when icons appear, which get marked, how wide the strip
 * grows and how icons are reused. The fixture registers sprites and an inactive icon template,
 * then builds bubbles around that template. A test initialises a bubble from a recipe, shows or
 * hides it and steps the engine while noting when each animation starts. Timing is thus read from
 * animation states frame by frame, and widths and icon counts directly after the call that sets
 * them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/resource_manager.h"
#include "core/recipes/recipe.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"
#include "world/customers/base_emoji.h"
#include "world/customers/recipe_emoji.h"

namespace kitchen {
namespace {

using engine::GameObject;
using MTweens::MTweenAnimation;
using MTweens::MTweenState;

// Each animation gets its own child object, and the caller picks the duration so that it ends well
// inside the time a test watches.
MTweenAnimation* Animation(GameObject* owner, const char* name, float duration) {
    auto* animation = GameObject::Create(name, owner->GetTransform())->AddComponent<MTweenAnimation>();
    animation->duration = duration;
    return animation;
}

// A bubble whose icons come from a small template; the ingredients used have
// sprites, Cheese has none.
class OrderBubbleTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The sprites are registered under the same paths that the ingredient table below refers
        // to, so an icon's lookup by ingredient ends at a real sprite.
        for (const char* path : {"sprites/tomato", "sprites/onion", "sprites/egg"}) {
            auto sprite = std::make_unique<engine::Sprite>();
            sprite->SetName(path);
            engine::Assets::RegisterAsset(path, std::move(sprite));
        }
        ResourceManager::Instance()->ingredientsSprites = {{IngredientType::Tomato, "sprites/tomato"},
                                                           {IngredientType::Onion, "sprites/onion"},
                                                           {IngredientType::Egg, "sprites/egg"}};
        iconTemplate = GameObject::Create("Icon");
        auto* icon = iconTemplate->AddComponent<RecipeEmojiIngredient>();
        icon->showAnimation = Animation(iconTemplate, "Show", 0.05f);
        icon->forbiddenShowAnimation = Animation(iconTemplate, "Forbidden", 0.05f);
        // The template is switched off once it is complete, so it serves as a source for icons
        // without being one itself.
        iconTemplate->SetActive(false);
    }
    // Works for any bubble type that has these fields; the tests use it for RecipeEmoji and
    // BaseEmoji. Everything is wired here because Init and Show rely on the template, the roots
    // and the animations.
    template <class Bubble>
    Bubble* MakeBubble() {
        GameObject* root = GameObject::Create("Bubble");
        auto* bubble = root->AddComponent<Bubble>();
        bubble->ingredientTemplate = iconTemplate->GetComponent<RecipeEmojiIngredient>();
        bubble->ingredientsRoot = GameObject::Create("Icons", root->GetTransform())->GetTransform();
        bubble->ingredientsView = GameObject::Create("Strip", root->GetTransform())->AddComponent<engine::RectTransform>();
        bubble->showAnimation = Animation(root, "In", 0.1f);
        bubble->hideAnimation = Animation(root, "Out", 0.1f);
        return bubble;
    }
    // The flag in each info says whether the ingredient is right; false is what earns an icon its
    // forbidden mark.
    static Recipe MakeRecipe(std::vector<RecipeIngredientInfo> infos) {
        Recipe recipe;
        recipe.recipeName = "Omelette";
        recipe.ingredientInfos = std::move(infos);
        return recipe;
    }
    // The time each watched animation first left its begin state.
    static std::map<const MTweenAnimation*, double> WatchUntil(std::vector<const MTweenAnimation*> watched,
                                                              double seconds) {
        // An animation that never starts gets no entry, so callers test for absence with count
        // before they read a time.
        std::map<const MTweenAnimation*, double> started;
        const double end = engine::Time::Now().time + seconds;
        // The small margin keeps rounding in the summed frame times from adding one more frame.
        while (engine::Time::Now().time < end - 1e-6) {
            // The frame runs first and the states are read after it, so a start is known to the
            // nearest frame. At 60 frames a second the delays used below fall on whole frames, for
            // example 0.2 s on frame 12, which is why they can be compared tightly.
            engine::Engine::Step();
            for (const MTweenAnimation* a : watched)
                if (a->CurrentState() != MTweenState::BeginState && !started.count(a))
                    started[a] = engine::Time::Now().time;
        }
        return started;
    }

    GameObject* iconTemplate = nullptr;
};

TEST_F(OrderBubbleTest, IconsPopInAtTheirDelaysAndOnlyTheWrongOneIsMarked) {
    auto* bubble = MakeBubble<RecipeEmoji>();
    // Icon i shows at 0.2 + 0.1 * i, giving 0.2, 0.3 and 0.4. The mark's delay also counts by the
    // icon's place in the strip and not by how many are wrong: Onion at index 1 is marked at 0.5 +
    // 0.1 = 0.6.
    bubble->firstIngredientShowDelay = 0.2f;
    bubble->showDelayBetweenIngredients = 0.1f;
    bubble->firstForbiddenShowDelay = 0.5f;
    bubble->showDelayBetweenForbiddens = 0.1f;
    const Recipe recipe = MakeRecipe({{IngredientType::Tomato, true},
                                      {IngredientType::Onion, false},
                                      {IngredientType::Egg, true}});
    bubble->Init(recipe, recipe.IngredientInfos());
    ASSERT_EQ(bubble->Ingredients().size(), 3u);
    // 140 plus 70 for each icon: 140 + 3 * 70 = 350.
    EXPECT_FLOAT_EQ(bubble->ingredientsView->GetSizeDelta().x, 350.0f);

    bool shown = false;
    bubble->Show([&] { shown = true; });
    std::vector<const MTweenAnimation*> watched;
    // Both animations of every icon are watched, so a mark on a correct icon would be noticed too.
    for (auto& icon : bubble->Ingredients()) {
        watched.push_back(icon->showAnimation.Get());
        watched.push_back(icon->forbiddenShowAnimation.Get());
    }
    const auto started = WatchUntil(watched, 1.0);
    EXPECT_TRUE(shown);
    // No frame is stepped before Show, so the test counts on the clock still reading zero there,
    // and the recorded times are the delays themselves.
    const double t0 = 0.0;
    const struct {
        size_t icon;
        double show;
        double forbidden;  // < 0: never
    } cases[] = {{0, 0.2, -1}, {1, 0.3, 0.6}, {2, 0.4, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        RecipeEmojiIngredient* icon = bubble->Ingredients()[c.icon].Get();
        ASSERT_TRUE(started.count(icon->showAnimation.Get()));
        EXPECT_NEAR(started.at(icon->showAnimation.Get()) - t0, c.show, 1e-4);
        if (c.forbidden < 0) {
            EXPECT_FALSE(started.count(icon->forbiddenShowAnimation.Get()));
        } else {
            ASSERT_TRUE(started.count(icon->forbiddenShowAnimation.Get()));
            EXPECT_NEAR(started.at(icon->forbiddenShowAnimation.Get()) - t0, c.forbidden, 1e-4);
        }
    }
}

TEST_F(OrderBubbleTest, AnEarlyHideCancelsTheIconsAndCallsBackOnce) {
    auto* bubble = MakeBubble<RecipeEmoji>();
    // The first icon is due at 0.2 s and the hide comes at 0.1 s, so every icon is still waiting
    // when the bubble goes.
    bubble->firstIngredientShowDelay = 0.2f;
    bubble->hideAnimation->duration = 0.05f;
    const Recipe recipe = MakeRecipe({{IngredientType::Tomato, true}, {IngredientType::Egg, true}});
    bubble->Init(recipe, recipe.IngredientInfos());
    bubble->Show(nullptr);
    engine::Engine::RunFor(0.1);
    // A counter and not a flag, so that a second callback within the watched second would be
    // caught.
    int hidden = 0;
    bubble->Hide(true, [&] { ++hidden; });
    std::vector<const MTweenAnimation*> watched;
    // Collected after the hide call but before the next frame, while the bubble still lists its
    // icons.
    for (auto& icon : bubble->Ingredients()) watched.push_back(icon->showAnimation.Get());
    const auto started = WatchUntil(watched, 1.0);
    EXPECT_TRUE(started.empty()) << "no icon shows once its bubble is gone";
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());
}

TEST_F(OrderBubbleTest, StripWidthCountsTheIconsMadeAndAnEmptyOrderHidesIt) {
    // The width is 140 + 70 per icon made, not per ingredient listed: the second case has three
    // ingredients, but Cheese gets no icon, so it is 140 + 2 * 70 = 280. With no icons the strip
    // is switched off and its width of 100 is left alone.
    const struct {
        std::vector<RecipeIngredientInfo> infos;
        size_t icons;
        bool stripShown;
        float width;  // of a strip first 100 wide
    } cases[] = {
        {{{IngredientType::Tomato, true}}, 1, true, 210.0f},
        {{{IngredientType::Tomato, true}, {IngredientType::Cheese, true}, {IngredientType::Egg, false}}, 2, true, 280.0f},
        {{}, 0, false, 100.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icons);
        // A new bubble for each case, so neither icons nor width carry over from the one before.
        auto* bubble = MakeBubble<RecipeEmoji>();
        bubble->ingredientsView->SetSizeDelta({100.0f, 40.0f});
        const Recipe recipe = MakeRecipe(c.infos);
        bubble->Init(recipe, recipe.IngredientInfos());
        EXPECT_EQ(bubble->Ingredients().size(), c.icons);
        EXPECT_EQ(bubble->ingredientsView->GetGameObject()->ActiveSelf(), c.stripShown);
        EXPECT_FLOAT_EQ(bubble->ingredientsView->GetSizeDelta().x, c.width);
        // The height must come through unchanged, whatever the width becomes.
        EXPECT_FLOAT_EQ(bubble->ingredientsView->GetSizeDelta().y, 40.0f);
    }
}

TEST_F(OrderBubbleTest, AReusedBubbleGivesItsIconsBackToThePool) {
    auto* bubble = MakeBubble<RecipeEmoji>();
    const Recipe two = MakeRecipe({{IngredientType::Tomato, true}, {IngredientType::Egg, true}});
    bubble->Init(two, two.IngredientInfos());
    // The objects are noted before the second Init, which gives these icons up and fills the list
    // anew.
    std::vector<GameObject*> first;
    for (auto& icon : bubble->Ingredients()) first.push_back(icon->GetGameObject());
    // The old icons must go back to the pool before new ones are taken; in the other order the
    // pool would have to supply different objects.
    bubble->Init(two, two.IngredientInfos());
    std::vector<GameObject*> second;
    for (auto& icon : bubble->Ingredients()) second.push_back(icon->GetGameObject());
    EXPECT_EQ(second.size(), 2u);
    // Each object is looked up anywhere in the first list, because the pool may hand them out in
    // another order.
    for (GameObject* o : second) EXPECT_NE(std::find(first.begin(), first.end(), o), first.end()) << "popped again";
}

TEST_F(OrderBubbleTest, ResultBubbleKeepsItsDefaultWidthUpToTwoIcons) {
    const struct {
        // The width is 222 for up to two icons, then 70 more for each further one: 222 + 70 = 292
        // for three and 222 + 140 = 362 for four.
        int icons;
        float width;
    } cases[] = {{1, 222.0f}, {2, 222.0f}, {3, 292.0f}, {4, 362.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icons);
        auto* bubble = MakeBubble<BaseEmoji>();
        // Icons are created directly, without a recipe or Init, so the width has to be updated by
        // hand afterwards.
        for (int i = 0; i < c.icons; ++i) bubble->CreateIngredient(IngredientType::Tomato, nullptr, true, false);
        bubble->UpdateViewWidth(bubble->ingredientsView.Get());
        EXPECT_FLOAT_EQ(bubble->ingredientsView->GetSizeDelta().x, c.width);
    }
}

TEST_F(OrderBubbleTest, IconMarksFollowCorrectnessAndALoadingIconWaitsForItsLoad) {
    // Built by hand because the shared template has no ready or load animations.
    GameObject* root = GameObject::Create("Icon");
    auto* icon = root->AddComponent<RecipeEmojiIngredient>();
    icon->showAnimation = Animation(root, "Show", 0.05f);
    icon->readyAnimation = Animation(root, "Ready", 0.05f);
    icon->loadShowAnimation = Animation(root, "LoadIn", 0.25f);
    icon->loadHideAnimation = Animation(root, "LoadOut", 0.1f);
    // This wait is separate from the 0.25 s load-in animation and follows it.
    icon->loadAnimationDuration = 1.0f;

    icon->Init(IngredientType::Onion, nullptr, false, false);
    icon->ShowReadyIndicator();
    EXPECT_NE(icon->readyAnimation->CurrentState(), MTweenState::PlayedForward) << "a wrong icon has no ready mark";
    // The same icon is initialised again, so the correctness flag of the earlier call must not
    // linger.
    icon->Init(IngredientType::Onion, nullptr, true, false);
    icon->ShowReadyIndicator();
    EXPECT_EQ(icon->readyAnimation->CurrentState(), MTweenState::PlayedForward);

    // The last flag makes this a loading icon: the load animations run first and the ingredient
    // waits for them.
    icon->Init(IngredientType::Onion, nullptr, true, true);
    icon->ShowIngredient(0.0f, false);
    const auto started =
        WatchUntil({icon->showAnimation.Get(), icon->loadShowAnimation.Get(), icon->loadHideAnimation.Get()}, 2.0);
    ASSERT_TRUE(started.count(icon->showAnimation.Get()) && started.count(icon->loadHideAnimation.Get()));
    // Measured from the observed start of the load-in, so the result does not depend on the time
    // the earlier steps took.
    const double loadStart = started.at(icon->loadShowAnimation.Get());
    // 0.25 s of load-in plus 1 s of loading gives 1.25; the tolerance is a little over one frame,
    // about 0.017 s.
    EXPECT_NEAR(started.at(icon->showAnimation.Get()) - loadStart, 1.25, 0.02)
        << "shows a load duration after the load-in ends";
    // Both times are read from the clock of a frame, so exact equality means that the icon appears
    // in the same frame the load display starts to leave.
    EXPECT_DOUBLE_EQ(started.at(icon->showAnimation.Get()), started.at(icon->loadHideAnimation.Get()));
}

}  // namespace
}  // namespace kitchen
