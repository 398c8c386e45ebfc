#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/reactive/reactive_property.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/input/collider_button.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/utilities/enum_names.h"
#include "stations/ingredients/fridge/base_fridge_container.h"

namespace kitchen {

// The special compartment beside the fridge: locked until bought with
// coins (by its 3D price button or by a tap on it, as the settings say),
// then an ordinary compartment.
class SpecialFridgeContainer : public BaseFridgeContainer {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(State, int32_t,
        (None, 0),
        (PurchaseButton, 1),
        (PurchaseContainer, 2),
        (Purchased, 3),
    );
    struct StateInfo {
        State state = State::None;
        std::vector<engine::Ref<engine::GameObject>> objectsToActivate;
        engine::Ref<MTweens::MTweenAnimation> showAnimation;
    };

    // Raised with each container bought.
    static inline engine::Action<SpecialFridgeContainer*> OnPurchase;

    // Authored.
    std::vector<engine::Ref<engine::Collider>> colliders;
    std::vector<StateInfo> stateInfos;
    std::vector<engine::Ref<engine::Text>> priceLabels;
    engine::Ref<ColliderButton> colliderButton;
    engine::Ref<engine::Button> uiButton;
    engine::Ref<MTweens::MTweenAnimation> notEnoughAnimation;

    engine::ReactiveProperty<State>& CurrentState() { return *_run.currentState; }

    // Locked: asks to buy and gives nothing.
    bool TrySpawnIngredient(engine::Transform* parent, Cuttable*& ingredient, engine::Vector3& targetRotation) override;
    void ProcessCuttableSpawn(Cuttable* ingredient, engine::Transform* parent,
                              engine::Vector3& targetRotation) override;
    // Nothing once bought or while the gate refuses; else buys when the coins cover the price.
    void TryPurchase();
    // Asked before every purchase; none allows it.
    void SetPurchaseGate(std::function<bool()> gate) { _run.gate = std::move(gate); }
    void ProcessPurchase();
    void SetState(State state, bool showImmediately);
    // The inner colliders and the ingredients' colliders.
    void SwitchColliders(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonPress(ColliderButton*);
    void OnButtonRelease(ColliderButton*);
    void OnButtonClick(ColliderButton*);

    struct Run {
        std::shared_ptr<engine::ReactiveProperty<State>> currentState =
            std::make_shared<engine::ReactiveProperty<State>>(State::None);
        engine::ListenerId press{}, release{}, click{};
        std::function<bool()> gate;
        Run() = default;
        Run(const Run&) : Run() {}
        Run& operator=(const Run&) { return *this; }
    } _run;
};

}  // namespace kitchen
