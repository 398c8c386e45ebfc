/*
 * Runs a restaurant guest from showing an order through eating and reacting to leaving. Longer
 * steps finish later through callbacks, timers, tweens and coroutines, while _state tells
 * observers how far showing and hiding have got. Initialize belongs before Show, because the
 * bubble's kind and contents come from the recipe and event flag it stores. Eating starts Meal,
 * which drives the body and carries the dish, and beside it MealEffect, which plays particles and
 * consumes the dish. Once _isRecipeEmojiHidden is set, a pending or later order show only calls
 * back.
 */
#include "world/customers/customer.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "core/recipes/i_recipe.h"
#include "core/settings/game_settings.h"
#include "core/tableware/glass.h"
#include "stations/serving/ice_cream/ice_cream.h"
#include "core/tableware/popcorn_box.h"
#include "core/tableware/tableware_container.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "stations/cooking/blender/liquid_controller.h"
#include "world/customers/boss_intro.h"

namespace kitchen {

namespace {

void ResetPlacement(engine::Transform* t) {
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Copies the source's whole object and returns the component on the copy; an unset source or
// failed copy gives null, so callers test the result.
template <class T>
T* InstantiateUnder(const engine::Ref<T>& source, engine::Transform* parent) {
    if (!source) return nullptr;
    engine::GameObject* copy = engine::Instantiate(source->GetGameObject(), parent);
    if (!copy) return nullptr;
    ResetPlacement(copy->GetTransform());
    return copy->GetComponent<T>();
}

bool PlayerCookShown() {
    GameSettings* settings = GameSettings::Instance();
    return settings && settings->isPlayerCookAvailable;
}

// The old anchor is used only while the player's cook is not shown and that anchor is set;
// otherwise the new one is returned, which may be null.
engine::Transform* Anchor(const engine::Ref<engine::Transform>& fresh, const engine::Ref<engine::Transform>& old) {
    if (PlayerCookShown() || !old) return fresh.Get();
    return old.Get();
}

// A null part is ignored, so builders can pass on an empty part untested. SetParent with false
// places the part by its local values; zeroPosition then clears only the position, not rotation or
// scale.
void Mount(engine::GameObject* part, const engine::Ref<engine::Transform>& at, bool zeroPosition) {
    if (!part) return;
    part->GetTransform()->SetParent(at.Get(), false);
    if (zeroPosition) part->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
}

}  // namespace

engine::Transform* Customer::RecipeEmojiTransform() const { return Anchor(newRecipeEmojiTransform, oldRecipeEmojiTransform); }

engine::Transform* Customer::EventRecipeEmojiTransform() const {
    return Anchor(newEventRecipeEmojiTransform, oldEventRecipeEmojiTransform);
}

// Stores the pointer without owning it, so the caller must keep the recipe alive while this
// customer uses it.
void Customer::Initialize(IRecipe* recipe, bool isEvent) {
    _recipe = recipe;
    _isEvent = isEvent;
}

void Customer::Initialize(std::shared_ptr<IRecipe> recipe, bool isEvent) {
    _keptRecipe = std::move(recipe);
    Initialize(_keptRecipe.get(), isEvent);
}

// Jumps to the settled look, with a still mouth and the show animation at its end. No order bubble
// is made and _state does not change.
void Customer::ShowImmediately() {
    PlayEmotion(&idleEmotionData);
    if (CustomerHead* h = head.Get()) {
        h->PlayAnimation(false);
        if (CustomerEmotion* e = h->CurrentEmotion()) e->StopMouthAnimation();
    }
    if (auto* show = showAnimation.Get()) show->SetEndState();
}

void Customer::PlayIdle() {
    PlayEmotion(&idleEmotionData);
    if (CustomerHead* h = head.Get()) {
        h->PlayAnimation(false);
        // A head without a current face has no mouth to move.
        if (CustomerEmotion* e = h->CurrentEmotion()) e->PlayMouthAnimation();
    }
}

void Customer::Show() {
    PlayIdle();
    recipeEmojiFeedback.Play();
    _state.SetValue(CustomerState::Showing);
    for (auto* renderer : GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        renderer->receiveShadows = false;
    }
    ShowRecipeEmoji([this] { _state.SetValue(CustomerState::Showed); });
}

// A boss shows its own intro emoji instead of a bubble. Otherwise the bubble is created on the
// first call, filled from the recipe and shown a frame later. With nothing to show the callback
// still runs, because Show needs it to reach Showed.
void Customer::ShowRecipeEmoji(std::function<void()> callback) {
    if (IBossIntro* boss = GetComponent<IBossIntro>()) {
        if (!_isRecipeEmojiHidden)
            boss->ShowIntroEmoji(true, std::move(callback));
        else if (callback)
            callback();
        return;
    }
    if (!recipeEmoji) {
        recipeEmoji = _isEvent ? InstantiateUnder(eventRecipeEmojiTemplate, EventRecipeEmojiTransform())
                               : InstantiateUnder(recipeEmojiTemplate, RecipeEmojiTransform());
    }
    if (RecipeEmoji* bubble = recipeEmoji.Get(); bubble && _recipe) bubble->Init(*_recipe, _recipe->IngredientInfos());
    engine::Rx::NextFrame()
        .Subscribe([this, callback = std::move(callback)] {
            // Bubble and flag are read again because a frame has passed: a HideRecipeEmoji call in
            // between keeps the bubble inactive and leaves only the callback to run.
            RecipeEmoji* bubble = recipeEmoji.Get();
            if (bubble) bubble->SetActive(!_isRecipeEmojiHidden);
            if (bubble && !_isRecipeEmojiHidden)
                bubble->Show(callback);
            else if (callback)
                callback();
        })
        .AddTo(this);
}

// The bubble comes in by reference, so the copy made on the first call stays in the caller's
// member and is reused. Showed is set before the callback, which can rely on it.
void Customer::ShowReward(engine::Ref<RewardCustomerEmoji>& bubble, const engine::Ref<RewardCustomerEmoji>& source,
                          std::function<void()> callback) {
    PlayEmotion(&idleEmotionData);
    if (CustomerHead* h = head.Get()) h->PlayAnimation(false);
    _state.SetValue(CustomerState::Showing);
    if (!bubble) bubble = InstantiateUnder(source, RecipeEmojiTransform());
    auto done = [this, callback = std::move(callback)] {
        _state.SetValue(CustomerState::Showed);
        if (callback) callback();
    };
    if (RewardCustomerEmoji* shown = bubble.Get())
        shown->Show(done);
    else
        done();
}

void Customer::ShowRewardCustomer(std::function<void()> callback) {
    ShowReward(_rewardCustomerEmoji, rewardCustomerEmojiTemplate, std::move(callback));
}

void Customer::ShowRewardIngredientsCustomer(std::function<void()> callback) {
    ShowReward(_rewardIngredientsCustomerEmoji, rewardIngredientsCustomerEmojiTemplate, std::move(callback));
}

// The flag is set first so that a show still waiting for its next frame sees it. ShowRecipeEmoji
// makes no recipeEmoji for a boss, so a boss reaches its own branch below.
void Customer::HideRecipeEmoji(bool fromStart, std::function<void()> callback) {
    if (CustomerHead* h = head.Get())
        if (CustomerEmotion* e = h->CurrentEmotion()) e->StopMouthAnimation();
    _isRecipeEmojiHidden = true;
    if (RecipeEmoji* bubble = recipeEmoji.Get()) {
        // A Ref is captured instead of the raw pointer, since the bubble may be gone when its hide
        // animation ends.
        engine::Ref<RecipeEmoji> ref(bubble);
        bubble->Hide(fromStart, [ref, callback = std::move(callback)] {
            if (RecipeEmoji* b = ref.Get()) b->SetActive(false);
            if (callback) callback();
        });
        return;
    }
    if (IBossIntro* boss = GetComponent<IBossIntro>()) {
        boss->HideIntroEmoji(fromStart, std::move(callback));
        return;
    }
    if (callback) callback();
}

// A delayed hide leaves _state as it was for 0.5 seconds, then starts the animation: if that takes
// 0.3 seconds, Hided comes about 0.8 seconds after the call. The bubbles do not wait for the timer
// and start hiding within this call.
void Customer::Hide(bool immediately, bool fromStart, std::function<void()> callback) {
    // Shared end of every route. Clearing the timer keeps a delayed hide that is still waiting
    // from starting after an immediate one has finished.
    auto finish = [this, callback = std::move(callback)] {
        _hideTimer.Dispose();
        _state.SetValue(CustomerState::Hided);
        if (callback) callback();
    };
    MTweens::MTweenAnimation* hide = hideAnimation.Get();
    // Without a hide animation, or when it cannot move (already at its end
    // for an immediate hide), there is nothing to wait for once it starts.
    if (!hide || (immediately && hide->CurrentState() == MTweens::MTweenState::EndState)) {
        if (immediately) {
            _state.SetValue(CustomerState::Hiding);
            finish();
        } else {
            _hideTimer.Set(engine::Rx::Timer(0.5).Subscribe([this, finish] {
                _state.SetValue(CustomerState::Hiding);
                finish();
            }));
        }
    } else {
        // Registered before the animation moves, because SetEndState can reach the end within this
        // call and finish must already be listening.
        OnceAtEnd(hide, finish);
        if (immediately) {
            _state.SetValue(CustomerState::Hiding);
            hide->SetEndState();
        } else {
            _hideTimer.Set(engine::Rx::Timer(0.5).Subscribe([this, fromStart] {
                _state.SetValue(CustomerState::Hiding);
                if (auto* animation = hideAnimation.Get()) {
                    if (fromStart)
                        animation->PlayForwardFromStart();
                    else
                        animation->PlayForward();
                }
            }));
        }
    }
    if (!_isRecipeEmojiHidden)
        if (RecipeEmoji* bubble = recipeEmoji.Get()) bubble->Hide(true, nullptr);
    for (auto* reward : {_rewardCustomerEmoji.Get(), _rewardIngredientsCustomerEmoji.Get()})
        if (reward) reward->Hide(nullptr);
}

void Customer::MoveInQueue(const engine::Vector3& position, float yaw, std::function<void()> callback) {
    // Without authored steps the queue walks with the plain defaults.
    static const MovementAnimationInfo plain;
    // With three authored entries the index is 0, 1 or 2; the lookup relies on Range leaving out
    // its upper bound, as the size itself would be past the end.
    const MovementAnimationInfo& info =
        movementInQueueAnimationInfos.empty()
            ? plain
            : movementInQueueAnimationInfos[static_cast<size_t>(
                  engine::Random::Range(0, static_cast<int>(movementInQueueAnimationInfos.size())))];
    Move(position, yaw, info, std::move(callback));
}

void Customer::MoveToTarget(const engine::Vector3& position, std::function<void()> callback) {
    Move(position, 0.0f, movementToTargetAnimationInfo, std::move(callback));
}

// Delay and duration are drawn once and shared by move and turn: a delay of 0.5 and a duration of
// 2 end both, and run the callback, 2.5 seconds after the start.
void Customer::Move(const engine::Vector3& position, float yaw, const MovementAnimationInfo& info,
                    std::function<void()> callback) {
    engine::Transform* t = GetTransform();
    const float delay = info.delay.Random();
    const float duration = info.duration.Random();
    const glm::quat rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f));
    engine::Tweens::Sequence()
        .AppendInterval(delay)
        .Append(engine::Tweens::Move(t, position, duration).SetEase(info.curve))
        .Join(engine::Tweens::Rotate(t, rotation, duration).SetEase(info.curve))
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

// Types derived from Glass also get the drink steps, while IceCream and PopcornBox must match
// exactly, so a type derived from either falls through to plain eating. The null tests keep typeid
// from throwing std::bad_typeid. The result refers to a member, which lets Meal hold its address
// across frames.
const Customer::FoodAnimationInfo& Customer::FoodAnimationFor(const TablewareContainer* container) const {
    if (dynamic_cast<const Glass*>(container)) return drinkAnimationInfo;
    if (container && typeid(*container) == typeid(IceCream)) return iceCreamEatAnimationInfo;
    if (container && typeid(*container) == typeid(PopcornBox)) return popcornEatAnimationInfo;
    return eatAnimationInfo;
}

// Returns at once; the callback comes from Meal after the last step. MealEffect starts only if the
// recipe's result type has an entry, the first one when several match, and Consume is called from
// there, not from Meal.
void Customer::PlayEatingAnimation(TablewareContainer* container, std::function<void()> callback) {
    if (!container) {
        if (callback) callback();
        return;
    }
    StopAllEmotions();
    if (engine::Animator* body = animator.Get()) {
        body->SetEnabled(true);
        // At speed 0 the animator does not advance by itself; Step sets the pose each frame
        // through the time it gives Play.
        body->speed = 0.0f;
        body->Rebind();
    }
    const FoodAnimationInfo& info = FoodAnimationFor(container);
    info.feedback.Play();
    StartCoroutine(Meal(container, &info, std::move(callback)));
    if (_recipe) {
        const RecipeResultType type = _recipe->ResultType();
        auto found = std::find_if(eatEffectInfos.begin(), eatEffectInfos.end(),
                                  [type](const EatEffectInfo& e) { return e.recipeResultType == type; });
        if (found != eatEffectInfos.end()) StartCoroutine(MealEffect(*found, container));
    }
}

// Scrubs the named animation from 0 to 1, or back from 1 to 0. With a duration of 0.5, an elapsed
// 0.2 gives t = 0.4, or 0.6 in reverse. A duration of zero or less only waits out the delay and
// never reaches the division. The clamp makes the last frame land exactly on the end.
engine::Routine Customer::Step(AnimationInfo step) {
    co_await engine::WaitForSeconds{step.delay};
    if (step.duration <= 0.0f) co_return;
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame{};
        elapsed += static_cast<float>(engine::Time::Now().delta);
        const float t = std::clamp(elapsed / step.duration, 0.0f, 1.0f);
        if (engine::Animator* body = animator.Get()) body->Play(step.animaionName, 0, step.isForward ? t : 1.0f - t);
        if (elapsed >= step.duration) co_return;
    }
}

// The dish changes hands after a step has played, not before: select flags of false, true, true,
// false pick it up after the second step and put it back after the fourth. If the dish disappears,
// the remaining steps still play so that the callback is reached.
engine::Routine Customer::Meal(engine::Ref<TablewareContainer> container, const FoodAnimationInfo* info,
                               std::function<void()> callback) {
    auto record = [](engine::Transform* t) {
        return std::tuple{t->GetParent(), t->GetLocalPosition(), t->GetLocalRotation(), t->GetLocalScale()};
    };
    auto saved = record(container->GetTransform());
    for (const AnimationInfo& step : info->animationInfos) {
        co_await Step(step);
        TablewareContainer* dish = container.Get();
        if (!dish) continue;
        engine::Transform* t = dish->GetTransform();
        engine::Transform* hand = leftHand ? leftHand->GetTransform() : nullptr;
        const bool held = hand && t->GetParent() == hand;
        // Without a left hand the dish stays where it is.
        if (!held && step.selectTablewareContainer && hand) {
            // Recorded before the tray and parent change, so putting the dish down restores the
            // place it was taken from.
            saved = record(t);
            dish->DetachTray();
            t->SetParent(hand, true);
        } else if (held && !step.selectTablewareContainer) {
            // The parent goes back first, because the saved local values are relative to it.
            t->SetParent(std::get<0>(saved), false);
            t->SetLocalPosition(std::get<1>(saved));
            t->SetLocalRotation(std::get<2>(saved));
            t->SetLocalScale(std::get<3>(saved));
            dish->AttachTray();
        }
    }
    if (engine::Animator* body = animator.Get()) body->SetEnabled(false);
    if (callback) callback();
    if (TablewareContainer* dish = container.Get())
        dish->TranslateTo(dish->GetTransform()->GetPosition() + dish->removeOffset, TransformType::Current,
                          dish->removeTranslateSettings, nullptr);
}

// With a delay of 1 and a duration of 4, the effect starts at 1 second, the dish is consumed at 3,
// the effect stops at 5 and its object is destroyed 2 seconds later. The dish is consumed even if
// no effect could be made.
engine::Routine Customer::MealEffect(EatEffectInfo info, engine::Ref<TablewareContainer> container) {
    co_await engine::WaitForSeconds{info.delay};
    engine::ParticleSystem* effect = InstantiateUnder(info.effectTemplate, eatEffectTransform.Get());
    if (effect) {
        // A drink's splash takes the drink's colour.
        auto* liquid = dynamic_cast<ILiquidContainer*>(container.Get());
        if (LiquidController* controller = liquid ? liquid->LiquidController() : nullptr)
            controller->SetParticleColor(effect, controller->Color(), controller->Transparency());
        effect->Play();
    }
    co_await engine::WaitForSeconds{info.duration * 0.5f};
    if (TablewareContainer* dish = container.Get()) dish->Consume();
    engine::Ref<engine::ParticleSystem> made(effect);
    co_await engine::WaitForSeconds{info.duration * 0.5f};
    if (engine::ParticleSystem* e = made.Get()) {
        e->Stop();
        engine::Destroy(e->GetGameObject(), 2.0f);
    }
}

void Customer::ProcessLevelResult(CustomerReactionType reaction, std::function<void()> callback) {
    PlayReaction(reaction);
    if (callback) callback();
}

// Without an entry for the reaction nothing happens, and the current emotion plays on. An unset
// template among the effects means no particles for that draw; emotion and feedback still play.
void Customer::PlayReaction(CustomerReactionType reaction) {
    auto found = std::find_if(reactionDatas.begin(), reactionDatas.end(),
                              [reaction](const ReactionData& r) { return r.reactionType == reaction; });
    if (found == reactionDatas.end()) return;
    PlayEmotion(&found->emotionData);
    if (!found->emojiEffectTemplates.empty()) {
        const auto& drawn = found->emojiEffectTemplates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(found->emojiEffectTemplates.size())))];
        if (drawn) {
            engine::GameObject* copy = engine::Instantiate(drawn.Get(), emojiEffectTransform.Get());
            if (copy) {
                ResetPlacement(copy->GetTransform());
                if (auto* particles = copy->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
            }
        }
    }
    found->feedback.Play();
}

void Customer::ShowCommentEmoji(CustomerReactionType reaction) {
    if (!recipeCommentEmoji) recipeCommentEmoji = InstantiateUnder(recipeCommentEmojiTemplate, recipeCommentEmojiTransform.Get());
    if (RecipeCommentEmoji* bubble = recipeCommentEmoji.Get()) {
        bubble->Initialize(reaction);
        bubble->Show(false, true, nullptr);
    }
}

void Customer::HideRecipeCommentEmoji() {
    if (RecipeCommentEmoji* bubble = recipeCommentEmoji.Get()) bubble->Hide(false, true, nullptr);
}

void Customer::SwitchRecipeEmojiTransforms(bool value) {
    for (auto* anchor : {RecipeEmojiTransform(), EventRecipeEmojiTransform()})
        if (anchor) anchor->GetGameObject()->SetActive(value);
}

void StopAllEmotions(const std::vector<Customer::ReactionData>& reactions, const Customer::EmotionData& idle) {
    for (const Customer::ReactionData& reaction : reactions) StopToBegin(reaction.emotionData.animation.Get());
    StopToBegin(idle.animation.Get());
}

// Everything is stopped first, so these animations do not overlap. Null data therefore only stops
// them, and the head keeps its face.
void PlayEmotion(CustomerHead* head, const std::vector<Customer::ReactionData>& reactions,
                 const Customer::EmotionData& idle, const Customer::EmotionData* data) {
    StopAllEmotions(reactions, idle);
    if (!data) return;
    if (auto* animation = data->animation.Get()) {
        animation->PlayForwardFromStart();
        // SetTime must follow the start, which would rewind it. A 2 second animation begins
        // somewhere between 0 and 2, so customers do not idle in step.
        if (data->emotionType == CustomerEmotionType::Default)
            animation->SetTime(engine::Random::Range(0.0f, animation->Duration()));
    }
    if (head) head->ShowEmotion(data->emotionType);
}

void Customer::StopEmotion(const EmotionData* data) {
    if (data) StopToBegin(data->animation.Get());
}

void Customer::StopAllEmotions() { kitchen::StopAllEmotions(reactionDatas, idleEmotionData); }

void Customer::PlayEmotion(const EmotionData* data) {
    kitchen::PlayEmotion(head.Get(), reactionDatas, idleEmotionData, data);
}

void Customer::AddBodyPart(engine::GameObject* part) { Mount(part, bodyPartsTransform, false); }

// Parented twice: the body anchor first gives the part its place, then the legs anchor takes it
// over with the world pose kept.
void Customer::AddLegsPart(engine::GameObject* part) {
    AddBodyPart(part);
    if (part) part->GetTransform()->SetParent(legsPartsTransform.Get(), true);
}

void Customer::AddHead(CustomerHead* value) {
    if (!value) return;
    value->GetTransform()->SetParent(headTransform.Get(), false);
    head = value;
}

void Customer::AddLeftForearm(engine::GameObject* part) { Mount(part, leftForearmTransform, true); }
void Customer::AddRightForearm(engine::GameObject* part) { Mount(part, rightForearmTransform, true); }

// Meal parents the dish to the remembered hand; a null part leaves the earlier value in place.
void Customer::AddLeftHand(engine::GameObject* part) {
    Mount(part, leftHandTransform, true);
    if (part) leftHand = part;
}

void Customer::AddRightHand(engine::GameObject* part) {
    Mount(part, rightHandTransform, true);
    if (part) rightHand = part;
}

}  // namespace kitchen
