#include "content/hopper.h"

#include <string>

#include <glm/geometric.hpp>

#include "content/kitchen_art.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/util/math.h"

namespace kitchen::content {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kWall = 0.06f;
constexpr float kColliderDepth = 0.4f;
// Fainter than the vessels, so the hopper does not hide what is behind it.
const engine::Color kLook(0.85f, 0.93f, 1.0f, 0.12f);

// One sloped wall from its edge on the rim (bottom) to its edge on the mouth
// (top), width across; inward is the side facing the vessel.
void Wall(GameObject& hopper, const std::string& name, const Vector3& bottom, const Vector3& top, float width,
          const Vector3& inward) {
    const Vector3 along = top - bottom;
    const float length = glm::length(along);
    GameObject* wall =
        AddShape(hopper, name, engine::MeshShapes::Box(Vector3(width, kWall, length)), kLook, (bottom + top) * 0.5f);
    wall->GetTransform()->SetLocalRotation(engine::math::LookRotation(along / length, inward));
    // The collider is thicker than the look, behind its inner face, so a
    // piece dropped from the board cannot pass through it in one step.
    auto* collider = wall->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(width, kColliderDepth, length));
    collider->SetCenter(Vector3(0.0f, -(kColliderDepth - kWall) * 0.5f, 0.0f));
}

}  // namespace

GameObject* BuildHopper(GameObject& root, const HopperSize& size) {
    GameObject* hopper = GameObject::Create("Hopper", root.GetTransform());
    const float rim = size.rim;
    const float inner = size.inner;
    const float top = rim + size.height;
    const float depth = size.front + size.back;
    const float middle = (size.back - size.front) * 0.5f;
    Wall(*hopper, "Right", {inner, rim, middle}, {size.halfWidth, top, middle}, depth, {-1.0f, 0.0f, 0.0f});
    Wall(*hopper, "Left", {-inner, rim, middle}, {-size.halfWidth, top, middle}, depth, {1.0f, 0.0f, 0.0f});
    Wall(*hopper, "Front", {0.0f, rim, -inner}, {0.0f, top, -size.front}, 2.0f * size.halfWidth, {0.0f, 0.0f, 1.0f});
    Wall(*hopper, "Back", {0.0f, rim, inner}, {0.0f, top, size.back}, 2.0f * size.halfWidth, {0.0f, 0.0f, -1.0f});
    hopper->SetActive(false);
    return hopper;
}

}  // namespace kitchen::content
