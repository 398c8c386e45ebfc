/*
 * Parents two dishes to the cart's slots and later moves the cart away with a tween. The mounted
 * transforms are kept so that other code can fetch each dish, and the completion callback of the
 * move switches the cart off.
 */
#include "world/showdown/wheel_cart.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace kitchen {

engine::Transform* WheelCart::Mount(engine::Transform* dish, const DishInfo& slot) {
    if (!dish) return nullptr;
    // The dish does not keep its world pose; the resets below then put it exactly on the slot, at
    // the slot's scale.
    dish->SetParent(slot.dishTransform.Get(), false);
    dish->SetLocalPosition(engine::Vector3(0.0f));
    dish->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    dish->SetLocalScale(engine::Vector3(1.0f));
    return dish;
}

void WheelCart::Initialize(engine::Transform* playerDish, engine::Transform* bossDish, const std::string& bossName) {
    _playerDish = Mount(playerDish, playerDishInfo);
    _bossDish = Mount(bossDish, bossDishInfo);
    if (engine::Text* label = bossDishInfo.cookNameLabel.Get()) label->SetText(bossName);
}

void WheelCart::HidePlayerName() {
    if (MTweens::MTweenAnimation* a = playerDishInfo.cookNameAnimation.Get()) a->PlayForwardFromStart();
}

void WheelCart::HideBossName() {
    if (MTweens::MTweenAnimation* a = bossDishInfo.cookNameAnimation.Get()) a->PlayForwardFromStart();
}

void WheelCart::Hide() {
    engine::Transform* t = GetTransform();
    // The callback holds a checked reference to the object, as the cart may be destroyed before
    // the move completes.
    engine::Ref<engine::GameObject> self(GetGameObject());
    PlayMoveAnimation(t, t->GetPosition() + hideOffset, hideAnimationInfo, [self] {
        if (engine::GameObject* go = self.Get()) go->SetActive(false);
    });
}

void WheelCart::PlayMoveAnimation(engine::Transform* t, const engine::Vector3& endValue, const AnimationInfo& info,
                                  std::function<void()> callback) {
    // Without a transform no tween starts, and the callback is not run either.
    if (!t) return;
    engine::Tween tween = engine::Tweens::Move(t, endValue, info.duration).SetEase(info.curve).SetDelay(info.delay);
    if (callback) tween.OnComplete(std::move(callback));
}

}  // namespace kitchen
