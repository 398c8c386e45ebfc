#pragma once

#include <memory>
#include <vector>

#include "core/camera/camera_controller.h"
#include "core/player/i_interactable.h"
#include "core/recipes/stages/drink_recipe_stage.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "stations/serving/drink/drink_machine_part.h"

namespace kitchen {

// Carries the tap a press or a release concerns.
class DrinkMachinePartClickEvent : public engine::Event<DrinkMachinePart*> {};

// The drink machine: a press on a tap's button holds that tap until the
// finger lets go or the ray through it meets anything else on the
// "Obstacle" layer. It reads the pointer from the input layer and casts
// from the level camera, hits nearest first.
class DrinkMachine : public engine::Component, public IInteractable {
public:
    DrinkMachinePartClickEvent onPressPartEvent;
    DrinkMachinePartClickEvent onWringOutPartEvent;
    std::vector<engine::Ref<DrinkMachinePart>> drinkMachineParts;

    DrinkMachinePartClickEvent& OnPressPartEvent() { return onPressPartEvent; }
    DrinkMachinePartClickEvent& OnWringOutPartEvent() { return onWringOutPartEvent; }
    const std::vector<engine::Ref<DrinkMachinePart>>& DrinkMachineParts() const { return drinkMachineParts; }
    DrinkMachinePart* PressedPart() const { return _pressedPart.Get(); }

    // Gives each desc's liquid to the first tap of its type.
    void Initialize(const DrinkRecipeStage* recipeStage);

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::RaycastHit> Hits() const;
    void Release();

    engine::Ref<CameraController> _cameraController;
    engine::Ref<DrinkMachinePart> _pressedPart;
};

}  // namespace kitchen
