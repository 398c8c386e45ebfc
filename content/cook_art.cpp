/*
 * Builds the cook, its head and skin parts, and the places it stands in, from coloured shapes.
 * RegisterCookArt first registers the materials and the part templates, then the head, the cook,
 * the controller and the wardrobe. The cook itself is a set of empty parents for skin parts plus
 * bare hands, a neck and a slot for the head, while the controller and the wardrobe hold poses,
 * camera spots and move settings. The front of the figure is toward -z, the side the cameras are
 * on.
 */
#include <memory>
#include <string>
#include <vector>

#include "content/customer_art.h"
#include "content/customer_parts.h"
#include "content/customer_shapes.h"
#include "engine/core/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "foundation/tweens/mtween_scale.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/tweens/mtween_material_color.h"
#include "world/customers/cook_controller.h"
#include "world/customers/wardrobe_controller.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using shapes::Piece;
using namespace anchors;

const Color kCookSkin(0.95f, 0.78f, 0.62f);

GameObject* Child(GameObject& parent, const std::string& name, const Vector3& position = Vector3(0.0f),
                  float yaw = 0.0f) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    go->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(0.0f, yaw, 0.0f))));
    return go;
}

// Sets the rotation a second time, since Child knows yaw alone; pitch and yaw are in degrees, and
// a positive pitch looks down.
engine::Transform* Spot(GameObject& parent, const std::string& name, const Vector3& position, float yaw = 0.0f,
                        float pitch = 0.0f) {
    GameObject* go = Child(parent, name, position);
    go->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(pitch, yaw, 0.0f))));
    return go->GetTransform();
}

// The materials the cook skins name: "materials/cook/<name>".
void RegisterCookMaterials() {
    const struct {
        const char* name;
        Color color;
    } materials[] = {{"jacket_white", {0.97f, 0.97f, 0.97f}}, {"trousers_check", {0.3f, 0.3f, 0.35f}},
                     {"apron_striped", {0.3f, 0.55f, 0.9f}},  {"shirt_blue", {0.45f, 0.65f, 0.95f}},
                     {"trousers_dark", {0.15f, 0.15f, 0.2f}}, {"mitt_red", {0.9f, 0.15f, 0.15f}},
                     {"toque_white", {1.0f, 1.0f, 1.0f}},     {"pumpkin", {1.0f, 0.5f, 0.05f}}};
    for (const auto& m : materials) {
        const std::string path = std::string("materials/cook/") + m.name;
        // A second registration keeps the material that is there, so pointers to it held by
        // renderers stay good.
        if (engine::Assets::Load(path)) continue;
        auto material = std::make_unique<engine::Material>("Standard");
        material->SetName(path);
        material->SetColor(m.color);
        engine::Assets::RegisterAsset(path, std::move(material));
    }
}

// The pieces are moved into the builder, which keeps them for as long as the template exists and
// builds a fresh part from them each time it runs.
void Part(const std::string& path, std::vector<Piece> pieces) {
    engine::Assets::RegisterTemplate(path, [pieces = std::move(pieces)](GameObject& root) {
        shapes::BuildPart(root, pieces, Vector3(0.0f));
    });
}

// The cook skins' parts, in the cook's frame as the customers' are; the
// first piece takes the skin's material.
void RegisterCookParts() {
    const Color white(0.97f, 0.97f, 0.97f), dark(0.2f, 0.15f, 0.12f), ink(0.12f, 0.1f, 0.1f);
    // The torso runs from 1.5 above the shoulders to 0.5 below the hips. The jacket, h + 2 high
    // and centred 1 below mid, keeps its upper edge at top and reaches 2 below bottom.
    const float top = kShoulderY + 1.5f, bottom = kHip - 0.5f, h = top - bottom, mid = (top + bottom) * 0.5f;
    Part("cook/body/jacket", {{shapes::Barrel(7.0f, h + 2.0f, 1.0f), white, {0, mid - 1.0f, 0}},
                              {shapes::Ball({0.6f, 0.6f, 0.4f}), ink, {-1.8f, mid + 4.0f, -7.0f}},
                              {shapes::Ball({0.6f, 0.6f, 0.4f}), ink, {-1.8f, mid, -7.0f}},
                              {shapes::Ball({0.6f, 0.6f, 0.4f}), ink, {-1.8f, mid - 4.0f, -7.0f}}});
    // The apron comes first because the first piece gets the skin's material; the shirt under it
    // keeps its own blue.
    Part("cook/body/apron", {{shapes::Block({11.0f, h + 3.0f, 0.6f}), white, {0, mid - 2.0f, -7.0f}},
                             {shapes::Barrel(6.8f, h + 2.0f, 1.0f), Color(0.45f, 0.65f, 0.95f), {0, mid - 1.0f, 0}}});
    // Hangs from the part's origin, so the parent at the shoulder places it and one shape serves
    // both sides.
    for (const char* side : {"forearm_left", "forearm_right"})
        Part(std::string("cook/body/") + side, {{shapes::HangingRod(2.0f, kShoulderY - kHandY - 1.0f), white, {}}});
    Part("cook/body/trousers", {{shapes::HangingRod(2.4f, kHip - 1.0f), dark, {-2.7f, kHip, 0}},
                                {shapes::HangingRod(2.4f, kHip - 1.0f), dark, {2.7f, kHip, 0}},
                                {shapes::Block({3.3f, 1.6f, 5.2f}), ink, {-2.7f, 0.8f, -0.8f}},
                                {shapes::Block({3.3f, 1.6f, 5.2f}), ink, {2.7f, 0.8f, -0.8f}}});
    // Its radii of 2.6 to 2.8 enclose the bare hand's 1.9, which therefore need not be hidden.
    for (const char* side : {"mitt_left", "mitt_right"})
        Part(std::string("cook/extra/") + side, {{shapes::Ball({2.6f, 2.8f, 2.6f}), Color(0.9f, 0.15f, 0.15f), {}}});
    // In the head's frame: the toque stands on the hair line.
    Part("cook/head/toque", {{shapes::Disc(5.4f, 5.0f), white, {0, 10.0f, 0}},
                             {shapes::Ball({7.0f, 4.0f, 7.0f}), white, {0, 16.0f, 0}}});
    // Large enough to enclose the face, whose radii are 5.6, 6.0 and 5.6, with its carved features
    // moved out to z = -7.
    Part("cook/head/pumpkin", {{shapes::Ball({7.5f, 6.5f, 7.2f}), Color(1.0f, 0.5f, 0.05f), {0, kFaceY, 0}},
                               {shapes::Disc(0.9f, 2.6f), Color(0.3f, 0.5f, 0.15f), {0, kFaceY + 6.0f, 0}},
                               {shapes::Block({1.6f, 1.6f, 0.6f}), ink, {-2.4f, kFaceY + 1.2f, -7.0f}},
                               {shapes::Block({1.6f, 1.6f, 0.6f}), ink, {2.4f, kFaceY + 1.2f, -7.0f}},
                               {shapes::Arc(5.0f, 0.9f, 0.8f), ink, {0, kFaceY - 2.2f, -7.0f}}});
    // The cook's face, in the face's frame.
    Part("cook/face/eyebrows", {{shapes::Block({1.9f, 0.5f, 0.4f}), dark, {-1.9f, 2.3f, 0}},
                                {shapes::Block({1.9f, 0.5f, 0.4f}), dark, {1.9f, 2.3f, 0}}});
    Part("cook/face/eyes", {{shapes::Ball({0.8f, 1.1f, 0.4f}), ink, {-1.9f, 0.6f, 0}},
                            {shapes::Ball({0.8f, 1.1f, 0.4f}), ink, {1.9f, 0.6f, 0}}});
    Part("cook/face/smile", {{shapes::Arc(3.2f, 0.55f, 0.8f), Color(0.65f, 0.15f, 0.15f), {0, -2.4f, 0}}});
}

// Parts holds the fixed shapes and Emotions is a separate root for the expression, so a change of
// face can leave the head alone.
void BuildCookHead(GameObject& root) {
    auto* head = root.AddComponent<CustomerHead>();
    GameObject* parts = Child(root, "Parts");
    head->partsRoot = parts->GetTransform();
    head->emotionsRoot = Child(root, "Emotions", Vector3(0.0f, kFaceY, kFaceZ))->GetTransform();
    shapes::AddPiece(*parts, "Face", {shapes::Ball({5.6f, 6.0f, 5.6f}), kCookSkin, {0, kFaceY, 0}});
    shapes::AddPiece(*parts, "Nose", {shapes::Ball({1.0f, 0.9f, 1.0f}), kCookSkin, {0, kFaceY - 0.8f, kFaceZ - 0.5f}});
    for (float x : {-5.5f, 5.5f})
        shapes::AddPiece(*parts, "Ear", {shapes::Ball({0.8f, 1.4f, 1.0f}), kCookSkin, {x, kFaceY, 0.2f}});
    shapes::AddPiece(*parts, "Hair", {shapes::Ball({5.9f, 3.4f, 6.0f}), Color(0.35f, 0.2f, 0.1f), {0, 9.5f, 0.6f}});
}

// Figure sits between the root and the body, so the hop can scale the cook while the root's own
// transform stays free for placing it.
void BuildCook(GameObject& root) {
    GameObject* figure = Child(root, "Figure");
    auto* cook = root.AddComponent<Cook>();
    cook->bodyPartsParent = figure->GetTransform();
    cook->legsPartsParent = Child(*figure, "Legs", Vector3(0.0f, kHip, 0.0f))->GetTransform();
    cook->leftForearmPartsParent = Child(*figure, "LeftForearm", Vector3(kShoulderX, kShoulderY, 0.0f))->GetTransform();
    cook->rightForearmPartsParent = Child(*figure, "RightForearm", Vector3(-kShoulderX, kShoulderY, 0.0f))->GetTransform();
    // The hands are 0.4 further out than the shoulders and a little forward; the same objects
    // carry the bare hand and serve as the parents for hand parts, so both stay together.
    GameObject* left = Child(*figure, "LeftHand", Vector3(kShoulderX + 0.4f, kHandY, -0.5f));
    GameObject* right = Child(*figure, "RightHand", Vector3(-kShoulderX - 0.4f, kHandY, -0.5f));
    cook->leftHandPartsParent = left->GetTransform();
    cook->rightHandPartsParent = right->GetTransform();
    for (GameObject* hand : {left, right})
        shapes::AddPiece(*hand, "Hand", {shapes::Ball({1.9f, 1.9f, 1.9f}), kCookSkin, {}});
    shapes::AddPiece(*figure, "Neck", {shapes::Disc(2.3f, 3.0f), kCookSkin, {0, kNeck - 2.0f, 0}});
    cook->headParent = Child(*figure, "Head", Vector3(0.0f, kNeck, 0.0f))->GetTransform();
    // The head, and the emotion template from the customers' art, must be registered by the time
    // this builder runs, or there is nothing to load.
    cook->headTemplate = engine::Assets::Load<CustomerHead>("Cook/Head");
    cook->emotionTemplate = engine::Assets::Load<CustomerEmotion>(kCustomerEmotionPath);
    cook->idleEmotionData = {CustomerEmotionType::Default, nullptr};
    // A little hop when a skin is tried on or bought.
    const engine::AnimationCurve hop({{0.0f, 0.0f}, {0.4f, 1.0f}, {1.0f, 0.0f}});
    // slot points at the Cook field to fill, so one pass builds the small squash for trying a skin
    // on and the next the even swell for a purchase.
    for (auto* slot : {&cook->switchItemAnimation, &cook->purchaseAnimation}) {
        GameObject* go = Child(root, slot == &cook->switchItemAnimation ? "SwitchItem" : "Purchase");
        auto* animation = go->AddComponent<MTweens::MTweenAnimation>();
        auto* scale = go->AddComponent<MTweens::MTweenScale>();
        scale->target = figure->GetTransform();
        scale->startScale = Vector3(1.0f);
        // The curve goes from 0 to 1 at 0.4 of the way and back to 0, so this scale is a peak
        // reached after 0.35 x 0.4 = 0.14 seconds, and the cook ends at its normal size.
        scale->endScale = slot == &cook->switchItemAnimation ? Vector3(1.06f, 0.94f, 1.06f) : Vector3(1.12f);
        scale->duration = 0.35f;
        scale->easingMethod = MTweens::EasingMethod::Curve;
        scale->currentCurve = hop;
        animation->tweensInfos.push_back({0.0f, scale});
        animation->RecalculateDuration();
        *slot = animation;
    }
    GameObject* burst = Child(root, "PurchaseEffect", Vector3(0.0f, 30.0f, -4.0f));
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    particles->main.loop = false;
    particles->main.duration = 0.5f;
    particles->main.playOnAwake = false;
    particles->main.startLifetime = engine::ParticleRange(0.5f, 0.9f);
    particles->main.startSpeed = engine::ParticleRange(8.0f, 14.0f);
    particles->main.startColor = Color(1.0f, 0.85f, 0.3f);
    // No steady flow: the 20 particles leave in one burst at the start of a play, and with looping
    // off it is not repeated.
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts.push_back({0.0f, 20});
    burst->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(shapes::Colored("Purchase", Color::White));
    cook->purchaseEffect = particles;
}

void BuildCookController(GameObject& root) {
    auto* controller = root.AddComponent<CookController>();
    controller->cookAsset = engine::Assets::Load<Cook>(kCookTemplatePath);
    controller->cookParent = Child(root, "Cook")->GetTransform();
    // Beside the counter, turned half to the guest; off stage during a level.
    controller->defaultCookTransform = Spot(root, "CookSpot", Vector3(-18.0f, 0.0f, -22.0f), 25.0f);
    controller->startCookTransform = Spot(root, "CookHidden", Vector3(-45.0f, 0.0f, -16.0f), 90.0f);
    controller->startLevelCookTransform = Spot(root, "CookStart", Vector3(-24.0f, 0.0f, -26.0f), 70.0f);
    // The cook's moves are given as durations, while the camera's further down are given as
    // speeds.
    controller->translateToDefaultTransformAnimation.duration = 0.5f;
    controller->startLevelCookAnimation.duration = 0.6f;
    controller->translateToDefaultTransformAnimation.curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Taken from the setting just above, so it has to come second.
    controller->startLevelCookAnimation.curve = controller->translateToDefaultTransformAnimation.curve;
    controller->cameraTransform = Spot(root, "CounterCamera", Vector3(-4.0f, 40.0f, -130.0f), 0.0f, 6.0f);
    controller->cameraTranslateSettings.velocity = 120.0f;
    controller->cameraTranslateSettings.angularVelocity = 180.0f;
    // On the same x as CookStart, -24, and 44 in front of it, so the cook is in the middle of the
    // picture; a drop of 44 x 0.213 = 9.4 centres the view about 30.6 up.
    controller->startLevelCameraTransform = Spot(root, "StartLevelCamera", Vector3(-24.0f, 40.0f, -70.0f), 0.0f, 12.0f);
}

// The wardrobe stands left of the counter: the cook faces the camera there,
// a dark plane behind it (in front of it while a priced skin is asked about).
void BuildWardrobe(GameObject& root) {
    auto* wardrobe = root.AddComponent<WardrobeController>();
    // The cook's place, the camera and the fade plane stand under Spot, so moving the wardrobe
    // means changing this one position.
    GameObject* spot = Child(root, "Spot", Vector3(-60.0f, 0.0f, -40.0f));
    wardrobe->wardrobeCookTransform = Spot(*spot, "CookSpot", Vector3(0.0f));
    wardrobe->wardrobeCookAnimation.duration = 0.6f;
    wardrobe->wardrobeCookAnimation.curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Looking down on it, so the cook stands above the popup's panel.
    wardrobe->cameraTransform = Spot(*spot, "Camera", Vector3(0.0f, 52.0f, -125.0f), 0.0f, 20.0f);
    wardrobe->cameraTranslateSettings.velocity = 150.0f;
    wardrobe->cameraTranslateSettings.angularVelocity = 180.0f;
    GameObject* plane = Child(*spot, "Fade", Vector3(0.0f, 25.0f, 12.0f));
    plane->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::MeshShapes::Box(Vector3(160.0f, 110.0f, 0.2f), "wardrobe_fade"));
    // One material for the renderer and the tween, so the tween's colour shows on the plane.
    auto* material = engine::Material::Create("Standard", "wardrobe_fade");
    // Alpha 0 leaves the plane invisible until the fade plays; endColor repeats the same red,
    // green and blue, so opacity is all that changes.
    const Color dark(0.1f, 0.08f, 0.15f, 0.0f);
    material->SetColor(dark);
    plane->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    auto* fade = plane->AddComponent<MTweens::MTweenMaterialColor>();
    fade->material = material;
    fade->propertyName = "_Color";
    fade->startColor = dark;
    fade->endColor = Color(dark.r, dark.g, dark.b, 0.85f);
    fade->duration = 0.35f;
    auto* animation = plane->AddComponent<MTweens::MTweenAnimation>();
    animation->tweensInfos.push_back({0.0f, fade});
    animation->RecalculateDuration();
    wardrobe->fadeObject = plane;
    wardrobe->fadeAnimation = animation;
    // Matches the z at which the plane is built, 12 behind the cook; -12 is on the camera's side,
    // where the plane darkens the cook as well.
    wardrobe->defaultFadePositionByZ = 12.0f;
    wardrobe->questionFadePositionByZ = -12.0f;
}

}  // namespace

// Templates load others by path, so keep each one after what it loads: the cook needs the head,
// and the controller needs the cook.
void RegisterCookArt() {
    RegisterCookMaterials();
    RegisterCookParts();
    engine::Assets::RegisterTemplate("Cook/Head", BuildCookHead);
    engine::Assets::RegisterTemplate(kCookTemplatePath, BuildCook);
    engine::Assets::RegisterTemplate(kCookControllerPath, BuildCookController);
    engine::Assets::RegisterTemplate(kWardrobePath, BuildWardrobe);
}

}  // namespace kitchen::content
