/*
 * Builds the glasses, plates and popcorn boxes that food is collected in and tipped out of. The
 * vessel component sits on the root, while the colliders, the look and the trigger volume hang
 * under a kinematic Body child. TipAnimation turns that child alone, so the camera poses and
 * anchors under the root stay still during a pour. Body has to exist before the detect volume, the
 * unload point and the tip that refer to it; Common, TipAnimation and Settle then fill in the
 * fields the vessels share.
 */
#include "content/tableware_templates.h"

#include "content/blender_templates.h"

#include "core/tableware/popcorn_box.h"
#include "core/tableware/glass.h"
#include "core/tableware/plate.h"
#include "stations/serving/drink/drink_machine_glass.h"
#include <algorithm>

#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "foundation/scene/game_layers.h"
#include "foundation/scene/trigger_handler.h"
#include "foundation/scene/wobble.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/tweens/mtween_rotation.h"

namespace kitchen::content {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Pieces settle within half a second to a drag of about 2.
constexpr float kSettleSeconds = 0.5f;
// Both ranges lie around the values that Settle has the pieces reach.
const MinMaxFloat kSettleDrag(1.5f, 2.5f);
const MinMaxFloat kSettleAngularDrag(1.0f, 2.0f);

// Makes a point with no turn of its own; callers that need an angle set it afterwards.
Transform* Point(GameObject& parent, const std::string& name, const Vector3& local) {
    Transform* t = GameObject::Create(name, parent.GetTransform())->GetTransform();
    t->SetLocalPosition(local);
    return t;
}

// A collider without a mesh, so it is felt by the physics but not seen.
void Box(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(centre);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// The tipping part: a kinematic body, so that its walls push the pieces as
// it turns, carrying a floor and walls of the given inner size. The tip is
// slow enough for the pieces to slide out rather than be struck.
GameObject* Body(GameObject& root, const Vector3& inner, float wall) {
    GameObject* body = GameObject::Create("Body", root.GetTransform());
    auto* rigidbody = body->AddComponent<engine::Rigidbody>();
    rigidbody->SetIsKinematic(true);
    rigidbody->SetUseGravity(false);
    // The floor fills y from 0 to wall, so the inner space begins at y = wall; the other heights
    // here add wall for that reason.
    Box(*body, "Floor", {0, wall / 2, 0}, {inner.x + 2 * wall, wall, inner.z + 2 * wall});
    const float h = inner.y;
    // Centring a wall at half of inner plus wall puts its inner face on the edge of the inner
    // space: for the glass, 0.45 with a thickness of 0.1 covers 0.4 to 0.5. The left and right
    // walls are longer by two thicknesses and close the corners; the back and front ones fit
    // between them.
    Box(*body, "WallLeft", {-(inner.x + wall) / 2, wall + h / 2, 0}, {wall, h, inner.z + 2 * wall});
    Box(*body, "WallRight", {(inner.x + wall) / 2, wall + h / 2, 0}, {wall, h, inner.z + 2 * wall});
    Box(*body, "WallBack", {0, wall + h / 2, -(inner.z + wall) / 2}, {inner.x, h, wall});
    Box(*body, "WallFront", {0, wall + h / 2, (inner.z + wall) / 2}, {inner.x, h, wall});
    return body;
}

// The curve eases from 0 to 1 over its normalised time, and the duration stretches that to half a
// second.
void Settle(ServingVessel& vessel) {
    vessel.objectsDrag = kSettleDrag;
    vessel.objectsAngularDrag = kSettleAngularDrag;
    vessel.changeDragCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    vessel.changeDragDuration = kSettleSeconds;
}

// Anchors, camera poses and the pieces' parent shared by both vessels.
void Common(GameObject& root, TablewareContainer& vessel, float height) {
    // These points are made under the root and not the tipping body, so they do not swing with it.
    // The height passed in is that of the inner space.
    vessel.defaultTransform = Point(root, "Default", {0, 0, 0});
    vessel.objectParentTransform = Point(root, "Pieces", {0, 0, 0});
    vessel.unloadContainerTransform = Point(root, "UnloadContainer", {0, height + 1.5f, 0});
    // Four up and four back at 45 degrees down, the view meets the vessel's axis at the given
    // height, for any height.
    Transform* look = Point(root, "DefaultCamera", {0, height + 4, -4});
    look->SetLocalRotation(engine::math::Euler(45, 0, 0));
    vessel.defaultCameraTransform = look;
    Transform* pour = Point(root, "UnloadCamera", {3, height + 3, -3});
    // Seen from the right, the side the vessel tips towards. The horizontal distance is about
    // 4.24, and 35 degrees down over it drops nearly 3, so this view too centres near the rim.
    pour->SetLocalRotation(engine::math::Euler(35, -45, 0));
    vessel.unloadCameraTransform = pour;
    vessel.cameraTranslateSettings.velocity = 8.0f;
    vessel.cameraTranslateSettings.angularVelocity = 60.0f;
    vessel.removeOffset = Vector3(0, 0, 3);
    vessel.removeTranslateSettings.duration = 0.5f;
}

// A glass of the vessel class G, full when its liquid reaches fullShare of its height.
template <class G>
void BuildGlassOf(GameObject& root, float fullShare) {
    const Vector3 inner(0.8f, 1.0f, 0.8f);
    // Thick enough that a wall turning at full speed does not pass through a piece in one physics step.
    const float wall = 0.1f;
    auto* glass = root.AddComponent<G>();
    GameObject* body = Body(root, inner, wall);
    glass->detectObjectsTriggerHandler = DetectVolume(*body, inner, wall);
    // Pours over the right rim.
    glass->unloadTransform = Point(*body, "Unload", {inner.x / 2 + wall, inner.y + wall, 0});
    // The liquid it is poured: full a little below the rim, its stream
    // falling in from above.
    GameObject* liquidObject = GameObject::Create("Liquid", body->GetTransform());
    // Raised by the wall's thickness, so the liquid's zero level is the top of the floor.
    liquidObject->GetTransform()->SetLocalPosition({0, wall, 0});
    // The look has a radius of 0.39, a little inside the wall at 0.4, so the two surfaces do not
    // coincide.
    GameObject* look = AddLiquidLook(*liquidObject, inner.x / 2 - 0.01f);
    auto* liquid = liquidObject->AddComponent<LiquidController>();
    liquid->maxFillAmount = MinMaxFloat(0.0f, inner.y * 0.85f);
    // The fill limit is 0.85 for both glasses, but this height differs: with a share of 1 the
    // limit is 85 percent of the cylinder, with 0.85 it is the whole of it.
    liquid->cylinderHeight = inner.y * fullShare;
    liquid->cylinderRadius = inner.x / 2;
    liquid->cylinderTransform = liquidObject->GetTransform();
    liquid->wobbles = {look->GetComponent<Wobble>()};
    // Kept under the root, so it stays level while the body tips.
    liquid->rotateTransform = Point(root, "LiquidSurface", {0, wall, 0});
    GameObject* stream = GameObject::Create("Stream", liquidObject->GetTransform());
    // The stream starts 2.4 above the floor and points straight down. At 4 to 5 units a second for
    // 0.25 to 0.35 seconds a drop travels about 1 to 1.75, so it vanishes between 1.4 and 0.65
    // above the floor.
    stream->GetTransform()->SetLocalPosition({0, inner.y + 1.4f, 0});
    stream->GetTransform()->SetLocalRotation(engine::math::Euler(90.0f, 0.0f, 0.0f));
    auto* pour = stream->AddComponent<engine::ParticleSystem>();
    pour->main.playOnAwake = false;
    pour->main.startLifetime = engine::ParticleRange(0.25f, 0.35f);
    pour->main.startSpeed = engine::ParticleRange(4.0f, 5.0f);
    pour->main.startSize = engine::ParticleRange(0.08f, 0.14f);
    pour->emission.rateOverTime = 60.0f;
    pour->shape.radius = 0.05f;
    pour->shape.angle = 3.0f;
    stream->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(
        engine::Material::Create("Standard", "glass_stream"));
    liquid->loadingLiquidEffect = pour;
    glass->liquidController = liquid;
    glass->decorationObjectTransform = Point(*body, "Decoration", {inner.x / 2, inner.y + wall, 0});
    Common(root, *glass, inner.y);
    // A negative turn about z leans the glass to the right, over the rim where Unload sits; 150
    // degrees takes it well past level.
    TipAnimation(root, *glass, body->GetTransform(), -150.0f, 1.5f);
    Settle(*glass);
}

}  // namespace

// Makes a trigger box that fills the inner space and returns the handler on it. The object is left
// inactive, so it reports nothing until its owner activates it.
TriggerHandler* DetectVolume(GameObject& body, const Vector3& inner, float wall) {
    GameObject* go = GameObject::Create("Detect", body.GetTransform());
    go->GetTransform()->SetLocalPosition({0, wall + inner.y / 2, 0});
    auto* volume = go->AddComponent<engine::BoxCollider>();
    volume->SetSize(inner);
    volume->SetIsTrigger(true);
    auto* relay = go->AddComponent<TriggerHandler>();
    go->SetActive(false);
    return relay;
}

// Turns the body about its own origin, the middle of its underside, from upright to the given
// angle about z. The vessel receives both the whole animation and the single tween in it.
void TipAnimation(GameObject& root, ServingVessel& vessel, Transform* body, float degrees, float seconds) {
    GameObject* go = GameObject::Create("UnloadAnimation", root.GetTransform());
    auto* animation = go->AddComponent<MTweens::MTweenAnimation>();
    auto* tip = go->AddComponent<MTweens::MTweenRotation>();
    tip->target = body;
    tip->startRotation = Vector3(0.0f);
    tip->endRotation = Vector3(0, 0, degrees);
    tip->duration = seconds;
    tip->easingMethod = MTweens::EasingMethod::EaseInOut;
    tip->easingType = MTweens::EasingType::Quadratic;
    animation->tweensInfos.push_back({0.0f, tip});
    // Must come after the tween is in the list and has its duration, since the total is worked out
    // from them.
    animation->RecalculateDuration();
    vessel.unloadAnimation = animation;
    vessel.eventTween = tip;
}

// The inner size drives both the colliders and the round look. For the default plate the look's
// radius is 0.8 + 0.06 = 0.86 and its rim is at 0.12 + 0.06 = 0.18.
void BuildPlate(GameObject& root, const Vector3& inner, const engine::Color& color) {
    const float wall = 0.06f;
    auto* plate = root.AddComponent<Plate>();
    GameObject* body = Body(root, inner, wall);
    // The surface a decoration's sauce bottle looks down at.
    if (engine::Transform* floor = body->GetTransform()->Find("Floor"))
        floor->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer(GameLayers::FOOD_DECORATION));
    // What the player sees: a shallow dish over the box the physics uses.
    const float radius = 0.5f * std::max(inner.x, inner.z) + wall;
    const float rim = inner.y + wall;
    GameObject* look = GameObject::Create("Look", body->GetTransform());
    look->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Lathe(
        {{0.0f, 0.0f}, {radius * 0.75f, 0.0f}, {radius, rim}, {radius - wall, rim}, {radius * 0.75f - wall, wall},
         {0.0f, wall}},
        28, "plate_look"));
    auto* material = engine::Material::Create("Standard", "plate_look");
    material->SetColor(color);
    look->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    // The volume is 0.8 high whatever the plate's depth, because food rises above so low a rim. It
    // reaches from 0.06 to 0.86, and the same handler serves both of the plate's fields below.
    TriggerHandler* detect = DetectVolume(*body, Vector3(inner.x, 0.8f, inner.z), wall);
    detect->GetTransform()->SetLocalPosition({0, wall + 0.4f, 0});
    plate->detectObjectsTriggerHandler = detect;
    plate->triggerHandler = detect;
    plate->unloadTransform = Point(*body, "Unload", {inner.x / 2 + wall, wall, 0});
    GameObject* sparkle = GameObject::Create("Complete", root.GetTransform());
    sparkle->GetTransform()->SetLocalPosition({0, 0.5f, 0});
    auto* particles = sparkle->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    // Plays for one second and stops, and does not start by itself.
    particles->main.loop = false;
    particles->main.duration = 1.0f;
    plate->completeParticleSystem = particles;
    Common(root, *plate, inner.y);
    // A smaller tip than the glass's 150 degrees: with so low a rim, 110 is already past vertical
    // for the plate's surface.
    TipAnimation(root, *plate, body->GetTransform(), -110.0f, 1.2f);
    Settle(*plate);
}

void BuildPopcornBox(GameObject& root, const engine::Color& color) {
    // Wide enough to take what the corn pan pours over its whole rim.
    const Vector3 inner(1.4f, 0.9f, 1.4f);
    const float wall = 0.05f;
    auto* box = root.AddComponent<PopcornBox>();
    GameObject* body = Body(root, inner, wall);
    GameObject* look = GameObject::Create("Look", body->GetTransform());
    // The profile runs from -0.5 to 0.5 about its own origin, so it is lifted by half the box's
    // height of 0.95. It then spans -0.025 to 0.975, just covering the colliders.
    look->GetTransform()->SetLocalPosition({0, (inner.y + wall) / 2, 0});
    look->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::MeshShapes::Lathe({{0.0f, -0.5f}, {0.75f, -0.5f}, {0.95f, 0.5f}, {0.89f, 0.5f}, {0.7f, -0.42f}, {0.0f, -0.42f}},
                                  16, "popcorn_box"));
    auto* material = engine::Material::Create("Standard", "popcorn_box");
    material->SetColor(color);
    look->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    box->detectObjectsTriggerHandler = DetectVolume(*body, inner, wall);
    // The right rim at (0.75, 0.95), the side the box is tipped to.
    box->unloadTransform = Point(*body, "Unload", {inner.x / 2 + wall, inner.y + wall, 0});
    Common(root, *box, inner.y);
    TipAnimation(root, *box, body->GetTransform(), -150.0f, 1.5f);
    Settle(*box);
}

namespace {

// Fixes the size and colour, since a template builder receives nothing but the root.
void BuildDefaultPlate(GameObject& root) {
    BuildPlate(root, Vector3(1.6f, 0.12f, 1.6f), engine::Color(0.96f, 0.96f, 0.93f, 1.0f));
}

}  // namespace

void RegisterTablewareTemplates() {
    // The drink's glass holds a little below its rim; the machine's glass is full there.
    engine::Assets::RegisterTemplate(kGlassPath, [](GameObject& root) { BuildGlassOf<Glass>(root, 1.0f); });
    // The share of 0.85 equals the liquid's fill limit, so this glass counts as full when the
    // liquid reaches that limit; change the two together.
    engine::Assets::RegisterTemplate(kDrinkMachineGlassPath,
                                     [](GameObject& root) { BuildGlassOf<DrinkMachineGlass>(root, 0.85f); });
    engine::Assets::RegisterTemplate(kPlatePath, BuildDefaultPlate);
}

}  // namespace kitchen::content
