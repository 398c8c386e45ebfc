/*
 * Offers a bonus knife and swaps it in after a rewarded ad. Initialize draws the type and spawns
 * the knife inert; a press on the button reaches TryPurchase, and a successful ad leads to
 * ProcessPurchase. That starts a chain of flights, the old knife leaving while the hand and then
 * the bonus knife fly in, and TakeOver ends it by giving the board the new knife. run_.putAway
 * holds the old knife meanwhile, so that CancelPendingSwap can undo the swap until TakeOver clears
 * it. Initialize has to come first, because CanPurchase needs the spawned knife.
 */
#include "stations/ingredients/knife/special_knife_controller.h"

#include <utility>

#include "core/motion/timed_move.h"
#include "core/sdk/plovix_manager.h"
#include "economy/items/knife_shop_item.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "foundation/utilities/common_utility.h"
#include "stations/ingredients/cutting/cutting_board_level_stage.h"
#include "stations/ingredients/hands/hand.h"
#include "stations/ingredients/knife/kinds/special_knife_settings.h"

namespace kitchen {

using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;
using StageState = CuttingBoardLevelStage::CuttingBoardLevelStageState;

void SpecialKnifeController::Start() {
    SetIsInteractable(false);
    if (ColliderButton* button = colliderButton.Get())
        button->OnPress.Add([this](ColliderButton*) { TryPurchase(nullptr); }, this);
}

void SpecialKnifeController::SetIsInteractable(bool value) {
    run_.isInteractable = value;
    if (ColliderButton* button = colliderButton.Get()) CommonUtility::SetObjectActive(button->GetGameObject(), value);
    onInteractableChanged.Invoke(value);
}

bool SpecialKnifeController::CanPurchase() const {
    return run_.currentKnife && !run_.isPurchased && run_.isInteractable;
}

bool SpecialKnifeController::StageCutting() const {
    CuttingBoardLevelStage* stage = run_.stage.Get();
    return stage && stage->CurrentStageState().Value() == StageState::Cut;
}

void SpecialKnifeController::Initialize(CuttingBoardLevelStage* stage) {
    run_.stage = stage;
    if (engine::ParticleSystem* effect = particleSystem.Get()) effect->Play();
    SpecialKnifeType type = SpecialKnifeType::None;
    SpecialKnifeSettings::Instance()->TryGetKnifeType(type);
    const KnifeInfo* found = nullptr;
    if (type != SpecialKnifeType::None)
        for (const KnifeInfo& info : knifeInfos)
            if (info.knifeType == type) {
                found = &info;
                break;
            }
    // Each step yields null when the one before did, so a missing type, item, template or
    // component ends at the single test on the knife.
    KnifeShopItem* item = found ? found->shopItem.Get() : nullptr;
    engine::GameObject* knifeTemplate = item ? item->LoadTemplate() : nullptr;
    engine::GameObject* made =
        knifeTemplate ? engine::Instantiate(knifeTemplate, found->spawnTransform.Get()) : nullptr;
    Knife* knife = made ? made->GetComponent<Knife>() : nullptr;
    if (!knife) {
        // A made object without a Knife is removed again. The offer then hides itself and shows
        // its replacements, and currentKnife is not set, so CanPurchase has nothing to sell.
        if (made) engine::Destroy(made);
        CommonUtility::SetObjectActive(GetGameObject(), false);
        for (const auto& object : activeObjectWhenUnavailable) CommonUtility::SetObjectActive(object.Get(), true);
        return;
    }
    run_.currentShopItem = item;
    if (engine::Transform* spawn = found->spawnTransform.Get()) {
        made->GetTransform()->SetPosition(spawn->GetPosition());
        made->GetTransform()->SetRotation(spawn->GetRotation());
    }
    knife->SetKnifeBehaviorType(Knife::KnifeBehaviorType::None);
    run_.currentKnife = knife;
}

void SpecialKnifeController::PlayIdleAnimation() {
    run_.idleTimer.Set(engine::Rx::Timer(idleAnimationPlayDelay)
                           .Subscribe([this] {
                               if (MTweens::MTweenAnimation* idle = idleAnimation.Get()) idle->PlayForwardFromStart();
                           })
                           .AddTo(this));
}

void SpecialKnifeController::TryPurchase(std::function<void(bool)> callback) {
    // A refused call returns without running the callback, so a caller cannot count on hearing
    // back.
    if (!CanPurchase()) return;
    engine::Ref<SpecialKnifeController> self(this);
    PlovixManager::Instance()->ShowRewarded(kRewardedPlace, [self, callback = std::move(callback)](bool success) {
        SpecialKnifeController* controller = self.Get();
        // The ad may close after the cutting ended; the cut is then over.
        if (success && controller && controller->StageCutting() && !controller->run_.isPurchased)
            controller->ProcessPurchase();
        // The callback gets the ad's own result, which can be true even when the swap was not
        // made.
        if (callback) callback(success);
    });
}

void SpecialKnifeController::MoveTo(engine::Transform* what, engine::Transform* to, const AnimationInfo& animation,
                                    bool withRotation, std::function<void()> done) {
    // Without both ends there is no flight, but done still runs so that a chained step is not
    // lost.
    if (!what || !to) {
        if (done) done();
        return;
    }
    const Vector3 fromPosition = what->GetPosition();
    const Quaternion fromRotation = what->GetRotation();
    const Vector3 toPosition = to->GetPosition();
    const Quaternion toRotation = to->GetRotation();
    const engine::AnimationCurve curve = animation.curve;
    StartCoroutine(TimedMove(
        animation.duration,
        [whatRef = engine::Ref<engine::Transform>(what), fromPosition, fromRotation, toPosition, toRotation, curve,
         withRotation](float f) {
            engine::Transform* t = whatRef.Get();
            if (!t) return;
            // At the end the factor is 1 whatever the curve's last value, so the object lands on
            // the target pose, which was sampled at the start and is not followed.
            const float c = f >= 1.0f ? 1.0f : curve.Evaluate(f);
            t->SetPosition(math::Lerp(fromPosition, toPosition, c));
            if (withRotation) t->SetRotation(math::Slerp(fromRotation, toRotation, math::Clamp01(c)));
        },
        std::move(done)));
}

void SpecialKnifeController::ProcessPurchase() {
    // Set before anything else, so CanPurchase already refuses while the button stays up until the
    // next frame.
    run_.isPurchased = true;
    onPurchase.Invoke();
    if (engine::ParticleSystem* effect = particleSystem.Get()) effect->Stop();
    run_.idleTimer.Dispose();
    if (MTweens::MTweenAnimation* idle = idleAnimation.Get()) idle->SetBeginState();
    engine::Rx::NextFrame().Subscribe([this] { SetIsInteractable(false); }).AddTo(this);

    CuttingBoardLevelStage* stage = run_.stage.Get();
    Knife* bonus = run_.currentKnife.Get();
    if (!stage || !bonus) return;
    Knife* old = stage->CuttingBoard() ? stage->CuttingBoard()->CurrentKnife() : nullptr;
    run_.putAway = old;
    stage->DisableCurrentKnife();
    stage->UpdatedRequiredCutCount(cutCountMultiplier);
    if (old) {
        engine::Ref<engine::GameObject> oldObject(old->GetGameObject());
        MoveTo(old->GetTransform(), oldKnifeHideTransform.Get(), oldKnifeHideAnimation, false,
               [oldObject] { CommonUtility::SetObjectActive(oldObject.Get(), false); });
    }
    HandPlace* place = bonus->HandPlace();
    KnifeShopItem* item = run_.currentShopItem.Get();
    engine::GameObject* handTemplate = item ? item->HandTemplate() : nullptr;
    Hand* hand = nullptr;
    if (place && handTemplate) {
        place->CreateHand(handTemplate->GetComponent<Hand>());
        hand = place->Hand();
        // The hand is made at the knife's place but moved out to its own spawn point, from where
        // it flies back to the place.
        if (hand && newHandSpawnTransform) {
            hand->GetTransform()->SetPosition(newHandSpawnTransform->GetPosition());
            hand->GetTransform()->SetRotation(newHandSpawnTransform->GetRotation());
        }
    }
    // Runs after the hand's flight, or at once without a hand; the knife's own flight then ends in
    // TakeOver.
    auto selectKnife = [this] {
        Knife* k = run_.currentKnife.Get();
        if (!k) return;
        MoveTo(k->GetTransform(), newKnifeSelectTransform.Get(), newKnifeSelectAnimation, true,
               [this] { TakeOver(); });
    };
    if (hand && place)
        MoveTo(hand->GetTransform(), place->GetTransform(), newHandShowAnimation, true, selectKnife);
    else
        selectKnife();
}

void SpecialKnifeController::CancelPendingSwap() {
    Knife* old = run_.putAway.Get();
    // Nothing is pending before a purchase, after a completed TakeOver, or when there was no old
    // knife.
    if (!old) return;
    run_.putAway = nullptr;
    // The flights of the old knife, the hand and the bonus knife.
    StopAllCoroutines();
    // The hiding flight may already have switched the old knife off. The stop comes first, or that
    // flight could finish later and hide it again.
    CommonUtility::SetObjectActive(old->GetGameObject(), true);
}

void SpecialKnifeController::TakeOver() {
    CuttingBoardLevelStage* stage = run_.stage.Get();
    Knife* bonus = run_.currentKnife.Get();
    // The cutting may have ended while the hand flew in: then the bonus knife stays put.
    if (!stage || !bonus || !StageCutting() || !stage->CuttingBoard()) return;
    CuttingBoard* board = stage->CuttingBoard();
    // Cleared after the test above, so a swap that stopped there can still be cancelled; from here
    // the bonus knife belongs to the board and the old one must not return.
    run_.putAway = nullptr;
    board->SetKnife(bonus, false);
    stage->EnableCurrentKnife();
    // The knife was made from a template, which cannot know this board, so its movers' areas are
    // tied to the board's centre here.
    for (IMover* mover : bonus->GetComponentsInChildren<IMover>(true))
        mover->RestrictiveArea().SetAreaTransform(board->CenterTransform());
    engine::Ref<CuttingBoardLevelStage> stageRef(stage);
    // From here the bonus knife's cuts reach the stage; the reference covers a stage that goes
    // first.
    bonus->OnCutObjectEvent().AddListener(
        [stageRef](std::vector<Cuttable*> pieces) {
            if (CuttingBoardLevelStage* s = stageRef.Get()) s->Knife_OnCutObjectEvent(pieces);
        },
        stage);
}

}  // namespace kitchen
