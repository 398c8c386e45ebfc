/*
 * Makes the kitchen's furniture, tools and room out of boxes, a prism and lathed vessels. The
 * builders hang coloured shapes on a root through AddShape, and RegisterKitchenArt ties each
 * builder to its asset path. PlaceArt goes the other way, loading a path and putting an instance
 * under a parent. CreateKitchenView uses it for the room and then adds the main camera and the
 * sun, so registration has to come before it.
 */
#include "content/kitchen_art.h"

#include <vector>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"

namespace kitchen::content {
namespace {

using engine::GameObject;
using engine::MeshShapes;
using engine::Vector2;
using engine::Vector3;
using namespace palette;

// The legs are 1.8 tall and centred at 0.9, so they stand on y = 0 and meet the underside of the
// top, which spans 1.8 to 2.0. Change one height and the others must follow.
void BuildTable(GameObject& root) {
    AddShape(root, "Top", MeshShapes::Box(Vector3(4.0f, 0.2f, 2.2f)), kWood, Vector3(0.0f, 1.9f, 0.0f));
    const float x = 1.85f, z = 0.95f;
    for (const Vector3& leg : {Vector3(-x, 0.9f, -z), Vector3(x, 0.9f, -z), Vector3(-x, 0.9f, z), Vector3(x, 0.9f, z)})
        AddShape(root, "Leg", MeshShapes::Box(Vector3(0.2f, 1.8f, 0.2f)), kCharcoal, leg);
}

// The seam box is 0.02 wider and deeper than the body, so it stands 0.01 proud on each side
// instead of sharing the body's faces. The handles' backs lie at z = -0.6, right on the front of
// the 1.2-deep body, one above the seam and one below.
void BuildFridge(GameObject& root) {
    AddShape(root, "Body", MeshShapes::Box(Vector3(1.4f, 3.2f, 1.2f)), kFridgeWhite, Vector3(0.0f, 1.6f, 0.0f));
    AddShape(root, "Seam", MeshShapes::Box(Vector3(1.42f, 0.06f, 1.22f)), kMint, Vector3(0.0f, 2.2f, 0.0f));
    AddShape(root, "Handle", MeshShapes::Box(Vector3(0.08f, 0.6f, 0.1f)), kSteel, Vector3(0.55f, 2.7f, -0.65f));
    AddShape(root, "Handle", MeshShapes::Box(Vector3(0.08f, 0.9f, 0.1f)), kSteel, Vector3(0.55f, 1.4f, -0.65f));
}

void BuildCuttingBoard(GameObject& root) {
    AddShape(root, "Board", MeshShapes::Box(Vector3(1.6f, 0.08f, 1.0f)), kLightWood, Vector3(0.0f, 0.04f, 0.0f));
}

void BuildKnife(GameObject& root) {
    // The outline is drawn in x and y; the 90-degree turn about x lays it flat, so its 0.22 of
    // height becomes width along z. The handle ends at x = 0.005, just past the blade's heel at 0,
    // which leaves no gap.
    const std::vector<Vector2> blade = {{0.0f, 0.0f}, {0.9f, 0.0f}, {0.9f, 0.22f}, {0.15f, 0.2f}};
    AddShape(root, "Blade", MeshShapes::Prism(blade, 0.02f), kSteel, Vector3(0.0f, 0.02f, 0.0f), Vector3(90.0f, 0.0f, 0.0f));
    AddShape(root, "Handle", MeshShapes::Box(Vector3(0.45f, 0.08f, 0.12f)), kCharcoal, Vector3(-0.22f, 0.04f, 0.1f));
}

void BuildBowl(GameObject& root) { AddShape(root, "Bowl", VesselMesh(0.45f, 0.35f, 0.04f, 24, "Bowl"), kMint, Vector3(0.0f)); }

void BuildPan(GameObject& root) {
    AddShape(root, "Pan", VesselMesh(0.5f, 0.15f, 0.03f, 24, "Pan"), kCharcoal, Vector3(0.0f));
    // Centred at 0.8 and 0.7 long, the handle starts at x = 0.45, inside the pan's radius of 0.5,
    // so it joins the wall.
    AddShape(root, "Handle", MeshShapes::Box(Vector3(0.7f, 0.06f, 0.1f)), kTomatoRed, Vector3(0.8f, 0.12f, 0.0f));
}

// A long room, as the level's row of counters runs far to the left of the
// customer's counter.
void BuildHub(GameObject& root) {
    // Sunk by half its thickness, so the surface walked on is at y = 0.
    AddShape(root, "Floor", MeshShapes::Box(Vector3(160.0f, 0.1f, 40.0f)), kFloor, Vector3(-40.0f, -0.05f, 0.0f));
    AddShape(root, "Wall", MeshShapes::Box(Vector3(160.0f, 12.0f, 0.2f)), kWall, Vector3(-40.0f, 6.0f, 7.0f));
}

}  // namespace

GameObject* AddShape(GameObject& parent, const std::string& name, engine::Mesh* mesh, const engine::Color& color,
                     const Vector3& position, const Vector3& eulerDegrees) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    // Callers give degrees, while the quaternion takes its Euler angles in radians.
    go->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(eulerDegrees)));
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* material = engine::Material::Create("Standard", name);
    material->SetColor(color);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

engine::Material* RoastingMaterial(const std::string& name, const engine::Color& color) {
    engine::Material* material = engine::Material::Create(engine::kRoastingShader, name);
    material->SetColor(color);
    material->SetFloat("_GrillPower", 0.0f);
    material->SetFloat("_OverfriedPower", 0.0f);
    return material;
}

engine::Mesh* VesselMesh(float radius, float height, float wall, int slices, const std::string& name) {
    // The outline starts and ends on the axis, which closes the vessel. For the bowl (0.45, 0.35,
    // 0.04) it goes out to 0.315 at the base, up to 0.45 at the rim, in to 0.41 and down to 0.275
    // at height 0.04. Keep wall below 0.7 of the radius and 0.6 of the height, or the inside
    // crosses the axis or folds over itself.
    const std::vector<Vector2> profile = {
        {0.0f, 0.0f},          {radius * 0.7f, 0.0f}, {radius, height * 0.6f},  {radius, height},
        {radius - wall, height}, {radius - wall, height * 0.6f}, {radius * 0.7f - wall, wall}, {0.0f, wall}};
    return MeshShapes::Lathe(profile, slices, name);
}

GameObject* PlaceArt(GameObject& parent, const std::string& path, const Vector3& position, float yawDegrees) {
    GameObject* go = engine::Instantiate(engine::Assets::Load<GameObject>(path), parent.GetTransform());
    if (!go) return nullptr;
    go->GetTransform()->SetLocalPosition(position);
    go->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(0.0f, yawDegrees, 0.0f))));
    return go;
}

GameObject* CreateKitchenView() {
    GameObject& root = *GameObject::Create("KitchenView");
    // The level's counters stand on the floor with their tops at y = 0.
    PlaceArt(root, kHubPath, Vector3(0.0f, -kCounterHeight, 0.0f));

    // Looking over the customer's counter, as the order is taken.
    GameObject* camera = GameObject::Create("Camera", root.GetTransform());
    // Pitched 30 degrees down from 6.5 up, the centre of the view meets the counter tops' level
    // about 11.3 ahead, near z = 2.3.
    camera->GetTransform()->SetLocalPosition(Vector3(6.0f, 6.5f, -9.0f));
    camera->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(30.0f, 0.0f, 0.0f))));
    auto* view = camera->AddComponent<engine::Camera>();
    view->isMainCamera = true;
    view->fieldOfView = 50.0f;
    view->clearFlags = engine::CameraClearFlags::SolidColor;
    // The same colour as the back wall, so whatever lies past the room's edges blends in with it.
    view->backgroundColor = kWall;

    // From above and in front, so the counters' fronts and the wall are lit.
    GameObject* sun = GameObject::Create("Sun", root.GetTransform());
    sun->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(50.0f, 20.0f, 0.0f))));
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 0.7f;
    // This is a global setting and not part of the root, so it stays as set when the root is
    // destroyed.
    engine::RenderSettings::ambientLight = engine::Color(0.4f, 0.4f, 0.42f, 1.0f);
    return &root;
}

void RegisterKitchenArt() {
    engine::Assets::RegisterTemplate(kTablePath, BuildTable);
    engine::Assets::RegisterTemplate(kFridgePath, BuildFridge);
    engine::Assets::RegisterTemplate(kCuttingBoardPath, BuildCuttingBoard);
    engine::Assets::RegisterTemplate(kKnifePath, BuildKnife);
    engine::Assets::RegisterTemplate(kBowlPath, BuildBowl);
    engine::Assets::RegisterTemplate(kPanPath, BuildPan);
    engine::Assets::RegisterTemplate(kHubPath, BuildHub);
}

}  // namespace kitchen::content
