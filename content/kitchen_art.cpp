#include "content/kitchen_art.h"

#include <vector>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"

namespace kitchen::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::MeshShapes;
using engine::Vector2;
using engine::Vector3;

const Color kWood(0.78f, 0.55f, 0.33f);
const Color kLightWood(0.93f, 0.78f, 0.55f);
const Color kSteel(0.82f, 0.85f, 0.9f);
const Color kFridgeWhite(0.93f, 0.96f, 1.0f);
const Color kMint(0.55f, 0.85f, 0.75f);
const Color kTomatoRed(0.9f, 0.3f, 0.25f);
const Color kCharcoal(0.25f, 0.25f, 0.3f);
const Color kFloor(0.95f, 0.85f, 0.7f);
const Color kWall(0.62f, 0.85f, 0.95f);

// A child of parent drawing mesh in colour, placed at position.
GameObject* Part(GameObject& parent, const std::string& name, Mesh* mesh, const Color& color,
                 const Vector3& position, const Vector3& eulerDegrees = Vector3(0.0f)) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    go->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(eulerDegrees)));
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* material = engine::Material::Create("Standard", name);
    material->SetColor(color);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// A bowl's wall turned about y: outside up to the rim, inside back down.
Mesh* Vessel(float radius, float height, float wall, int slices, const std::string& name) {
    const std::vector<Vector2> profile = {
        {0.0f, 0.0f},          {radius * 0.7f, 0.0f}, {radius, height * 0.6f},  {radius, height},
        {radius - wall, height}, {radius - wall, height * 0.6f}, {radius * 0.7f - wall, wall}, {0.0f, wall}};
    return MeshShapes::Lathe(profile, slices, name);
}

void BuildTable(GameObject& root) {
    Part(root, "Top", MeshShapes::Box(Vector3(4.0f, 0.2f, 2.2f)), kWood, Vector3(0.0f, 1.9f, 0.0f));
    const float x = 1.85f, z = 0.95f;
    for (const Vector3& leg : {Vector3(-x, 0.9f, -z), Vector3(x, 0.9f, -z), Vector3(-x, 0.9f, z), Vector3(x, 0.9f, z)})
        Part(root, "Leg", MeshShapes::Box(Vector3(0.2f, 1.8f, 0.2f)), kCharcoal, leg);
}

void BuildFridge(GameObject& root) {
    Part(root, "Body", MeshShapes::Box(Vector3(1.4f, 3.2f, 1.2f)), kFridgeWhite, Vector3(0.0f, 1.6f, 0.0f));
    Part(root, "Seam", MeshShapes::Box(Vector3(1.42f, 0.06f, 1.22f)), kMint, Vector3(0.0f, 2.2f, 0.0f));
    Part(root, "Handle", MeshShapes::Box(Vector3(0.08f, 0.6f, 0.1f)), kSteel, Vector3(0.55f, 2.7f, -0.65f));
    Part(root, "Handle", MeshShapes::Box(Vector3(0.08f, 0.9f, 0.1f)), kSteel, Vector3(0.55f, 1.4f, -0.65f));
}

void BuildCuttingBoard(GameObject& root) {
    Part(root, "Board", MeshShapes::Box(Vector3(1.6f, 0.08f, 1.0f)), kLightWood, Vector3(0.0f, 0.04f, 0.0f));
}

void BuildKnife(GameObject& root) {
    const std::vector<Vector2> blade = {{0.0f, 0.0f}, {0.9f, 0.0f}, {0.9f, 0.22f}, {0.15f, 0.2f}};
    Part(root, "Blade", MeshShapes::Prism(blade, 0.02f), kSteel, Vector3(0.0f, 0.02f, 0.0f), Vector3(90.0f, 0.0f, 0.0f));
    Part(root, "Handle", MeshShapes::Box(Vector3(0.45f, 0.08f, 0.12f)), kCharcoal, Vector3(-0.22f, 0.04f, 0.1f));
}

void BuildBowl(GameObject& root) { Part(root, "Bowl", Vessel(0.45f, 0.35f, 0.04f, 24, "Bowl"), kMint, Vector3(0.0f)); }

void BuildPan(GameObject& root) {
    Part(root, "Pan", Vessel(0.5f, 0.15f, 0.03f, 24, "Pan"), kCharcoal, Vector3(0.0f));
    Part(root, "Handle", MeshShapes::Box(Vector3(0.7f, 0.06f, 0.1f)), kTomatoRed, Vector3(0.8f, 0.12f, 0.0f));
}

void BuildHub(GameObject& root) {
    Part(root, "Floor", MeshShapes::Box(Vector3(16.0f, 0.1f, 12.0f)), kFloor, Vector3(0.0f, -0.05f, 2.0f));
    Part(root, "Wall", MeshShapes::Box(Vector3(16.0f, 8.0f, 0.2f)), kWall, Vector3(0.0f, 4.0f, 4.0f));
}

GameObject* Place(GameObject& parent, const std::string& path, const Vector3& position, float yawDegrees = 0.0f) {
    GameObject* go = engine::Instantiate(engine::Assets::Load<GameObject>(path), parent.GetTransform());
    if (!go) return nullptr;
    go->GetTransform()->SetLocalPosition(position);
    go->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(0.0f, yawDegrees, 0.0f))));
    return go;
}

}  // namespace

GameObject* CreateKitchenView() {
    GameObject& root = *GameObject::Create("KitchenView");
    Place(root, kHubPath, Vector3(0.0f));
    Place(root, kTablePath, Vector3(0.0f));
    Place(root, kFridgePath, Vector3(-3.0f, 0.0f, 2.0f));
    constexpr float top = 2.0f;
    Place(root, kCuttingBoardPath, Vector3(0.3f, top, -0.1f));
    Place(root, kKnifePath, Vector3(0.4f, top + 0.08f, -0.35f), 15.0f);
    Place(root, kBowlPath, Vector3(-1.3f, top, 0.3f));
    Place(root, kPanPath, Vector3(1.5f, top, 0.5f));

    GameObject* camera = GameObject::Create("Camera", root.GetTransform());
    camera->GetTransform()->SetLocalPosition(Vector3(0.0f, 9.0f, -8.0f));
    camera->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(40.0f, 0.0f, 0.0f))));
    auto* view = camera->AddComponent<engine::Camera>();
    view->isMainCamera = true;
    view->fieldOfView = 50.0f;
    view->clearFlags = engine::CameraClearFlags::SolidColor;
    view->backgroundColor = kWall;

    GameObject* sun = GameObject::Create("Sun", root.GetTransform());
    sun->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(55.0f, -30.0f, 0.0f))));
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 0.9f;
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
