#pragma once

#include <string>

#include "engine/reactive/reactive_property.h"
#include "engine/render/spline.h"
#include "foundation/values/min_max.h"
#include "stations/serving/decorations/base_food_decoration_container.h"
#include "stations/serving/decorations/sauce_component.h"

namespace kitchen {

// A sauce bottle: while pressed it puts out a drop at its nozzle every
// period, and consecutive drops are the points of one sauce line. A line
// never crosses the edge of the dish: over the dish lines hang under the
// decoration anchor and travel with it, beside it under the level stage.
// Every drop counts, on the dish or not.
class SauceContainer : public BaseFoodDecorationContainer {
public:
    // Authored.
    std::string layerName = "FoodDecoration";
    engine::Ref<SauceComponent> sauceComponentTemplate;
    engine::Ref<engine::Transform> sauceSpawnTransform;
    MinMaxFloat dropsCount{30.0f, 100.0f};

    int CurrentDropsCount() const { return currentDropsCount_; }
    engine::Spline* CurrentSpline() const { return currentSpline_.Get(); }
    engine::ReactiveProperty<bool>& IsInTargetArea() { return *isInTargetArea_; }

    void Initialize(engine::Transform* dropsParentTransform, engine::Spline* sauceSpline,
                    engine::Transform* moverTransform, engine::Transform* outDropsParentTransform);

    void StopInteract() override;

protected:
    void Awake() override;
    void TrySpawnComponents() override;
    // Whether the nozzle is over the dish's surface, by a ray straight down.
    void CheckMoverPosition() override;
    void StartSpawn() override;
    void StopSpawn() override;

private:
    void CreateNewSpline();
    void CreateSauceComponent(const engine::Vector3& position);

    int currentDropsCount_ = 0;
    engine::Ref<engine::Spline> sauceSpline_;
    engine::Ref<engine::Transform> dropsParentTransform_;
    engine::Ref<engine::Transform> outDropsParentTransform_;
    engine::Ref<engine::Spline> currentSpline_;
    engine::DisposableSlot isInTargetAreaDisposable_;
    std::shared_ptr<engine::ReactiveProperty<bool>> isInTargetArea_ = std::make_shared<engine::ReactiveProperty<bool>>(false);
};

}  // namespace kitchen
