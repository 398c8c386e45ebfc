#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/recipes/recipe_result_type.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/feedback/feedback.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/utilities/enum_names.h"
#include "foundation/values/min_max.h"
#include "screens/results/recipe_comment_emoji.h"
#include "world/customers/customer_bubbles.h"
#include "world/customers/customer_head.h"
#include "world/customers/kinds/customer_reaction_type.h"
#include "world/customers/recipe_emoji.h"

namespace kitchen {

class IRecipe;
class TablewareContainer;

// A guest of the restaurant: walks up the queue, shows its order, eats the
// served dish, reacts and leaves. Its parts, head and bubbles are children
// of its object.
class Customer : public engine::Component {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(CustomerState, int32_t,
        (None, 0),
        (Showing, 1),
        (Showed, 2),
        (Idle, 3),
        (Hiding, 4),
        (Hided, 5),
    );

    struct EmotionData {
        CustomerEmotionType emotionType = CustomerEmotionType::None;
        engine::Ref<MTweens::MTweenAnimation> animation;
    };
    struct ReactionData {
        CustomerReactionType reactionType = CustomerReactionType::None;
        EmotionData emotionData;
        std::vector<engine::Ref<engine::GameObject>> emojiEffectTemplates;
        Feedback feedback;
    };
    struct AnimationInfo {
        std::string animaionName;
        float delay = 0.0f;
        float duration = 0.0f;
        bool isForward = true;
        bool selectTablewareContainer = false;
    };
    struct FoodAnimationInfo {
        std::vector<AnimationInfo> animationInfos;
        Feedback feedback;
    };
    struct EatEffectInfo {
        RecipeResultType recipeResultType = RecipeResultType::None;
        engine::Ref<engine::ParticleSystem> effectTemplate;
        float delay = 0.0f;
        float duration = 0.0f;
    };
    struct MovementAnimationInfo {
        MinMaxFloat delay{0.0f, 0.0f};
        MinMaxFloat duration{1.0f, 1.0f};
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };

    // The order and where it may be shown; read by the restaurant loop.
    virtual IRecipe* OrderedRecipe() const { return _recipe; }
    virtual engine::Transform* BodyPartsTransform() const { return bodyPartsTransform.Get(); }
    engine::Transform* LegsPartsTransform() const { return legsPartsTransform.Get(); }
    CustomerHead* Head() const { return head.Get(); }
    engine::ReactiveProperty<CustomerState>& CurrentCustomerState() { return _state; }
    // With the player's cook on screen the bubble sits at the new anchor.
    engine::Transform* RecipeEmojiTransform() const;
    engine::Transform* EventRecipeEmojiTransform() const;
    RecipeEmoji* CurrentRecipeEmoji() const { return recipeEmoji.Get(); }
    RecipeCommentEmoji* CurrentCommentEmoji() const { return recipeCommentEmoji.Get(); }

    void Initialize(IRecipe* recipe, bool isEvent);
    // As above, keeping a generated recipe alive for the customer's life.
    void Initialize(std::shared_ptr<IRecipe> recipe, bool isEvent);
    void ShowImmediately();
    // At the counter: idle face, order bubble; Showed once the bubble is in.
    void Show();
    void ShowRewardCustomer(std::function<void()> callback);
    void ShowRewardIngredientsCustomer(std::function<void()> callback);
    void ShowRecipeEmoji(std::function<void()> callback);
    // Hides the order bubble, marks the order hidden for good, then calls back.
    virtual void HideRecipeEmoji(bool fromStart, std::function<void()> callback);
    // Hided and the callback at the end of the hide animation (without one,
    // once the hide starts); an immediate hide gets there within the call.
    void Hide(bool immediately, bool fromStart, std::function<void()> callback);
    void MoveInQueue(const engine::Vector3& position, float yaw, std::function<void()> callback);
    void MoveToTarget(const engine::Vector3& position, std::function<void()> callback);
    // Moves and turns to the yaw in one eased sequence after a drawn delay.
    void Move(const engine::Vector3& position, float yaw, const MovementAnimationInfo& info,
              std::function<void()> callback);
    // Eats (or drinks) from the vessel; the dish is consumed halfway
    // through the meal effect. No vessel: only calls back.
    void PlayEatingAnimation(TablewareContainer* container, std::function<void()> callback);
    // The meal animation a vessel gets.
    const FoodAnimationInfo& FoodAnimationFor(const TablewareContainer* container) const;
    void ProcessLevelResult(CustomerReactionType reaction, std::function<void()> callback);
    void PlayReaction(CustomerReactionType reaction);
    void ShowCommentEmoji(CustomerReactionType reaction);
    void HideRecipeCommentEmoji();
    virtual void SwitchRecipeEmojiTransforms(bool value);
    void PlayIdle();
    void PlayEmotion(const EmotionData* data);
    void StopAllEmotions();
    void StopEmotion(const EmotionData* data);

    void AddBodyPart(engine::GameObject* part);
    void AddLegsPart(engine::GameObject* part);
    void AddHead(CustomerHead* value);
    void AddLeftForearm(engine::GameObject* part);
    void AddRightForearm(engine::GameObject* part);
    void AddLeftHand(engine::GameObject* part);
    void AddRightHand(engine::GameObject* part);

    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;
    engine::Ref<RewardCustomerEmoji> rewardCustomerEmojiTemplate;
    engine::Ref<RewardCustomerEmoji> rewardIngredientsCustomerEmojiTemplate;
    engine::Ref<RecipeEmoji> recipeEmojiTemplate;
    engine::Ref<engine::Transform> newRecipeEmojiTransform;
    engine::Ref<engine::Transform> oldRecipeEmojiTransform;
    engine::Ref<RecipeEmoji> eventRecipeEmojiTemplate;
    engine::Ref<engine::Transform> newEventRecipeEmojiTransform;
    engine::Ref<engine::Transform> oldEventRecipeEmojiTransform;
    Feedback recipeEmojiFeedback;
    engine::Ref<RecipeCommentEmoji> recipeCommentEmojiTemplate;
    engine::Ref<engine::Transform> recipeCommentEmojiTransform;
    engine::Ref<engine::Transform> bodyPartsTransform;
    engine::Ref<engine::Transform> legsPartsTransform;
    engine::Ref<engine::Transform> headTransform;
    engine::Ref<engine::Transform> leftForearmTransform;
    engine::Ref<engine::Transform> rightForearmTransform;
    engine::Ref<engine::Transform> leftHandTransform;
    engine::Ref<engine::Transform> rightHandTransform;
    std::vector<ReactionData> reactionDatas;
    EmotionData idleEmotionData;
    engine::Ref<engine::Transform> emojiEffectTransform;
    engine::Ref<engine::Animator> animator;
    FoodAnimationInfo eatAnimationInfo;
    FoodAnimationInfo drinkAnimationInfo;
    FoodAnimationInfo iceCreamEatAnimationInfo;
    FoodAnimationInfo popcornEatAnimationInfo;
    std::vector<EatEffectInfo> eatEffectInfos;
    engine::Ref<engine::Transform> eatEffectTransform;
    std::vector<MovementAnimationInfo> movementInQueueAnimationInfos;
    MovementAnimationInfo movementToTargetAnimationInfo;
    engine::Ref<CustomerHead> head;

private:
    void ShowReward(engine::Ref<RewardCustomerEmoji>& bubble, const engine::Ref<RewardCustomerEmoji>& source,
                    std::function<void()> callback);
    engine::Routine Meal(engine::Ref<TablewareContainer> container, const FoodAnimationInfo* info,
                         std::function<void()> callback);
    engine::Routine Step(AnimationInfo step);
    engine::Routine MealEffect(EatEffectInfo info, engine::Ref<TablewareContainer> container);

    IRecipe* _recipe = nullptr;
    std::shared_ptr<IRecipe> _keptRecipe;
    bool _isEvent = false;
    bool _isRecipeEmojiHidden = false;
    engine::Ref<RecipeEmoji> recipeEmoji;
    engine::Ref<RewardCustomerEmoji> _rewardCustomerEmoji;
    engine::Ref<RewardCustomerEmoji> _rewardIngredientsCustomerEmoji;
    engine::Ref<RecipeCommentEmoji> recipeCommentEmoji;
    engine::Ref<engine::GameObject> leftHand;
    engine::Ref<engine::GameObject> rightHand;
    engine::ReactiveProperty<CustomerState> _state{CustomerState::None};
    engine::DisposableSlot _hideTimer;
};

// The emotion rules customers and the cook share: every reaction's and the
// idle emotion stopped, then the one played (a random phase for Default) and
// shown on the head.
void StopAllEmotions(const std::vector<Customer::ReactionData>& reactions, const Customer::EmotionData& idle);
void PlayEmotion(CustomerHead* head, const std::vector<Customer::ReactionData>& reactions,
                 const Customer::EmotionData& idle, const Customer::EmotionData* data);

}  // namespace kitchen
