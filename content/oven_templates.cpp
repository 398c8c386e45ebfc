/*
 * Builds the baking stage from shapes, tweens and components, and registers it under the Baker
 * stage path. BuildStage gives a child object to BuildOven and then reads the Baker component back
 * from it, so the oven has to be built before the stage is wired. Dial puts the round timing bar
 * on the stage's own overlay canvas. The oven's size follows from a few constants and its points
 * are local to it, so they move with it.
 */
#include "content/oven_templates.h"

#include <string>

#include "content/kitchen_art.h"
#include "content/stage_templates.h"
#include "content/timing_art.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/tweens/mtween_rotation.h"
#include "stations/cooking/oven/baker_level_stage.h"
#include "stations/cooking/oven/ui_baker_level_stage.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The cavity takes the pie pan (2.4 across) with room about it.
constexpr float kCavityWidth = 2.9f;
constexpr float kCavityHeight = 1.1f;
constexpr float kCavityDepth = 2.7f;
constexpr float kShell = 0.15f;
constexpr float kFootHeight = 0.2f;
// The oven, its home point, the hand place and both cameras are set from this and move together.
// The carry bend has coordinates of its own and stays put.
const Vector3 kOvenHome(5.0f, 0.0f, 0.6f);
const Color kEnamel(0.92f, 0.92f, 0.88f, 1.0f);
const Color kCavity(0.2f, 0.18f, 0.18f, 1.0f);
const Color kWindow(0.35f, 0.3f, 0.25f, 0.55f);

Transform* Point(GameObject& parent, const std::string& name, const Vector3& local) {
    Transform* t = GameObject::Create(name, parent.GetTransform())->GetTransform();
    t->SetLocalPosition(local);
    return t;
}

void Solid(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(centre);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// The tween sits on a new child and only targets the door, so an opening and a closing swing can
// share one door. The duration is recalculated last, once the 0.5 second turn is in the list.
MTweens::MTweenAnimation* Swing(GameObject& parent, const std::string& name, Transform* door, float from,
                                float to) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    auto* animation = go->AddComponent<MTweens::MTweenAnimation>();
    auto* turn = go->AddComponent<MTweens::MTweenRotation>();
    turn->target = door;
    turn->startRotation = Vector3(from, 0.0f, 0.0f);
    turn->endRotation = Vector3(to, 0.0f, 0.0f);
    turn->duration = 0.5f;
    turn->easingMethod = MTweens::EasingMethod::EaseInOut;
    turn->easingType = MTweens::EasingType::Quadratic;
    animation->tweensInfos.push_back({0.0f, turn});
    animation->RecalculateDuration();
    return animation;
}

// The oven: a shell round a dark cavity, on feet, the door hinged at its
// lower edge (open, it lies flat toward the player), the heat zone filling
// the cavity, and the points the pan is baked at and comes out to.
void BuildOven(GameObject& root) {
    auto* oven = root.AddComponent<Baker>();
    // Gives 2.9 + 0.3 = 3.2 wide and 1.1 + 0.3 = 1.4 high, but only 2.7 + 0.15 = 2.85 deep, since
    // the door closes the front in place of a wall. The cavity floor is then at 0.35 and the front
    // at z = -1.425.
    const float outerW = kCavityWidth + 2.0f * kShell;
    const float outerH = kCavityHeight + 2.0f * kShell;
    const float outerD = kCavityDepth + kShell;
    const float floorY = kFootHeight + kShell;
    const float midY = kFootHeight + outerH * 0.5f;
    const float front = -outerD * 0.5f;
    AddShape(root, "Top", engine::MeshShapes::Box({outerW, kShell, outerD}), kEnamel,
             {0.0f, kFootHeight + outerH - kShell * 0.5f, 0.0f});
    AddShape(root, "Bottom", engine::MeshShapes::Box({outerW, kShell, outerD}), kEnamel,
             {0.0f, kFootHeight + kShell * 0.5f, 0.0f});
    AddShape(root, "Left", engine::MeshShapes::Box({kShell, outerH, outerD}), kEnamel,
             {-(outerW - kShell) * 0.5f, midY, 0.0f});
    AddShape(root, "Right", engine::MeshShapes::Box({kShell, outerH, outerD}), kEnamel,
             {(outerW - kShell) * 0.5f, midY, 0.0f});
    AddShape(root, "Back", engine::MeshShapes::Box({outerW, outerH, kShell}), kEnamel,
             {0.0f, midY, (outerD - kShell) * 0.5f});
    // The plate is 0.01 thick and centred 0.006 above the slab, so its underside is at 0.351 and
    // the slab's top at 0.35. The gap keeps the two faces from coinciding and flickering.
    AddShape(root, "Cavity", engine::MeshShapes::Box({kCavityWidth, 0.01f, kCavityDepth}), kCavity,
             {0.0f, floorY + 0.006f, 0.0f});
    for (float x : {-outerW * 0.4f, outerW * 0.4f})
        AddShape(root, "Foot", engine::MeshShapes::Box({0.25f, kFootHeight, 0.25f}), palette::kCharcoal,
                 {x, kFootHeight * 0.5f, front + 0.3f});
    // Has the same centre and size as the Bottom shape, so a change to one needs the same change
    // to the other.
    Solid(root, "FloorCollider", {0.0f, kFootHeight + kShell * 0.5f, 0.0f}, {outerW, kShell, outerD});

    GameObject* hinge = GameObject::Create("Door", root.GetTransform());
    // The door's parts are placed upward from the hinge, so turning the hinge alone swings them
    // all. The panel is 0.08 thick, and the 0.04 offset lays its back face flush with the shell's
    // front.
    hinge->GetTransform()->SetLocalPosition({0.0f, kFootHeight, front - 0.04f});
    AddShape(*hinge, "Panel", engine::MeshShapes::Box({outerW, outerH, 0.08f}), kEnamel,
             {0.0f, outerH * 0.5f, 0.0f});
    AddShape(*hinge, "Window", engine::MeshShapes::Box({outerW * 0.6f, outerH * 0.45f, 0.02f}), kWindow,
             {0.0f, outerH * 0.5f, -0.05f});
    AddShape(*hinge, "Handle", engine::MeshShapes::Box({outerW * 0.5f, 0.08f, 0.1f}), palette::kSteel,
             {0.0f, outerH * 0.88f, -0.1f});
    oven->openAnimation = Swing(root, "OpenDoor", hinge->GetTransform(), 0.0f, -90.0f);
    // Starts at the -90 where the opening swing ends and returns to the 0 the door is built at.
    // Change the angles as a pair, or the door jumps.
    oven->closeAnimation = Swing(root, "CloseDoor", hinge->GetTransform(), -90.0f, 0.0f);

    // The stage browns the pie by the dial itself: the heat has no zone of
    // its own that would brown it on its own clock.
    auto* grill = root.AddComponent<Grill>();

    oven->bakeTransform = Point(root, "Bake", {0.0f, floorY + 0.01f, 0.1f});
    oven->bakeTranslateSettings.duration = 0.7f;
    // Pans come to the door and go from it.
    oven->unloadContainerTransform = Point(root, "Door", {0.0f, floorY + 0.01f, front - 1.9f});
    // Level with the bake point at 0.36. The open door's upper face lies at 0.2 + 0.04 = 0.24, so
    // a pan moved straight out passes above it.
    oven->unloadTransform = Point(root, "OutFront", {0.0f, floorY + 0.01f, front - 1.9f});
    oven->defaultTransform = Point(root, "Default", Vector3(0.0f));
    oven->objectParentTransform = Point(root, "Inside", {0.0f, floorY, 0.0f});
    oven->workAudioInfo.startDelay = 0.1f;
    oven->workAudioInfo.startDuration = 0.4f;
    oven->workAudioInfo.stopDuration = 0.3f;
    oven->workAudioInfo.startCurve = oven->workAudioInfo.stopCurve =
        engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    root.AddComponent<BakerControllerStrategy>();
    root.AddComponent<BakerController>()->grill = grill;
}

// The layers must share one fill method, origin and direction, because the zones come from their
// overlap and would not line up from different starting angles.
UIProgressBar* DialLayer(GameObject& dial, const std::string& name, const Color& color) {
    UIProgressBar* layer = Layer(dial, name, color);
    auto* image = layer->GetComponent<engine::Image>();
    image->SetSprite(DiscSprite());
    image->SetFillMethod(engine::Image::FillMethod::Radial360);
    image->SetFillOrigin(2);
    image->SetFillClockwise(true);
    return layer;
}

// The dial: its zones as radial layers from the top, clockwise, and the
// hand, turned about its own x axis, which stands out of the screen.
IngameRoundProgressBar* Dial(GameObject& canvas) {
    engine::RectTransform* rect = AddRect(canvas, "Dial", {0.5f, 0.0f}, {0.0f, 360.0f}, {380.0f, 380.0f});
    GameObject& go = *rect->GetGameObject();
    auto* group = go.AddComponent<engine::CanvasGroup>();
    auto* dial = go.AddComponent<IngameRoundProgressBar>();
    dial->showAnimation = Fade(go, "Show", group, 0.0f, 1.0f, 0.25f);
    dial->hideAnimation = Fade(go, "Hide", group, 1.0f, 0.0f, 0.25f);
    AddDisc(go, "Back", Vector2(0.5f), Vector2(0.0f), {380.0f, 380.0f}, timing_colors::kCold)->raycastTarget =
        false;
    // Each layer covers the start of those added before it, so the order matters. With fills of
    // 0.8, 0.6, 0.5 and 0.3 in this order, the dial reads cold to 0.3, correct to 0.5, perfect to
    // 0.6, correct to 0.8, then cold from the back disc.
    dial->correctSpace = DialLayer(go, "Correct", timing_colors::kCorrect);
    dial->perfectSpace = DialLayer(go, "Perfect", timing_colors::kPerfect);
    dial->beforePerfectSpace = DialLayer(go, "BeforePerfect", timing_colors::kCorrect);
    dial->beforeCorrectSpace = DialLayer(go, "BeforeCorrect", timing_colors::kCold);
    AddDisc(go, "Hub", Vector2(0.5f), Vector2(0.0f), {120.0f, 120.0f}, timing_colors::kCold)->raycastTarget =
        false;
    engine::RectTransform* axle = AddRect(go, "Axle", Vector2(0.5f), Vector2(0.0f), Vector2(0.0f));
    axle->SetLocalRotation(engine::math::Euler(0.0f, 90.0f, 0.0f));
    engine::RectTransform* hand =
        AddRect(*axle->GetGameObject(), "Hand", Vector2(0.5f), Vector2(0.0f), Vector2(0.0f));
    engine::RectTransform* needle = Cursor(*hand->GetGameObject(), {22.0f, 170.0f});
    // Undoes the axle's 90 degree turn, so the needle faces the viewer and is not seen edge on.
    // Raising it by 85, half its 170 length, puts its foot on the axle, so it sweeps like a clock
    // hand.
    needle->SetLocalRotation(engine::math::Euler(0.0f, -90.0f, 0.0f));
    needle->SetLocalPosition({0.0f, 85.0f, 0.0f});
    dial->cursor = hand;
    return dial;
}

void BuildStage(GameObject& root) {
    auto* stage = root.AddComponent<BakerLevelStage>();
    DressStage(*stage);
    GameObject* ovenObject = GameObject::Create("Oven", root.GetTransform());
    ovenObject->GetTransform()->SetLocalPosition(kOvenHome);
    BuildOven(*ovenObject);
    stage->baker = ovenObject->GetComponent<Baker>();
    // The oven doubles as the stage's tableware container, so both fields point at one component.
    stage->tablewareContainer = stage->baker.Get();
    stage->bakerTransform = StagePoint(root, "OvenHome", kOvenHome);
    stage->translateSettings.duration = 1.2f;
    stage->additionalTranslateTransform = StagePoint(root, "CarryBend", {kStageWidth, 3.0f, -1.5f});
    stage->useBezier = true;
    stage->handPlace = StagePoint(root, "HandPlace", kOvenHome + Vector3(2.2f, 1.0f, -1.8f))
                           ->GetGameObject()
                           ->AddComponent<HandPlace>();
    stage->defaultCameraTransform =
        StagePoint(root, "DefaultCamera", kOvenHome + Vector3(0.0f, 6.5f, -10.5f), {26.0f, 0.0f, 0.0f});
    stage->loadingCameraTransform =
        StagePoint(root, "LoadingCamera", kOvenHome + Vector3(0.0f, 4.0f, -7.0f), {30.0f, 0.0f, 0.0f});
    GameObject* canvas = OverlayCanvas(root, "Bars");
    stage->ingameProgressBar = Dial(*canvas);
    stage->barsRoot = canvas;
}

}  // namespace

void RegisterOvenTemplates() {
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::Baker), BuildStage);
}

void AddOvenStageUI(GameScreen& screen) {
    AddTimingStageUI<UIBakerLevelStage>(screen, "UIBakerLevelStage", "Bake it!", "Tap in the green!");
}

}  // namespace kitchen::content
