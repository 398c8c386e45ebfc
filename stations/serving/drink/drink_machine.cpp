/*
 * Casts a ray from the camera through the pointer and matches the colliders it hits with the taps'
 * buttons. A match starts the button's animation, is remembered as the pressed part and is
 * announced to the listeners. Dragging off the button or lifting the finger both end in Release,
 * which clears the pressed part, so one press gives one release event.
 */
#include "stations/serving/drink/drink_machine.h"

#include "engine/core/find_objects.h"
#include "engine/input/input.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/scene/game_layers.h"
#include "stations/serving/drink/drink_machine_spawner.h"

namespace kitchen {

void DrinkMachineButton::Awake() {
    // onPress follows the end of the animation, not the touch, so a press let go early does not
    // raise it. The listener id is kept for OnDestroy, because the animation is a separate object
    // that could still call into this button.
    if (MTweens::MTweenAnimation* press = clickAnimation.Get())
        _endListener = press->OnSetEndState().AddListener([this] { onPress.Invoke(); }, this);
}

void DrinkMachineButton::OnDestroy() {
    if (MTweens::MTweenAnimation* press = clickAnimation.Get()) press->OnSetEndState().RemoveListener(_endListener);
}

void DrinkMachineButton::Press() {
    if (MTweens::MTweenAnimation* press = clickAnimation.Get()) press->PlayForward();
}

void DrinkMachineButton::WringOut() {
    MTweens::MTweenAnimation* press = clickAnimation.Get();
    // The state is read before the animation is reversed, so the test sees how far the press got.
    // A short tap that never reached the end state raises nothing.
    if (press && press->CurrentState() == MTweens::MTweenState::EndState) onWringOut.Invoke();
    if (press) press->PlayBackward();
}

void DrinkMachine::Awake() {
    _cameraController = engine::FindObjectOfType<CameraController>();
}

void DrinkMachine::OnDestroy() {
    onPressPartEvent.RemoveAllListeners();
    onWringOutPartEvent.RemoveAllListeners();
}

void DrinkMachine::Initialize(const DrinkRecipeStage* recipeStage) {
    if (!recipeStage) return;
    // The break ends the search at the first matching tap. Two descs of one type therefore both
    // land on that tap, and the later one replaces the earlier.
    for (const DrinkMachinePartDesc& desc : recipeStage->drinkMachinePartsDescs)
        for (const engine::Ref<DrinkMachinePart>& part : drinkMachineParts)
            if (DrinkMachinePart* p = part.Get(); p && p->CurrentPartType() == desc.machinePartType) {
                p->Initialize(desc);
                break;
            }
}

std::vector<engine::RaycastHit> DrinkMachine::Hits() const {
    CameraController* controller = _cameraController.Get();
    engine::Camera* camera = controller ? controller->CurrentCamera() : nullptr;
    // Without a camera there are no hits: a touch presses nothing, and a drag leaves a held tap
    // held.
    if (!camera) return {};
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    return engine::Physics::RaycastAll(ray, engine::Physics::Infinity,
                                       engine::LayerMask::GetMask(GameLayers::OBSTACLE));
}

void DrinkMachine::PointerDown(const engine::Vector3& /*position*/) {
    // Hits form the outer loop so that the nearest button wins, whatever the order of the taps.
    // Colliders that belong to no button are passed over.
    for (const engine::RaycastHit& hit : Hits())
        for (const engine::Ref<DrinkMachinePart>& part : drinkMachineParts) {
            DrinkMachinePart* p = part.Get();
            kitchen::DrinkMachineButton* button = p ? p->DrinkMachineButton() : nullptr;
            if (!button || !hit.collider || hit.collider.Get() != button->ButtonCollider()) continue;
            button->Press();
            // Stored before the event is raised, so listeners already see this tap through
            // PressedPart().
            _pressedPart = p;
            onPressPartEvent.Invoke(p);
            return;
        }
}

void DrinkMachine::Drag(const engine::Vector3& /*position*/) {
    DrinkMachinePart* pressed = _pressedPart.Get();
    if (!pressed) return;
    kitchen::DrinkMachineButton* button = pressed->DrinkMachineButton();
    // One foreign collider along the ray is enough to let go, even if the button is hit too: hits
    // of button and wall release at the wall. An empty list keeps the tap held.
    for (const engine::RaycastHit& hit : Hits())
        if (!button || hit.collider.Get() != button->ButtonCollider()) {
            Release();
            return;
        }
}

void DrinkMachine::PointerUp(const engine::Vector3& /*position*/) {
    // After a drag has already released the tap there is nothing pressed, so lifting the finger
    // raises no second event.
    if (_pressedPart) Release();
}

void DrinkMachine::Release() {
    DrinkMachinePart* part = _pressedPart.Get();
    // Cleared before the events go out, so a listener that looks at PressedPart() finds none and a
    // nested call to Release does nothing.
    _pressedPart = nullptr;
    if (!part) return;
    if (kitchen::DrinkMachineButton* button = part->DrinkMachineButton()) button->WringOut();
    onWringOutPartEvent.Invoke(part);
}

}  // namespace kitchen
