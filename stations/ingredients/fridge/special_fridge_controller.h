#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/assets/resource_asset.h"
#include "foundation/tweens/mtween_animation.h"
#include "stations/ingredients/fridge/kinds/special_fridge_type.h"
#include "stations/ingredients/fridge/special_fridge_container.h"

namespace kitchen {

// Offers the special compartment of the fridge stage: one of the kinds the
// settings allow, made from its template, shown and hidden with the stage.
class SpecialFridgeController : public engine::Component {
public:
    struct ContainerInfo {
        SpecialFridgeType fridgeType = SpecialFridgeType::None;
        Tarnwick::AssetSystem::ResourceAsset<SpecialFridgeContainer> asset;
    };

    // Authored.
    engine::Ref<engine::Transform> containerParent;
    std::vector<ContainerInfo> containerInfos;
    engine::Ref<MTweens::MTweenAnimation> containerShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> containerHideAnimation;

    SpecialFridgeContainer* CurrentContainer() const { return _currentContainer.Get(); }
    engine::ReactiveProperty<bool>& IsPurchased() { return *_run.isPurchased; }

    // Draws a kind and finds its template; each call draws anew.
    bool TryGetContainerAsset(Tarnwick::AssetSystem::ResourceAsset<SpecialFridgeContainer>*& asset);
    bool CanSpawnContainer();
    // Makes the container of a drawn kind, when there is one.
    void Initialize();
    void ShowContainer(std::function<void()> callback);
    void HideContainer(std::function<void()> callback);

private:
    engine::Ref<SpecialFridgeContainer> _currentContainer;
    struct Run {
        std::shared_ptr<engine::ReactiveProperty<bool>> isPurchased =
            std::make_shared<engine::ReactiveProperty<bool>>(false);
        Run() = default;
        Run(const Run&) : Run() {}
        Run& operator=(const Run&) { return *this; }
    } _run;
};

}  // namespace kitchen
