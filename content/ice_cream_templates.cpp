/*
 * Builds the two ice cream stages in code, along with the balls, cones and toppings they use. The
 * look tables link the two sides: a template is registered for each row, and the stage builders
 * load those templates by the same folder and name, so they must be registered before a stage is
 * built. One ball radius also sets the cone's rim, the landing height on the tray and the seat on
 * the cone. The screen UIs are added separately, to a GameScreen that already exists.
 */
#include "content/ice_cream_templates.h"

#include <vector>

#include "content/kitchen_art.h"
#include "content/stage_templates.h"
#include "content/ui_art.h"
#include "core/game_screen/game_screen.h"
#include "core/tableware/tray.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/scene/trigger_handler.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "stations/serving/ice_cream/ice_cream_level_stage.h"
#include "stations/serving/ice_cream/ice_cream_particles_tray.h"
#include "stations/serving/ice_cream/rotating_ball_level_stage.h"
#include "stations/serving/ice_cream/rotating_ball_particle.h"
#include "stations/serving/ice_cream/ui_rotating_ball_level_stage.h"
#include "stations/serving/vessels/ui_passive_level_stages.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshShapes;
using engine::Vector2;
using engine::Vector3;

constexpr float kMiddle = kStageWidth * 0.5f;
// The ball's radius on the cone; it is rolled half as big again.
constexpr float kBallRadius = 0.3f;
// The rolled ball has a radius of 0.3 * 1.5 = 0.45. BuildIceCream sets this scale and
// BuildRotatingBallStage works out the landing height from it, so both must use the constant.
constexpr float kRollingScale = 1.5f;
// The tray's inner floor and rim.
constexpr float kTrayWidth = 3.2f;
constexpr float kTrayDepth = 2.2f;
constexpr float kTrayFloor = 0.06f;
constexpr float kTrayRim = 0.3f;

struct BallLook {
    IceCreamBallType type;
    Color color;
};

const BallLook kBalls[] = {
    {IceCreamBallType::Caramel, {0.86f, 0.6f, 0.3f, 1.0f}},
    {IceCreamBallType::Chocolate, {0.45f, 0.27f, 0.16f, 1.0f}},
    {IceCreamBallType::Strawberry, {0.98f, 0.62f, 0.72f, 1.0f}},
    {IceCreamBallType::Vanilla, {0.99f, 0.95f, 0.8f, 1.0f}},
};

struct ConeLook {
    IceCreamConeType type;
    Color color;
};

const ConeLook kCones[] = {
    {IceCreamConeType::Default, {0.9f, 0.72f, 0.42f, 1.0f}},
    {IceCreamConeType::Chocolate, {0.38f, 0.22f, 0.13f, 1.0f}},
};

struct ToppingLook {
    const char* name;
    Color color;
    Vector3 size;
};

// The tray picks its pieces by counting through these rows. The count of 5 is written out there,
// so a new row appears on the tray just when that number is changed too.
const ToppingLook kToppings[] = {
    {"Cherry", {0.85f, 0.1f, 0.15f, 1.0f}, {0.16f, 0.16f, 0.16f}},
    {"ChocoChip", {0.3f, 0.17f, 0.1f, 1.0f}, {0.14f, 0.1f, 0.14f}},
    {"Sprinkles", {0.95f, 0.4f, 0.8f, 1.0f}, {0.22f, 0.06f, 0.06f}},
    {"Blueberry", {0.25f, 0.3f, 0.8f, 1.0f}, {0.14f, 0.14f, 0.14f}},
    {"MMS", {0.2f, 0.75f, 0.3f, 1.0f}, {0.15f, 0.08f, 0.15f}},
};

GameObject* Child(GameObject& parent, const std::string& name, const Vector3& local = Vector3(0.0f)) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(local);
    return go;
}

void BuildBall(GameObject& root, const Color& color) {
    auto* ball = root.AddComponent<RotatingBall>();
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(0.6f);
    ball->rigidBody = body;
    AddShape(root, "Scoop", MeshShapes::Ellipsoid(Vector3(kBallRadius), 20, 12, "ice_cream_ball"), color, Vector3(0.0f));
    GameObject* colliders = Child(root, "Colliders");
    colliders->AddComponent<engine::SphereCollider>()->SetRadius(kBallRadius);
    GameObject* pickUp = Child(*colliders, "PickUp");
    auto* trigger = pickUp->AddComponent<engine::SphereCollider>();
    // Reaches 0.345, a little beyond the solid sphere of 0.3. A trigger reports a contact without
    // pushing, so a topping can be noticed before the solid sphere knocks it away.
    trigger->SetRadius(kBallRadius * 1.15f);
    trigger->SetIsTrigger(true);
    ball->collidersRoot = colliders;
    ball->particlesParent = Child(root, "Toppings")->GetTransform();
    // About 3 units a second at full pace; rolling damps lightly, resting hard.
    ball->maxForce = 150.0f;
    ball->swipeLengthForMaxForce = 30.0f;
    ball->stateInfos = {{RotatingBall::State::Move, 0.5f, 0.5f}, {RotatingBall::State::Stop, 3.0f, 2.0f}};
}

// The profile is a list of radius and height pairs turned around the upright axis, from the tip
// out to the rim and closed 0.02 above it. The rim's radius is 0.3 * 0.95 = 0.285, so the ball is
// slightly wider than the cone.
void BuildCone(GameObject& root, const Color& color) {
    // Its rim at the pivot, the tip below.
    AddShape(root, "Cone",
             MeshShapes::Lathe({{0.0f, -0.9f}, {kBallRadius * 0.95f, 0.0f}, {kBallRadius * 0.8f, 0.02f}, {0.0f, 0.02f}},
                               20, "ice_cream_cone"),
             color, Vector3(0.0f));
}

void BuildTopping(GameObject& root, const ToppingLook& look) {
    auto* topping = root.AddComponent<RotatingBallParticle>();
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(0.05f);
    body->SetDrag(1.0f);
    topping->rigidBody = body;
    // The ellipsoid takes radii and the box collider below full sizes, hence the half: a cherry of
    // 0.16 gets radii of 0.08 and just fills its box.
    AddShape(root, "Look", MeshShapes::Ellipsoid(look.size * 0.5f, 10, 6, std::string("topping_") + look.name),
             look.color, Vector3(0.0f));
    GameObject* colliders = Child(root, "Colliders");
    colliders->AddComponent<engine::BoxCollider>()->SetSize(look.size);
    topping->colliderRoot = colliders;
}

// Sets up what the tray and the ice cream share as containers. It must run before
// objectParentTransform is used, as BuildToppingsTray does to place its toppings.
void Anchors(GameObject& root, TablewareContainer& container, const Vector3& removeOffset) {
    container.defaultTransform = Child(root, "Default")->GetTransform();
    container.objectParentTransform = Child(root, "Pieces")->GetTransform();
    container.unloadContainerTransform = Child(root, "UnloadContainer", {0.0f, 1.6f, 0.0f})->GetTransform();
    container.removeOffset = removeOffset;
    container.removeTranslateSettings.duration = 0.6f;
}

// One size serves both mesh and collider, so what is seen is what is touched. With no rigidbody
// the box stays put when the ball hits it.
void StaticBox(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size,
               const Color& color) {
    GameObject* go = AddShape(parent, name, MeshShapes::Box(size), color, centre);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
}

IceCreamParticlesTray* BuildToppingsTray(GameObject& stageRoot) {
    GameObject* root = Child(stageRoot, "ToppingsTray", {kMiddle, 0.0f, 0.0f});
    auto* tray = root->AddComponent<IceCreamParticlesTray>();
    const Color wood = palette::kWood;
    StaticBox(*root, "Floor", {0.0f, kTrayFloor * 0.5f, 0.0f}, {kTrayWidth + 0.2f, kTrayFloor, kTrayDepth + 0.2f},
              palette::kLightWood);
    const float y = kTrayFloor + kTrayRim * 0.5f;
    // The side rims are centred at 1.65 either way, which puts their inner faces at 1.6, half the
    // inner width. They run the full depth of 2.4 and the other two just the inner width, so the
    // corners are filled without overlap.
    StaticBox(*root, "RimLeft", {-(kTrayWidth + 0.1f) * 0.5f, y, 0.0f}, {0.1f, kTrayRim, kTrayDepth + 0.2f}, wood);
    StaticBox(*root, "RimRight", {(kTrayWidth + 0.1f) * 0.5f, y, 0.0f}, {0.1f, kTrayRim, kTrayDepth + 0.2f}, wood);
    StaticBox(*root, "RimBack", {0.0f, y, (kTrayDepth + 0.1f) * 0.5f}, {kTrayWidth, kTrayRim, 0.1f}, wood);
    StaticBox(*root, "RimFront", {0.0f, y, -(kTrayDepth + 0.1f) * 0.5f}, {kTrayWidth, kTrayRim, 0.1f}, wood);
    Anchors(*root, *tray, Vector3(0.0f, 0.0f, 4.0f));
    // What a decoration pours onto the tray is caught over its floor.
    GameObject* detect = Child(*root, "Detect", {0.0f, kTrayFloor + 0.4f, 0.0f});
    auto* volume = detect->AddComponent<engine::BoxCollider>();
    volume->SetSize({kTrayWidth, 0.8f, kTrayDepth});
    volume->SetIsTrigger(true);
    tray->detectObjectsTriggerHandler = detect->AddComponent<TriggerHandler>();
    // What a decoration stage shakes over it lands here and joins the
    // toppings the ball is to pick up; it stays on while the detect
    // volume is off.
    GameObject* catchVolume = Child(*root, "Catch", {0.0f, kTrayFloor + 0.15f, 0.0f});
    auto* catcher = catchVolume->AddComponent<engine::BoxCollider>();
    // Spans 0.06 to 0.36, from the floor to the rim's top, while the detect volume reaches up to
    // 0.86.
    catcher->SetSize({kTrayWidth, 0.3f, kTrayDepth});
    catcher->SetIsTrigger(true);
    detect->SetActive(false);
    // Ten toppings in two loose rows, clear of the middle where the ball lands.
    GameObject* pieces = tray->objectParentTransform->GetGameObject();
    // Nothing stands at x = 0: the ball lands there with a radius of 0.45, and the nearest places
    // in these rows are 0.6 to the side.
    const float xs[] = {-1.2f, -0.6f, 0.6f, 1.2f};
    // Runs on through both loops, eight pieces and then two, so each of the five kinds appears
    // twice.
    int kind = 0;
    for (float z : {-0.6f, 0.6f})
        for (float x : xs) {
            const auto* look = engine::Assets::Load<GameObject>(kIceCreamToppingsFolder + kToppings[kind % 5].name);
            GameObject* topping = engine::Instantiate(look, pieces->GetTransform());
            // Even pieces shift forward and odd ones back, so the first row starts at z = -0.75,
            // then -0.45. The lift of 0.1 is more than half the tallest topping, 0.08, so no piece
            // starts inside the floor.
            topping->GetTransform()->SetLocalPosition({x, kTrayFloor + 0.1f, z + (kind % 2 ? 0.15f : -0.15f)});
            ++kind;
        }
    for (float x : {-0.35f, 0.35f}) {
        const auto* look = engine::Assets::Load<GameObject>(kIceCreamToppingsFolder + kToppings[kind % 5].name);
        GameObject* topping = engine::Instantiate(look, pieces->GetTransform());
        topping->GetTransform()->SetLocalPosition({x, kTrayFloor + 0.1f, 0.85f});
        ++kind;
    }
    return tray;
}

// The ball's target height is floor, rolled radius and a small gap: 0.06 + 0.45 + 0.05 = 0.56. The
// ball so arrives clear of the floor and has 0.05 left to settle.
void BuildRotatingBallStage(GameObject& root) {
    auto* stage = root.AddComponent<RotatingBallLevelStage>();
    DressStage(*stage);
    stage->tablewareContainer = BuildToppingsTray(root);
    // The ball lands on the tray's middle, a little above its floor.
    stage->ballTargetTransform =
        StagePoint(root, "BallTarget", {kMiddle, kTrayFloor + kBallRadius * kRollingScale + 0.05f, -0.2f});
    // The flights out and back are set up alike. The intermediate points use 0.1 and 0.9, even
    // about the middle, which suits both directions.
    for (RotatingBallLevelStage::FlyAnimation* fly : {&stage->selectAnimation, &stage->returnAnimation}) {
        fly->intermediatePointDatas = {{3.0f, 0.1f}, {3.0f, 0.9f}};
        fly->duration = 0.75f;
        fly->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    }
}

IceCream* BuildIceCream(GameObject& stageRoot) {
    GameObject* root = Child(stageRoot, "IceCream", {kMiddle, 0.0f, 0.0f});
    auto* cream = root->AddComponent<IceCream>();
    Anchors(*root, *cream, Vector3(0.0f, 0.0f, 3.0f));
    // The stand it is served on: a wooden board with a ring that holds the cone.
    GameObject* stand = Child(*root, "Stand");
    AddShape(*stand, "Board", MeshShapes::Box({1.0f, 0.08f, 1.0f}), palette::kWood, {0.0f, 0.04f, 0.0f});
    AddShape(*stand, "Holder",
             MeshShapes::Lathe({{0.0f, 0.0f}, {0.2f, 0.0f}, {0.24f, 0.45f}, {0.0f, 0.45f}}, 16, "cone_holder"),
             palette::kSteel, {0.0f, 0.08f, 0.0f});
    auto* tray = stand->AddComponent<Tray>();
    tray->tablewareTransform = Child(*stand, "Tableware")->GetTransform();
    cream->tray = tray;
    constexpr float rim = 1.0f;
    // The cone's pivot is its rim, so at a height of 1.0 the tip hangs at 0.1, inside the holder
    // and just over the board's top at 0.08.
    cream->coneParent = Child(*root, "ConeParent", {0.0f, rim, 0.0f})->GetTransform();
    // The centre is 0.24 above the rim, less than the radius of 0.3, so the ball sinks 0.06 into
    // the cone.
    cream->initialBallParent = Child(*root, "BallParent", {0.0f, rim + kBallRadius * 0.8f, 0.0f})->GetTransform();
    // The decorated ball goes back to the place it left. This copies the pointer, so it has to
    // come after the parent is made.
    cream->ballParentAfterDecoration = cream->initialBallParent;
    cream->ballDecorationTransformInfo.scale = Vector3(kRollingScale);
    cream->ballAfterDecorationTransformInfo.scale = Vector3(1.0f);
    for (const BallLook& ball : kBalls)
        cream->ballInfos.push_back(
            {ball.type, engine::Assets::Load<RotatingBall>(kIceCreamBallsFolder + EnumToString(ball.type))});
    for (const ConeLook& cone : kCones)
        cream->coneInfos.push_back(
            {cone.type, engine::Assets::Load<GameObject>(kIceCreamConesFolder + EnumToString(cone.type))});
    return cream;
}

void BuildIceCreamStage(GameObject& root) {
    auto* stage = root.AddComponent<IceCreamLevelStage>();
    DressStage(*stage);
    stage->iceCream = BuildIceCream(root);
}

}  // namespace

void RegisterIceCreamTemplates() {
    // The lambdas hold references to rows of tables at namespace scope, which outlive this
    // function. A copy local to the loop would be gone once the loop moved on.
    for (const BallLook& ball : kBalls)
        engine::Assets::RegisterTemplate(kIceCreamBallsFolder + EnumToString(ball.type),
                                         [&ball](GameObject& root) { BuildBall(root, ball.color); });
    for (const ConeLook& cone : kCones)
        engine::Assets::RegisterTemplate(kIceCreamConesFolder + EnumToString(cone.type),
                                         [&cone](GameObject& root) { BuildCone(root, cone.color); });
    for (const ToppingLook& topping : kToppings)
        engine::Assets::RegisterTemplate(kIceCreamToppingsFolder + topping.name,
                                         [&topping](GameObject& root) { BuildTopping(root, topping); });
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::RotatingBall), BuildRotatingBallStage);
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::IceCream), BuildIceCreamStage);
}

// Adds the UIs of both stages to the screen's list, the rolling one first. Corner anchors with
// zero offsets make its root cover its parent at whatever size that has.
void AddIceCreamStageUIs(GameScreen& screen) {
    GameObject* root = GameObject::Create("UIRotatingBallLevelStage", screen.GetTransform());
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    rootRect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rootRect->SetOffsetMin(Vector2(0.0f));
    rootRect->SetOffsetMax(Vector2(0.0f));
    auto* ui = root->AddComponent<UIRotatingBallLevelStage>();

    engine::CanvasGroup* titleGroup = Faded(*root, "Title");
    engine::RectTransform* titleRect =
        AddRect(*titleGroup->GetGameObject(), "TitleText", {0.5f, 1.0f}, {0.0f, -130.0f}, {640.0f, 70.0f});
    AddLabel(*titleRect->GetGameObject(), "Label", "Roll up the toppings!", 44.0f);
    // The two fades drive the same canvas group in opposite directions; the bar and the hint have
    // groups of their own, so each part can come and go separately.
    ui->titleShowAnimation = Fade(*titleGroup->GetGameObject(), titleGroup, 0.0f, 1.0f, 0.25f);
    ui->titleHideAnimation = Fade(*titleGroup->GetGameObject(), titleGroup, 1.0f, 0.0f, 0.25f);

    engine::CanvasGroup* barGroup = Faded(*root, "ProgressBar");
    engine::Image* fill =
        AddBar(*barGroup->GetGameObject(), "ToppingsProgress", {0.5f, 1.0f}, {0.0f, -200.0f}, {620.0f, 56.0f});
    auto* bar = fill->GetGameObject()->AddComponent<UIProgressBar>();
    bar->progressBar = fill;
    bar->minFill = 0.0f;
    bar->maxFill = 1.0f;
    bar->fillTime = 0.3f;
    ui->progressBar = bar;
    ui->showProgressBar = Fade(*barGroup->GetGameObject(), barGroup, 0.0f, 1.0f, 0.25f);
    ui->hideProgressBar = Fade(*barGroup->GetGameObject(), barGroup, 1.0f, 0.0f, 0.25f);

    engine::CanvasGroup* hintGroup = Faded(*root, "Tutorial");
    engine::Image* hint = AddPanel(*hintGroup->GetGameObject(), "Hint", {0.5f, 0.0f}, {0.0f, 480.0f}, {560.0f, 110.0f});
    // The hint must not take touches, or a swipe begun on it would not reach the ball.
    hint->raycastTarget = false;
    AddLabel(*hint->GetGameObject(), "Label", "Swipe to roll the ball", 34.0f);
    ui->tutorialShowAnimation = Fade(*hintGroup->GetGameObject(), hintGroup, 0.0f, 1.0f, 0.3f);
    ui->tutorialHideAnimation = Fade(*hintGroup->GetGameObject(), hintGroup, 1.0f, 0.0f, 0.3f);

    // Over the joystick, so a tap on it is the button's and not the ball's.
    ui->nextStageButton =
        Wrapped(AddButton(*root, "NextStageButton", "Done", {0.5f, 0.0f}, {0.0f, 220.0f}, {320.0f, 130.0f}));
    // Switched off once its parts are in place, so it has to be activated before it can be seen or
    // tapped.
    root->SetActive(false);
    screen.uiLevelStages.emplace_back(ui);

    // Has no rect or widgets of its own; the component alone gives the serving stage an entry in
    // the list.
    GameObject* cream = GameObject::Create("UIIceCreamLevelStage", screen.GetTransform());
    screen.uiLevelStages.emplace_back(cream->AddComponent<UIIceCreamLevelStage>());
}

}  // namespace kitchen::content
