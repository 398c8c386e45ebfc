/*
 * Draws a kind from the settings, finds its template in the authored list and builds the container
 * under the parent. The container's state then feeds the controller's own purchased flag, and
 * showing or hiding pairs an animation with switching the parent on or off.
 */
#include "stations/ingredients/fridge/special_fridge_controller.h"

#include <utility>

#include "engine/core/game_object.h"
#include "stations/ingredients/fridge/play_then_call.h"
#include "stations/ingredients/fridge/special_fridge_settings.h"

namespace kitchen {

bool SpecialFridgeController::TryGetContainerAsset(Tarnwick::AssetSystem::ResourceAsset<SpecialFridgeContainer>*& asset) {
    asset = nullptr;
    SpecialFridgeType type;
    if (!SpecialFridgeSettings::Instance()->TryGetFridgeType(type)) return false;
    for (ContainerInfo& info : containerInfos)
        if (info.fridgeType == type) {
            // Points into containerInfos, so it holds only while that list is not resized.
            asset = &info.asset;
            break;
        }
    return asset != nullptr;
}

// The kind drawn for this answer is not kept; Initialize draws its own.
bool SpecialFridgeController::CanSpawnContainer() {
    Tarnwick::AssetSystem::ResourceAsset<SpecialFridgeContainer>* asset = nullptr;
    return TryGetContainerAsset(asset);
}

void SpecialFridgeController::Initialize() {
    Tarnwick::AssetSystem::ResourceAsset<SpecialFridgeContainer>* asset = nullptr;
    if (!TryGetContainerAsset(asset)) return;
    SpecialFridgeContainer* container = asset->Instantiate(containerParent.Get());
    if (!container) return;
    _currentContainer = container;
    // The lambda shares the property and only sets it to true, so a later state does not take the
    // purchase back.
    auto isPurchased = _run.isPurchased;
    container->CurrentState()
        .Subscribe([isPurchased](SpecialFridgeContainer::State state) {
            if (state == SpecialFridgeContainer::State::Purchased) isPurchased->SetValue(true);
        })
        .AddTo(this);
}

void SpecialFridgeController::ShowContainer(std::function<void()> callback) {
    PlayThenCall(containerShowAnimation.Get(), std::move(callback));
    if (engine::Transform* parent = containerParent.Get()) parent->GetGameObject()->SetActive(true);
}

void SpecialFridgeController::HideContainer(std::function<void()> callback) {
    engine::Ref<engine::Transform> parent(containerParent.Get());
    // The parent goes off once the animation is done, just before the caller's callback.
    PlayThenCall(containerHideAnimation.Get(), [parent, callback = std::move(callback)] {
        if (engine::Transform* t = parent.Get()) t->GetGameObject()->SetActive(false);
        if (callback) callback();
    });
}

}  // namespace kitchen
