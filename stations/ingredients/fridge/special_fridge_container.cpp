/*
 * Runs a compartment that must be bought before it gives ingredients. Awake picks the way of
 * buying from the settings and switches the colliders off; a button click or a spawn request then
 * leads to TryPurchase. A successful purchase switches the colliders on, moves to State::Purchased
 * and fires OnPurchase, after which spawning is left to the base class. The current state decides
 * which objects are shown and whether a request spawns or buys.
 */
#include "stations/ingredients/fridge/special_fridge_container.h"

#include <string>

#include "engine/ui/pointer_event_data.h"
#include "stations/ingredients/fridge/special_fridge_settings.h"

namespace kitchen {

void SpecialFridgeContainer::Awake() {
    BaseFridgeContainer::Awake();
    SwitchColliders(false);
    const SpecialFridgeSettings* settings = SpecialFridgeSettings::Instance();
    switch (settings->PurchaseType()) {
        case SpecialFridgePurchaseType::Container:
            SetState(State::PurchaseContainer, true);
            break;
        case SpecialFridgePurchaseType::Button:
            SetState(State::PurchaseButton, true);
            if (ColliderButton* button = colliderButton.Get()) {
                // The ids are kept because OnDestroy removes the listeners by them.
                _run.press = button->OnPress.Add([this](ColliderButton* b) { OnButtonPress(b); }, this);
                _run.release = button->OnRelease.Add([this](ColliderButton* b) { OnButtonRelease(b); }, this);
                _run.click = button->OnClick.Add([this](ColliderButton* b) { OnButtonClick(b); }, this);
            }
            break;
        default:
            SetState(State::None, true);
            break;
    }
    const std::string price = std::to_string(settings->CurrentCoinsCost());
    for (const auto& label : priceLabels)
        if (engine::Text* text = label.Get()) text->SetText(price);
}

void SpecialFridgeContainer::OnDestroy() {
    if (ColliderButton* button = colliderButton.Get()) {
        button->OnPress.Remove(_run.press);
        button->OnRelease.Remove(_run.release);
        button->OnClick.Remove(_run.click);
    }
}

void SpecialFridgeContainer::OnButtonPress(ColliderButton*) {
    // Press and release of the collider button are passed on to the UI button so that it can react
    // to them; buying hangs on the click alone.
    engine::PointerEventData data;
    if (engine::Button* button = uiButton.Get()) button->OnPointerDown(data);
}

void SpecialFridgeContainer::OnButtonRelease(ColliderButton*) {
    engine::PointerEventData data;
    if (engine::Button* button = uiButton.Get()) button->OnPointerUp(data);
}

void SpecialFridgeContainer::OnButtonClick(ColliderButton*) { TryPurchase(); }

void SpecialFridgeContainer::SwitchColliders(bool active) {
    for (const auto& collider : colliders)
        if (engine::Collider* c = collider.Get()) c->SetEnabled(active);
    for (const auto& ingredient : ingredients)
        if (Cuttable* cuttable = ingredient.Get())
            if (engine::MeshCollider* mesh = cuttable->MeshCollider()) mesh->SetEnabled(active);
}

void SpecialFridgeContainer::SetState(State state, bool showImmediately) {
    CurrentState().SetValue(state);
    // Everything is switched off before anything is switched on, since an object listed under two
    // states could otherwise be turned off by the later entry.
    for (const StateInfo& info : stateInfos)
        for (const auto& object : info.objectsToActivate)
            if (engine::GameObject* o = object.Get()) o->SetActive(false);
    for (const StateInfo& info : stateInfos) {
        if (info.state != state) continue;
        for (const auto& object : info.objectsToActivate)
            if (engine::GameObject* o = object.Get()) o->SetActive(true);
        if (MTweens::MTweenAnimation* show = info.showAnimation.Get()) {
            if (showImmediately)
                show->SetEndState();
            else
                show->PlayForwardFromStart();
        }
        break;
    }
}

bool SpecialFridgeContainer::TrySpawnIngredient(engine::Transform* parent, Cuttable*& ingredient,
                                                engine::Vector3& targetRotation) {
    if (CurrentState().Value() == State::Purchased)
        return BaseFridgeContainer::TrySpawnIngredient(parent, ingredient, targetRotation);
    // A request to an unpaid compartment becomes a purchase attempt and yields no ingredient even
    // when it succeeds. The ingredient can come from a listener of OnPurchase, as
    // IngredientsSpawnController processes the compartment as a click again.
    TryPurchase();
    ingredient = nullptr;
    targetRotation = engine::Vector3(0.0f);
    return false;
}

void SpecialFridgeContainer::ProcessCuttableSpawn(Cuttable* ingredient, engine::Transform* parent,
                                                  engine::Vector3& targetRotation) {
    // Zeroed before the choice, so the caller gets a defined rotation even when only a purchase is
    // tried.
    targetRotation = engine::Vector3(0.0f);
    if (CurrentState().Value() == State::Purchased)
        BaseFridgeContainer::ProcessCuttableSpawn(ingredient, parent, targetRotation);
    else
        TryPurchase();
}

void SpecialFridgeContainer::TryPurchase() {
    if (CurrentState().Value() == State::Purchased) return;
    // A gate that returns false blocks the purchase silently: no coins are asked for and no
    // animation plays. Without a gate nothing is held back here.
    if (_run.gate && !_run.gate()) return;
    if (SpecialFridgeSettings::Instance()->TryPurchase()) {
        ProcessPurchase();
        return;
    }
    if (UIValueCounter* counter = SpecialFridgeSettings::SharedCoinsCounter()) counter->PlayNotEnoughAnimation();
    if (MTweens::MTweenAnimation* notEnough = notEnoughAnimation.Get()) notEnough->PlayForwardFromStart();
}

void SpecialFridgeContainer::ProcessPurchase() {
    SwitchColliders(true);
    // The state changes before OnPurchase fires, because a listener that asks for an ingredient at
    // once would otherwise end up in TryPurchase again.
    SetState(State::Purchased, false);
    OnPurchase.Invoke(this);
}

}  // namespace kitchen
