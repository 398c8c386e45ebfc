/*
 * Builds the frying stage in code and registers it, along with its five quick-time events, under
 * asset paths; a builder runs when its path is loaded. The stage builder puts up the stove, then a
 * rig holding the pan, its controller, animator and strategies, then the points that pan and
 * camera use, and last the canvas with the bars, storing the parts in the stage's fields. A toss
 * starts as an animator trigger and comes back as an animation event whose JSON text holds the
 * push. The quick-time events have to be registered before the stage is loaded, because its
 * builder loads them by name.
 */
#include "content/frying_pan_templates.h"

#include <cmath>
#include <vector>

#include "content/hopper.h"
#include "content/kitchen_art.h"
#include "content/stage_templates.h"
#include "content/timing_art.h"
#include "content/ui_art.h"
#include "core/game_screen/game_screen.h"
#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_canvas_group.h"
#include "foundation/tweens/mtween_rotation.h"
#include "stations/cooking/frying_pan/frying_pan_level_stage.h"
#include "stations/cooking/frying_pan/ui_frying_pan_level_stage.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Distance from the axis to the inside of the rim. The floor, the rim, the heat zone and the grip
// are derived from it, but the PanTrigger box and the scale of the pan's art are plain numbers and
// have to be changed along with it.
constexpr float kPanRadius = 1.0f;
constexpr float kWallHeight = 0.35f;
// Thickness of both the floor and the rim. The floor's top therefore lies at 0.08, the height from
// which the rim, the heat zone and the grip are measured.
constexpr float kWall = 0.08f;
// The hopper's front wall reaches far toward the camera; this height keeps it
// well steeper than the slope a piece rests on, so what lands on it slides
// into the pan before the level moves on.
constexpr float kHopperHeight = 2.8f;
const Vector3 kPanHome(2.5f, 0.0f, -0.5f);
// The y is also the stove's height: BuildStove makes its body 0.35 tall, so a pan brought to this
// point stands on the stove's top.
const Vector3 kStoveTop(7.0f, 0.35f, 0.0f);

// The toss every move of the pan plays: a throw along the pan and up.
constexpr const char* kTossBody =
    R"({"eventName":"Toss","pushForce":{"min":1.8,"max":2.6},"pushTilt":{"min":0.0,"max":1.0}})";

// Makes a collider with no look of its own. It gets its own child object because the rim's sides
// are yawed, in degrees, and a turned box needs its own transform. Boxes put under the pan's Body
// follow it as it tilts.
void Box(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size, float yaw = 0.0f,
         bool trigger = false) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(centre);
    go->GetTransform()->SetLocalRotation(engine::math::Euler(0.0f, yaw, 0.0f));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
}

// The handler shares an object with its trigger box, and the returned pointer is how the pan and
// the grill refer to the zone. Passing false for active switches off the whole object, so the zone
// has to be woken through its game object, not through the collider.
TriggerHandler* Trigger(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size,
                        bool active) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(centre);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    auto* relay = go->AddComponent<TriggerHandler>();
    go->SetActive(active);
    return relay;
}

// Hand-and-pan moves: resting, idling while frying, and the toss, swipes and
// error, each a short clip; the toss and the swipes throw the food.
engine::Animator* BuildAnimator(GameObject& rig) {
    auto* animator = rig.AddComponent<engine::Animator>();
    // Idling lasts as long as the Bool stays set; the other moves are one-off, so they use
    // triggers.
    animator->AddParameter("PlayIdle", engine::AnimatorControllerParameterType::Bool);
    for (const char* trigger : {"PlayToss", "PlaySwipeRight", "PlaySwipeLeft", "PlayError"})
        animator->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    animator->AddState("Rest", 1.0f, true);
    animator->AddState("Idle", 1.0f, true);
    struct Move {
        const char* state;
        const char* trigger;
        bool tosses;
    };
    for (const Move& move : {Move{"Toss", "PlayToss", true}, Move{"SwipeRight", "PlaySwipeRight", true},
                             Move{"SwipeLeft", "PlaySwipeLeft", true}, Move{"Error", "PlayError", false}}) {
        animator->AddState(move.state, 0.6f);
        // Error has no event, so it moves the hand without throwing the food. For the others the
        // event sits at 0.15 of a 0.6 clip, a quarter of the way in. It names the handler of
        // AnimationEventController, which BuildStage puts on the same rig as this animator.
        if (move.tosses) {
            engine::AnimationEvent toss;
            toss.time = 0.15f;
            toss.functionName = AnimationEventController::kHandlerName;
            toss.stringParameter = kTossBody;
            animator->AddEvent(move.state, toss);
        }
        // The way in leaves its from state unset, unlike the other transitions here, so it is not
        // written for Rest or Idle in particular.
        engine::AnimatorTransition in;
        in.to = move.state;
        in.conditions = {{engine::AnimatorConditionMode::If, move.trigger, 0.0f}};
        animator->AddTransition(in);
        engine::AnimatorTransition back;
        back.from = move.state;
        back.to = "Rest";
        // The way back has no condition, so the exit time is what lets the move play before Rest
        // takes over. If PlayIdle is still set by then, the transition below leads on from Rest to
        // Idle.
        back.hasExitTime = true;
        animator->AddTransition(back);
    }
    engine::AnimatorTransition idle;
    idle.from = "Rest";
    idle.to = "Idle";
    idle.conditions = {{engine::AnimatorConditionMode::If, "PlayIdle", 0.0f}};
    animator->AddTransition(idle);
    engine::AnimatorTransition rest;
    rest.from = "Idle";
    rest.to = "Rest";
    rest.conditions = {{engine::AnimatorConditionMode::IfNot, "PlayIdle", 0.0f}};
    animator->AddTransition(rest);
    return animator;
}

// The pan: a kinematic body (floor and an eight-sided rim) that the tilt
// turns, drawn with the kitchen's pan at twice its size, its grill zone over
// the floor, the grip at the handle's side and its far rim opposite.
Pan* BuildPan(GameObject& rig) {
    auto* pan = rig.AddComponent<Pan>();
    // Nested objects keep the motions apart: the rig is what gets placed in the stage, RotateRoot
    // is handed to the controller as its panTransform, and Body inside it holds the colliders and
    // is turned by the unload tween. Moving a part to another level changes which motions it
    // follows.
    GameObject* rotateRoot = GameObject::Create("RotateRoot", rig.GetTransform());
    pan->idleAnimationRotateRoot = rotateRoot->GetTransform();
    GameObject* body = GameObject::Create("Body", rotateRoot->GetTransform());
    auto* rigidbody = body->AddComponent<engine::Rigidbody>();
    // A kinematic body goes where its transform is put, so the weight and knocks of the food
    // cannot move the pan.
    rigidbody->SetIsKinematic(true);
    rigidbody->SetUseGravity(false);
    Box(*body, "Floor", {0.0f, kWall * 0.5f, 0.0f}, {2.0f * kPanRadius, kWall, 2.0f * kPanRadius});
    // The side of an eight-sided ring around radius 1 is 2 * tan(22.5 degrees), about 0.83. Adding
    // the wall's thickness gives about 0.91, a little more than the 0.89 needed at the outer face,
    // so neighbouring walls overlap and leave no gap at the corners.
    const float side = 2.0f * kPanRadius * std::tan(3.14159265f / 8.0f) + kWall;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45.0f;
        // Walls are placed by their centre, half a thickness outside the pan's radius, which
        // leaves the inner face exactly at 1.0. For i = 1 the angle is 45 degrees and r is 1.04,
        // so the wall stands at x and z of about 0.74 and is yawed by the same 45 degrees to face
        // the axis.
        const float r = kPanRadius + kWall * 0.5f;
        const float rad = glm::radians(a);
        Box(*body, "Rim", {r * std::sin(rad), kWall + kWallHeight * 0.5f, r * std::cos(rad)},
            {side, kWallHeight, kWall}, a);
    }
    // The art is for looks alone: if it cannot be placed, the pan still has its colliders, zones
    // and points.
    if (GameObject* look = PlaceArt(*body, kPanPath, Vector3(0.0f))) look->GetTransform()->SetLocalScale(Vector3(2.0f));

    GameObject* grillObject = GameObject::Create("Grill", body->GetTransform());
    // The heat zone starts on the floor's top and reaches from 0.08 to 0.68, past the rim's edge
    // at 0.43. It starts switched off, so nothing is heated until its object is activated.
    auto* grill = grillObject->AddComponent<Grill>();
    grill->grillTrigger =
        Trigger(*grillObject, "Heat", {0.0f, kWall + 0.3f, 0.0f}, {2.0f * kPanRadius, 0.6f, 2.0f * kPanRadius}, false);
    grill->grillDuration = 6.0f;
    pan->grill = grill;
    pan->panTrigger = Trigger(*body, "PanTrigger", {0.0f, 0.4f, 0.0f}, {2.0f, 0.8f, 2.0f}, true);
    // Starts switched off, unlike PanTrigger, and is the taller of the two: it covers heights from
    // 0 to 1.2, where PanTrigger ends at 0.8.
    pan->detectObjectsTriggerHandler =
        Trigger(*body, "Detect", {0.0f, 0.6f, 0.0f}, {2.0f * kPanRadius, 1.2f, 2.0f * kPanRadius}, false);
    // These points are children of Body, so they tilt with the pan. The ones made further down
    // under the rig keep still while it tilts.
    pan->panGrip = StagePoint(*body, "Grip", {kPanRadius, kWall, 0.0f});
    pan->panViewTransform = StagePoint(*body, "View", {-kPanRadius, kWall, 0.0f});
    pan->levelTransform = StagePoint(*body, "Level", {0.0f, kWall, 0.0f});
    pan->panRadius = kPanRadius;
    pan->torque = MinMaxFloat(0.2f, 0.8f);
    pan->objectsDrag = MinMaxFloat(0.4f, 0.8f);
    pan->objectsAngularDrag = MinMaxFloat(1.0f, 2.0f);
    pan->changeDragDuration = 0.6f;
    pan->maxTiltDegrees = 20.0f;

    pan->defaultTransform = StagePoint(rig, "Default", Vector3(0.0f));
    // The far rim goes over the receiver, so the food slides out over it into the middle.
    pan->unloadTransform = StagePoint(rig, "Unload", {-0.8f * kPanRadius, 0.0f, 0.0f});
    pan->objectParentTransform = StagePoint(rig, "Pieces", Vector3(0.0f));
    // The hopper over the rim while the board is scraped into the pan; the
    // board comes to rest just over its mouth. Play hides it: a toss must not
    // land on it.
    HopperSize hopperSize;
    // With these sizes the walls stand at 0.43 and the mouth is at 3.23. The front wall runs from
    // 0.92 out to the default reach of 4.5, rising 2.8 over 3.58, a slope of about 38 degrees. A
    // lower hopper or a longer reach makes it flatter.
    hopperSize.rim = kWall + kWallHeight;
    // The walls' feet stand at 0.92, inside the rim's inner face at 1.0, so what slides down them
    // drops into the pan and not onto the edge.
    hopperSize.inner = kPanRadius - kWall;
    hopperSize.height = kHopperHeight;
    GameObject* hopper = BuildHopper(rig, hopperSize);
    // The board's resting place is 0.15 above the mouth, at 3.38, and follows the hopper's height
    // when that is changed.
    pan->unloadContainerTransform =
        StagePoint(rig, "UnloadContainer", {0.0f, hopperSize.rim + kHopperHeight + 0.15f, 0.0f});
    // The hopper is listed for Loading in both the container's states and the pan's own.
    // BuildHopper returns it hidden, so it takes a state to show it.
    pan->tablewareContainerStateInfo = {{TablewareContainerState::Loading, {engine::Ref<GameObject>(hopper)}, {}}};
    pan->panStatesInfos = {{Pan::PanState::Loading, {engine::Ref<GameObject>(hopper)}}};
    // Away from the camera, which stands on the negative z side.
    pan->removeOffset = Vector3(0.0f, 0.0f, 6.0f);
    pan->removeTranslateSettings.duration = 0.6f;

    // Tipping the pan over its far rim empties it.
    GameObject* tipObject = GameObject::Create("Unload", rig.GetTransform());
    auto* unload = tipObject->AddComponent<MTweens::MTweenAnimation>();
    auto* tip = tipObject->AddComponent<MTweens::MTweenRotation>();
    // The tween turns Body itself, so the colliders tip along with the look and the food slides on
    // them.
    tip->target = body->GetTransform();
    tip->startRotation = Vector3(0.0f);
    // A positive turn about z raises the grip at +x and lowers the far rim at -x. At 115 degrees
    // the floor is 25 degrees past upright, so it leans over the food and cannot hold it back.
    tip->endRotation = Vector3(0.0f, 0.0f, 115.0f);
    tip->duration = 1.2f;
    unload->tweensInfos.push_back({0.0f, tip});
    // The total length comes from the tweens in the list, so this follows the push and the setting
    // of the tween's duration.
    unload->RecalculateDuration();
    pan->unloadAnimation = unload;
    pan->eventTween = tip;
    return pan;
}

// A hint floating over the pan while a quick-time event runs: an arrow
// pointing the way to swipe, or a disc to tap.
GameObject* Hint(GameObject& root, QuickTimeEventType type) {
    GameObject* view = GameObject::Create("Hint", root.GetTransform());
    view->GetTransform()->SetLocalPosition({0.0f, 2.2f, 0.0f});
    const Color colour = palette::kTomatoRed;
    if (type == QuickTimeEventType::Tap) {
        AddShape(*view, "Disc", engine::MeshShapes::Ellipsoid({0.35f, 0.35f, 0.08f}, 16, 6), colour, Vector3(0.0f));
        return view;
    }
    const std::vector<Vector2> arrow = {{-0.5f, -0.12f}, {0.15f, -0.12f}, {0.15f, -0.3f}, {0.55f, 0.0f},
                                        {0.15f, 0.3f},   {0.15f, 0.12f},  {-0.5f, 0.12f}};
    // The outline points along +x, so SwipeRight needs no turn. For SwipeUp a roll of 90 takes the
    // tip from (0.55, 0) to (0, 0.55).
    float roll = 0.0f;
    if (type == QuickTimeEventType::SwipeUp) roll = 90.0f;
    if (type == QuickTimeEventType::SwipeLeft) roll = 180.0f;
    if (type == QuickTimeEventType::SwipeDown) roll = -90.0f;
    AddShape(*view, "Arrow", engine::MeshShapes::Prism(arrow, 0.08f), colour, Vector3(0.0f), {0.0f, 0.0f, roll});
    return view;
}

// T and type have to name the same gesture: T decides how the event behaves and type which hint is
// drawn, and nothing here checks that they agree.
template <class T>
void RegisterQuickTimeEvent(QuickTimeEventType type, const char* name) {
    // The type is captured by value because the builder runs later, when this call has long
    // returned. The name goes into the path and is not needed after that.
    engine::Assets::RegisterTemplate(kQuickTimeEventsFolder + name, [type](GameObject& root) {
        auto* qte = root.AddComponent<T>();
        qte->view = Hint(root, type);
    });
}

using namespace timing_colors;

// The overlay of the stage's bars, laid out for the phone's screen.
GameObject* BarsCanvas(GameObject& root, FryingPanLevelStage& stage) {
    // Fills three of the stage's fields on the way and returns the canvas, which the stage keeps
    // as barsRoot, the common parent of the three bars.
    GameObject* canvas = OverlayCanvas(root, "Bars");

    stage.ingameProgressBar = StraightTimingBar(*canvas, "TimingBar");

    auto* multi = TimingBar<IngameMultiProgressBar>(*canvas, "MultiBar");
    // The full-width fill goes in before the bands and the cursor after them, so with siblings
    // drawn in order the bands lie over the fill and the cursor stays in view. The heat bar below
    // is built in the same order.
    Fill(*multi->GetGameObject(), "Back", kCold)->GetComponent<engine::Image>()->SetFillAmount(1.0f);
    multi->correctSpaceTemplate = Layer(*multi->GetGameObject(), "Correct", kPerfect);
    multi->beforeCorrectSpaceTemplate = Layer(*multi->GetGameObject(), "BeforeCorrect", kCold);
    multi->cursor = Cursor(*multi->GetGameObject(), {16.0f, 100.0f});
    stage.ingameMultiProgressBar = multi;

    engine::RectTransform* heatRect = AddRect(*canvas, "HeatBar", {0.5f, 0.0f}, {0.0f, 300.0f}, {820.0f, 80.0f});
    GameObject& heatObject = *heatRect->GetGameObject();
    auto* heat = heatObject.AddComponent<PanControllerStrategy5ProgressBar>();
    Fill(heatObject, "Hot", kHot)->GetComponent<engine::Image>()->SetFillAmount(1.0f);
    heat->correctSpace = Layer(heatObject, "Correct", kCorrect);
    heat->perfectSpace = Layer(heatObject, "Perfect", kPerfect);
    heat->beforePerfectSpace = Layer(heatObject, "BeforePerfect", kCorrect);
    heat->beforeCorrectSpace = Layer(heatObject, "BeforeCorrect", kCold);
    // Both fields get the same rect, so the bands and the cursor are children of the very rect the
    // bar measures by.
    heat->progressBarRectTransform = heatRect;
    heat->parentTransform = heatRect;
    heat->cursor = Cursor(heatObject, {18.0f, 110.0f});
    // The four discs share one place and size above the bar and differ in colour, so whichever is
    // drawn last covers the rest.
    heat->offImage = AddDisc(heatObject, "Off", {0.5f, 1.0f}, {0.0f, 50.0f}, {40.0f, 40.0f}, kCold)->GetRectTransform();
    heat->yellowImage = AddDisc(heatObject, "Yellow", {0.5f, 1.0f}, {0.0f, 50.0f}, {40.0f, 40.0f}, kCorrect)->GetRectTransform();
    heat->greenImage = AddDisc(heatObject, "Green", {0.5f, 1.0f}, {0.0f, 50.0f}, {40.0f, 40.0f}, kPerfect)->GetRectTransform();
    heat->xImage = AddDisc(heatObject, "X", {0.5f, 1.0f}, {0.0f, 50.0f}, {40.0f, 40.0f}, kHot)->GetRectTransform();
    stage.panControllerStrategy5ProgressBar = heat;
    return canvas;
}

void BuildStove(GameObject& root) {
    GameObject* stove = GameObject::Create("Stove", root.GetTransform());
    // The stove stands on the ground, so y is 0 here and kStoveTop.y is used below as a height.
    stove->GetTransform()->SetLocalPosition({kStoveTop.x, 0.0f, kStoveTop.z});
    AddShape(*stove, "Body", engine::MeshShapes::Box({3.0f, kStoveTop.y, 3.0f}), palette::kSteel,
             {0.0f, kStoveTop.y * 0.5f, 0.0f});
    AddShape(*stove, "Burner", engine::MeshShapes::Lathe({{0.0f, 0.0f}, {1.1f, 0.0f}, {1.1f, 0.04f}, {0.0f, 0.04f}}, 24),
             palette::kCharcoal, {0.0f, kStoveTop.y, 0.0f});
    // Repeats the size and place of the drawn body as a collider, so the two have to be changed
    // together. The burner above it is just a look, 0.04 thick.
    Box(*stove, "Top", {0.0f, kStoveTop.y * 0.5f, 0.0f}, {3.0f, kStoveTop.y, 3.0f});
    GameObject* knob = GameObject::Create("Knob", stove->GetTransform());
    knob->GetTransform()->SetLocalPosition({0.0f, kStoveTop.y * 0.5f, -1.55f});
    AddShape(*knob, "Dial", engine::MeshShapes::Box({0.3f, 0.1f, 0.1f}), palette::kTomatoRed, Vector3(0.0f),
             {90.0f, 0.0f, 0.0f});
}

void BuildStage(GameObject& root) {
    auto* stage = root.AddComponent<FryingPanLevelStage>();
    DressStage(*stage);
    BuildStove(root);

    GameObject* rig = GameObject::Create("PanRig", root.GetTransform());
    rig->GetTransform()->SetLocalPosition(kPanHome);
    // The pan comes before the controller, which takes both the pan and its RotateRoot.
    Pan* pan = BuildPan(*rig);
    auto* events = rig->AddComponent<AnimationEventController>();
    auto* controller = rig->AddComponent<PanController>();
    controller->pan = pan;
    controller->animator = BuildAnimator(*rig);
    controller->animationEventController = events;
    controller->panTransform = pan->idleAnimationRotateRoot;
    // Building the stage loads these templates, so each name has to match one registered in
    // RegisterFryingPanTemplates.
    for (const char* name : {"SwipeUp", "SwipeRight", "SwipeLeft", "SwipeDown", "Tap"})
        controller->quickTimeEvents.emplace_back(
            engine::Assets::Load<QuickTimeEvent>(kQuickTimeEventsFolder + name));
    // The strategies sit on the same object as the controller and no field set here links them to
    // it, so moving one to another object would part them.
    auto* first = rig->AddComponent<PanControllerStrategy1>();
    // The first strategy slows time to 0.35 of its speed when an event starts; the others leave
    // that setting at its default.
    first->onQteTriggered.resultTimeScale = 0.35f;
    first->onQteTriggered.duration = 0.2f;
    first->onQteFinished.duration = 0.2f;
    rig->AddComponent<PanControllerStrategy2>()->onQteFinished.duration = 0.2f;
    rig->AddComponent<PanControllerStrategy3>()->onQteFinished.duration = 0.2f;
    rig->AddComponent<PanControllerStrategy4>()->onQteFinished.duration = 0.2f;
    rig->AddComponent<PanControllerStrategy5>();
    stage->panController = controller;
    // The same object as controller->pan: the stage sees the pan as a container to load and empty,
    // the controller as something to toss.
    stage->tablewareContainer = pan;
    stage->handPlace = StagePoint(*rig, "HandPlace", {2.2f, 0.3f, 0.0f})->GetGameObject()->AddComponent<HandPlace>();

    // Targets for the pan hang under the root. Under the rig they would move along with the pan
    // and it would never arrive.
    stage->panTransform = StagePoint(root, "PanHome", kPanHome);
    stage->finalPanTransform = StagePoint(root, "OnStove", kStoveTop);
    stage->translateSettingsToFinalPanTransform.duration = 0.8f;
    stage->translateSettings.duration = 1.2f;
    stage->additionalTranslateTransform = StagePoint(root, "CarryBend", {kStageWidth, 3.0f, 0.0f});
    // The camera stands 5.5 above and 6.5 in front of the pan, at (2.5, 5.5, -7). The line to the
    // pan falls at about 40 degrees, so a pitch of 38 looks slightly past it. The default camera
    // frames the stove in the same way.
    stage->loadingCameraTransform = StagePoint(root, "LoadingCamera", kPanHome + Vector3(0.0f, 5.5f, -6.5f),
                                               {38.0f, 0.0f, 0.0f});
    stage->defaultCameraTransform = StagePoint(root, "DefaultCamera", kStoveTop + Vector3(0.0f, 5.0f, -6.0f),
                                               {38.0f, 0.0f, 0.0f});
    stage->barsRoot = BarsCanvas(root, *stage);
}

}  // namespace

// Just stores builders, so the order within this method is free as long as the whole of it has run
// before the stage is loaded.
void RegisterFryingPanTemplates() {
    RegisterQuickTimeEvent<SwipeUpQuickTimeEvent>(QuickTimeEventType::SwipeUp, "SwipeUp");
    RegisterQuickTimeEvent<SwipeRightQuickTimeEvent>(QuickTimeEventType::SwipeRight, "SwipeRight");
    RegisterQuickTimeEvent<SwipeLeftQuickTimeEvent>(QuickTimeEventType::SwipeLeft, "SwipeLeft");
    RegisterQuickTimeEvent<SwipeDownQuickTimeEvent>(QuickTimeEventType::SwipeDown, "SwipeDown");
    RegisterQuickTimeEvent<TapQuickTimeEvent>(QuickTimeEventType::Tap, "Tap");
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::FryingPanStage), BuildStage);
}

void AddFryingPanStageUI(GameScreen& screen) {
    AddTimingStageUI<UIFryingPanLevelStage>(screen, "UIFryingPanLevelStage", "Fry it!", "Tap, hold or swipe in time");
}

}  // namespace kitchen::content
