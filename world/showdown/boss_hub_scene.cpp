/*
 * Plays the boss showdown as a chain of steps, each started by the one before. StartShowdown
 * remembers the boss and covers the view, SetUpShowdown arranges the cart and works out the result
 * behind the cover, and BeginShowdown opens the result screen and starts the voting coroutine.
 * EndVoting then sets timers for the verdict and the boss's walk. The steps share _boss, _result
 * and _resultScreen, and the later ones test these again because time passes in between. Delayed
 * callbacks hold a Ref to the scene rather than a bare pointer, so they do nothing once it is
 * gone.
 */
#include "world/showdown/boss_hub_scene.h"

#include <algorithm>
#include <utility>

#include "core/camera/camera_controller.h"
#include "core/game/i_restaurant.h"
#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "core/recipes/recipe_manager.h"
#include "engine/core/find_objects.h"
#include "engine/reactive/rx.h"
#include "engine/tween/tweens.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "world/customers/customer.h"
#include "world/customers/customer_controller.h"
#include "world/showdown/boss_customer_result_screen.h"
#include "world/showdown/boss_screens_common.h"

namespace kitchen {

namespace {

using CustomUI::ScreenType;

// Null when there is no restaurant, no level property or no level in it, so callers have to test
// the result.
Level* CurrentLevel() {
    IRestaurant* restaurant = showdown::Restaurant();
    engine::ReactiveProperty<Level*>* level = restaurant ? restaurant->CurrentLevel() : nullptr;
    return level ? level->Value() : nullptr;
}

}  // namespace

// The cart stays inactive until ShowDishes needs it, and the fade is put straight into its hidden
// state without playing.
void BossHubScene::Awake() {
    HubScene::Awake();
    if (WheelCart* cart = wheelCart.Get()) cart->GetGameObject()->SetActive(false);
    HideFade(true);
}

void BossHubScene::ShowFade(bool immediately) {
    // The object is activated before the animation is touched, so a scene without a fade animation
    // still gets its cover, just without a transition.
    if (engine::GameObject* fade = fadeObject.Get()) fade->SetActive(true);
    MTweens::MTweenAnimation* animation = fadeAnimation.Get();
    if (!animation) return;
    if (immediately)
        animation->SetEndState();
    else
        animation->PlayForward();
}

void BossHubScene::HideFade(bool immediately) {
    MTweens::MTweenAnimation* animation = fadeAnimation.Get();
    // With no animation to wait for, even a gradual hide deactivates the fade object at once;
    // otherwise nothing would ever turn it off.
    if (immediately || !animation) {
        if (animation) animation->SetBeginState();
        if (engine::GameObject* fade = fadeObject.Get()) fade->SetActive(false);
        return;
    }
    engine::Ref<BossHubScene> self(this);
    engine::Ref<MTweens::MTweenAnimation> ref(animation);
    // The fade object has to stay active while the animation runs backward, so it is switched off
    // only when the begin state is reached. The listener is added before PlayBackward so that this
    // moment can't be missed.
    animation->OnSetBeginState().AddListener([self, ref] {
        if (MTweens::MTweenAnimation* a = ref.Get()) a->OnSetBeginState().RemoveAllListeners();
        if (BossHubScene* scene = self.Get())
            if (engine::GameObject* fade = scene->fadeObject.Get()) fade->SetActive(false);
    });
    animation->PlayBackward();
}

void BossHubScene::StartShowdown() {
    BossCustomer* boss = showdown::CurrentBoss();
    if (!boss || !boss->GetShowdownSettings()) {
        engine::Log::Error(boss ? "BossHubScene: the boss has no ShowdownSettings; the level result follows"
                                : "BossHubScene: the customer is no boss; the level result follows");
        GUIManager::ShowScreen(ScreenType::DefaultResultScreen, nullptr, nullptr);
        return;
    }
    // Kept for the whole showdown: the later steps read _boss and don't ask again who stands at
    // the counter.
    _boss = boss;
    engine::Ref<BossHubScene> self(this);
    showdown::BossTransition(true, [self] {
        if (BossHubScene* scene = self.Get()) scene->SetUpShowdown();
    });
}

void BossHubScene::SetUpShowdown() {
    if (auto* camera = showdown::Camera())
        if (engine::Transform* at = wheelCartCameraTransform.Get()) camera->TranslateTo(at, nullptr, true);
    Level* level = CurrentLevel();
    engine::Transform* playerDish = nullptr;
    if (level) {
        // The player's dish is the one held by the last stage in the list. An empty list, or a
        // last stage without a container, leaves playerDish null, and the showdown goes on without
        // it.
        const std::vector<LevelStage*> stages = level->CurrentLevelStages();
        if (LevelStage* last = stages.empty() ? nullptr : stages.back())
            if (ITablewareContainer* dish = last->TablewareContainer()) playerDish = dish->CurrentTransform();
    }
    if (!playerDish) engine::Log::Warning("BossHubScene: the level left no dish for the cart");
    ShowDishes(playerDish);
    BossCustomer* boss = _boss.Get();
    ShowdownSettings* settings = boss ? boss->GetShowdownSettings() : nullptr;
    // The result is settled here, before any referee votes; the voting only plays it out. The
    // referee count is passed in along with the level's result, which counts as 0 when there is no
    // level.
    if (settings)
        _result = settings->CalculateResult(level ? level->LevelResult() : 0.0f,
                                            static_cast<int>(refereeCustomers.size()), settings->CurrentLoseCount());
    // The voting and its timers start from this callback, so none of their delays run down while
    // the view is still covered.
    engine::Ref<BossHubScene> self(this);
    showdown::BossTransition(false, [self] {
        if (BossHubScene* scene = self.Get()) scene->BeginShowdown();
    });
}

void BossHubScene::ShowDishes(engine::Transform* playerDish) {
    WheelCart* cart = wheelCart.Get();
    if (cart) cart->GetGameObject()->SetActive(true);
    BossCustomer* boss = _boss.Get();
    engine::GameObject* bossDish = nullptr;
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    // GetCurrentRecipe also fills set and day, which aren't used here. Only the recipe's result
    // type matters, so that the boss's dish is of the same kind as the player's; without a recipe
    // the type is None.
    const std::shared_ptr<IRecipe> recipe = RecipeManager::Instance()->GetCurrentRecipe(set, day);
    const RecipeResultType type = recipe ? recipe->ResultType() : RecipeResultType::None;
    if (boss && !boss->TryCreateDish(type, bossDish))
        engine::Log::Warning("BossHubScene: the boss has no dish of kind " + EnumToString(type));
    // The cart accepts the boss's dish as a transform, or null when none was created. With no cart
    // to carry it, the new dish is destroyed so that it isn't left standing in the scene.
    if (cart)
        cart->Initialize(playerDish, bossDish ? bossDish->GetTransform() : nullptr, boss ? boss->Name() : std::string());
    else if (bossDish)
        engine::Destroy(bossDish);
}

void BossHubScene::BeginShowdown() {
    engine::Ref<BossHubScene> self(this);
    // The screen arrives through a callback, so _resultScreen may still be null when the lines
    // below run. Each later use tests it, and a screen of another type also ends up as null.
    GUIManager::ShowScreen(
        ScreenType::BossCustomerResult,
        [self](CustomUI::Screen* screen) {
            if (BossHubScene* scene = self.Get()) scene->_resultScreen = dynamic_cast<BossCustomerResultScreen*>(screen);
        },
        nullptr);
    // The voting and the two timers below run side by side from this moment. With the default
    // delays the boss's first vote falls at 0.5 + 0.5 + 0.5 = 1.5 seconds and the cook names hide
    // at 2 seconds, so changing one delay shifts it against the others.
    StartCoroutine(ShowdownRoutine());
    showdown::After(*this, cameraTranslateDelay, [self] {
        BossHubScene* scene = self.Get();
        auto* camera = scene ? showdown::Camera() : nullptr;
        if (camera) camera->TranslateTo(scene->refereeCameraTransform.Get(), &scene->cameraTranslateSettings, false);
    }, nullptr);
    showdown::After(*this, cookNameHideDelay, [self] {
        WheelCart* cart = self ? self->wheelCart.Get() : nullptr;
        if (!cart) return;
        cart->HidePlayerName();
        cart->HideBossName();
    }, nullptr);
}

engine::Routine BossHubScene::ShowdownRoutine() {
    // Copies of what the routine reads across its waits.
    const ShowdownSettings::ShowdownResult result = _result.value_or(ShowdownSettings::ShowdownResult{});
    // Both dishes are fetched before the first wait and held as Refs, so a dish destroyed during
    // the voting reads as null later.
    WheelCart* cart = wheelCart.Get();
    const engine::Ref<engine::Transform> bossDish(cart ? cart->BossDish() : nullptr);
    const engine::Ref<engine::Transform> playerDish(cart ? cart->PlayerDish() : nullptr);
    co_await engine::WaitForSeconds{bossVotingStartDelay};
    // Awaiting the whole routine keeps the order: the player's delay starts only after the boss's
    // votes and rating panel are done.
    co_await CookVotingRoutine(bossDish, result.BossResult(), true);
    co_await engine::WaitForSeconds{playerVotingStartDelay};
    co_await CookVotingRoutine(playerDish, result.PlayerResult(), false);
    // Looked up afresh, since the cart may have gone during the waits. EndVoting runs either way.
    if (WheelCart* c = wheelCart.Get()) c->Hide();
    EndVoting();
}

// One cook's turn: the dish is moved under this scene, shown, voted on, rated on the panel and
// sent off. The parameters are taken by value because the coroutine goes on using them after its
// waits.
engine::Routine BossHubScene::CookVotingRoutine(engine::Ref<engine::Transform> dish, ShowdownSettings::CookResult result,
                                                bool isBoss) {
    // A missing dish only skips its moves: the votes and the panel still come.
    if (engine::Transform* d = dish.Get()) d->SetParent(GetTransform(), true);
    co_await engine::WaitForSeconds{dishShowDelay};
    // The move is started but not awaited, so the referees' start delay already counts while the
    // dish is travelling.
    if (engine::Transform* d = dish.Get(); d && dishShowTransform)
        PlayMoveAnimation(d, dishShowTransform->GetPosition(), dishShowAnimationInfo, nullptr);
    co_await RefereeVotingRoutine(result.Ratings());
    co_await engine::WaitForSeconds{votingPanelShowDelay};
    if (BossCustomerResultScreen* screen = _resultScreen.Get()) {
        // The player's panel needs only the average rating, while the boss's also takes a name and
        // icon. If the boss is gone by now, its panel still appears with the average, an empty
        // name and no icon.
        if (!isBoss)
            screen->ShowPlayerRatingPanel(result.AvgRating());
        else if (BossCustomer* boss = _boss.Get())
            screen->ShowBossRatingPanel(boss->Name(), boss->Icon(), result.AvgRating());
        else
            screen->ShowBossRatingPanel(std::string(), nullptr, result.AvgRating());
    }
    co_await engine::WaitForSeconds{dishHideDelay};
    // The dish leaves by an offset from where it stands now, so this works even if it never moved
    // to dishShowTransform. It is deactivated at the end of the move, not destroyed. The routine
    // doesn't wait for that, so the next step's delay overlaps the move.
    if (engine::Transform* d = dish.Get()) {
        engine::Ref<engine::GameObject> object(d->GetGameObject());
        PlayMoveAnimation(d, d->GetPosition() + dishHideOffset, dishHideAnimationInfo, [object] {
            if (engine::GameObject* o = object.Get()) o->SetActive(false);
        });
    }
}

engine::Routine BossHubScene::RefereeVotingRoutine(std::vector<int> ratings) {
    co_await engine::WaitForSeconds{refereeVotingStartDelay};
    // The shorter list sets the number of votes: 5 ratings with 3 referees give 3 votes, and the
    // last two ratings aren't shown by anyone.
    const size_t count = std::min(ratings.size(), refereeCustomers.size());
    for (size_t i = 0; i < count; ++i) {
        // The pause falls between votes only. With a delay of 0.5, three referees vote at 0, 0.5
        // and 1 second after the start delay; an empty referee slot still takes up its time.
        if (i > 0) co_await engine::WaitForSeconds{votingDelayBetweenReferee};
        if (RefereeCustomer* referee = refereeCustomers[i].Get()) referee->Vote(ratings[i]);
    }
}

void BossHubScene::EndVoting() {
    // Without a result the showdown counts as lost.
    const bool won = _result && _result->IsPlayerWon();
    if (const std::optional<Feedback>& feedback = won ? playerWinFeedback : playerLoseFeedback) feedback->Play();
    engine::Ref<BossHubScene> self(this);
    // Both timers start now and don't wait for each other, so bossShowDelay is measured from the
    // end of the voting and not from the verdict.
    showdown::After(*this, resultShowDelay, [self, won] {
        BossCustomerResultScreen* screen = self ? self->_resultScreen.Get() : nullptr;
        if (screen) screen->ShowResult(won);
    }, nullptr);
    showdown::After(*this, bossShowDelay, [self] {
        CustomerController* customers = self ? showdown::Customers() : nullptr;
        engine::Transform* counter = customers ? customers->CustomerTransform() : nullptr;
        if (counter) self->ShowBoss(counter->GetPosition());
    }, nullptr);
}

// The walk belongs to the Customer component and the answer to the BossCustomer on the same
// object. Each is held by its own Ref, because the callback runs only on arrival.
void BossHubScene::ShowBoss(const engine::Vector3& position) {
    BossCustomer* boss = _boss.Get();
    Customer* customer = boss ? boss->GetComponent<Customer>() : nullptr;
    if (!customer) return;
    const bool won = _result && _result->IsPlayerWon();
    engine::Ref<BossCustomer> bossRef(boss);
    engine::Ref<Customer> walker(customer);
    customer->MoveToTarget(position, [walker, bossRef, won] {
        if (Customer* c = walker.Get()) c->PlayIdle();
        if (BossCustomer* b = bossRef.Get()) b->ShowResultEmoji(won);
    });
}

void BossHubScene::PlayVotingAnimation() {
    // The upper bound is exclusive: 11 lets a 10 come up.
    for (const auto& referee : refereeCustomers)
        if (RefereeCustomer* r = referee.Get()) r->Vote(engine::Random::Range(0, 11));
}

void BossHubScene::PlayMoveAnimation(engine::Transform* t, const engine::Vector3& endValue, const AnimationInfo& info,
                                     std::function<void()> callback) {
    WheelCart::PlayMoveAnimation(t, endValue, WheelCart::AnimationInfo{0.0f, info.duration, info.curve},
                                 std::move(callback));
}

}  // namespace kitchen
