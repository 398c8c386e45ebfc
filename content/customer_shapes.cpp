#include "content/customer_shapes.h"

#include <cmath>

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace kitchen::content::shapes {

using engine::Vector2;
using engine::Vector3;

engine::Material* Colored(const std::string& name, const engine::Color& color) {
    engine::Material* material = engine::Material::Create("Standard", name);
    material->SetColor(color);
    return material;
}

namespace {

void Draw(engine::GameObject& go, const Piece& piece) {
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(piece.mesh);
    go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Colored(go.GetName(), piece.color));
}

}  // namespace

engine::GameObject* AddPiece(engine::GameObject& parent, const std::string& name, const Piece& piece) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(piece.position);
    go->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(piece.euler)));
    Draw(*go, piece);
    return go;
}

void BuildPart(engine::GameObject& root, const std::vector<Piece>& pieces, const Vector3& position) {
    if (pieces.empty()) return;
    root.GetTransform()->SetLocalPosition(position + pieces[0].position);
    root.GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(pieces[0].euler)));
    Draw(root, pieces[0]);
    for (size_t i = 1; i < pieces.size(); ++i) {
        Piece relative = pieces[i];
        relative.position -= pieces[0].position;
        AddPiece(root, root.GetName() + "_" + std::to_string(i), relative);
    }
}

engine::Mesh* Ball(const Vector3& radii) { return engine::MeshShapes::Ellipsoid(radii, 14, 9, "Ball"); }

engine::Mesh* HangingRod(float r, float length) {
    const float l = length;
    return engine::MeshShapes::Lathe(
        {{0, -l}, {r * 0.75f, -l + r * 0.25f}, {r, -l + r * 0.8f}, {r, -r * 0.5f}, {r * 0.7f, -r * 0.1f}, {0, 0}}, 10,
        "Rod");
}

engine::Mesh* Barrel(float r, float h, float flare) {
    const float y = h * 0.5f;
    return engine::MeshShapes::Lathe({{0, -y},
                                      {r * flare, -y},
                                      {r * (0.5f + 0.5f * flare) * 1.02f, -y * 0.4f},
                                      {r * 1.02f, y * 0.2f},
                                      {r * 0.92f, y * 0.8f},
                                      {r * 0.55f, y},
                                      {0, y}},
                                     16, "Barrel");
}

engine::Mesh* Disc(float r, float h) {
    return engine::MeshShapes::Lathe({{0, 0}, {r, 0}, {r, h}, {0, h}}, 18, "Disc");
}

engine::Mesh* Cone(float r, float h) { return engine::MeshShapes::Lathe({{0, 0}, {r, 0}, {0, h}}, 14, "Cone"); }

engine::Mesh* Block(const Vector3& size) { return engine::MeshShapes::Box(size, "Block"); }

engine::Mesh* Plate(const std::vector<Vector2>& outline, float depth) {
    return engine::MeshShapes::Prism(outline, depth, "Plate");
}

engine::Mesh* Arc(float width, float thickness, float smile) {
    // Upper edge left to right, lower edge back (clockwise), then reversed.
    constexpr int kSteps = 8;
    std::vector<Vector2> outline;
    for (int i = 0; i <= kSteps; ++i) {
        const float u = static_cast<float>(i) / kSteps * 2.0f - 1.0f;
        outline.emplace_back(u * width * 0.5f, smile * (u * u - 1.0f) + thickness * 0.5f);
    }
    for (int i = kSteps; i >= 0; --i) {
        const float u = static_cast<float>(i) / kSteps * 2.0f - 1.0f;
        outline.emplace_back(u * width * 0.5f, smile * (u * u - 1.0f) - thickness * 0.5f);
    }
    std::vector<Vector2> ccw(outline.rbegin(), outline.rend());
    return engine::MeshShapes::Prism(ccw, 0.4f, "Arc");
}

}  // namespace kitchen::content::shapes
