/*
 * Ties a UI button to one decoration and reports clicks through a single event shared by all such
 * buttons; listeners tell them apart by the button passed along.
 */
#include "stations/serving/decorations/food_decoration_return_button.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"

namespace kitchen {

engine::Action<FoodDecorationReturnButton*>& FoodDecorationReturnButton::OnClick() {
    static engine::Action<FoodDecorationReturnButton*> event;
    // The static initializer runs once, so the reset hook is added a single time. The event
    // outlives any scene, and the hook drops its old listeners.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { event.Clear(); });
        return true;
    }();
    (void)hooked;
    return event;
}

IFoodDecoration* FoodDecorationReturnButton::Decoration() const {
    return dynamic_cast<IFoodDecoration*>(decoration_.Get());
}

void FoodDecorationReturnButton::Initialize(IFoodDecoration* decoration) {
    // Kept as a component reference, so Decoration() has to cast back; it gives null for a
    // decoration that is not a component.
    decoration_ = dynamic_cast<engine::Component*>(decoration);
}

bool FoodDecorationReturnButton::IsEnabled() const {
    const engine::Button* b = button.Get();
    return b && b->interactable;
}

void FoodDecorationReturnButton::SetIsEnabled(bool enabled) {
    if (engine::Button* b = button.Get()) b->interactable = enabled;
    // A hidden button lets touches through to the dish below it.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = enabled;
}

void FoodDecorationReturnButton::Awake() {
    if (engine::Button* b = button.Get()) b->onClick.AddListener([this] { OnClick().Invoke(this); }, this);
}

void FoodDecorationReturnButton::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
}

}  // namespace kitchen
