/*
 * Turns lists of coloured pieces into drawn objects and makes the simple meshes those pieces use.
 * BuildPart places the root by its first piece, folds several pieces into one mesh with Merge and
 * ends in Draw, while AddPiece draws a single piece on a new child without merging. A part's
 * colour lives either in its material or on its vertices, decided once per part in BuildPart. The
 * shape functions at the end keep no state.
 */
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

// Adds both components without looking for existing ones, so it belongs on an object that has not
// been drawn yet.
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

namespace {

// The pieces as one mesh in the first piece's frame, each piece's colour on
// its vertices when they differ: a part is one object however many pieces
// it has, so a customer costs few objects to build.
engine::Mesh* Merge(const std::vector<Piece>& pieces, const std::string& name, bool coloured) {
    // The root carries the first piece's turn, so that turn is taken out of every piece here;
    // otherwise it would be applied twice. pieces must not be empty, which BuildPart checks before
    // calling.
    const engine::Quaternion toFirst = glm::inverse(engine::Quaternion(glm::radians(pieces[0].euler)));
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<engine::Color> colours;
    std::vector<int> triangles;
    for (const Piece& piece : pieces) {
        const engine::Quaternion rotation = toFirst * engine::Quaternion(glm::radians(piece.euler));
        // With an unturned first piece at y 2 and another piece at y 5, the offsets are 0 and 3.
        const Vector3 offset = toFirst * (piece.position - pieces[0].position);
        // Indices count on from the vertices gathered so far: after a first mesh of 20 vertices,
        // index 0 of the second becomes 20.
        const int base = static_cast<int>(vertices.size());
        const auto& v = piece.mesh->GetVertices();
        const auto& n = piece.mesh->GetNormals();
        const auto& t = piece.mesh->GetUV();
        for (size_t i = 0; i < v.size(); ++i) {
            vertices.push_back(offset + rotation * v[i]);
            // A mesh short of normals or UVs gets an upward normal and a zero UV, so these arrays
            // stay as long as the vertex array.
            normals.push_back(i < n.size() ? rotation * n[i] : Vector3(0.0f, 1.0f, 0.0f));
            uv.push_back(i < t.size() ? t[i] : Vector2(0.0f));
            colours.push_back(coloured ? piece.color : engine::Color::White);
        }
        for (int index : piece.mesh->GetTriangles()) triangles.push_back(base + index);
    }
    engine::Mesh* mesh = engine::Mesh::Create(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colours));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

void BuildPart(engine::GameObject& root, const std::vector<Piece>& pieces, const Vector3& position) {
    // An empty list leaves root where it was and undrawn.
    if (pieces.empty()) return;
    root.GetTransform()->SetLocalPosition(position + pieces[0].position);
    root.GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(pieces[0].euler)));
    bool oneColour = true;
    for (const Piece& piece : pieces) oneColour = oneColour && piece.color == pieces[0].color;
    // A part of one colour keeps it in its material, which a builder may swap
    // for the customer's skin; a part of several carries them on its vertices.
    Piece whole = pieces[0];
    whole.mesh = pieces.size() == 1 ? pieces[0].mesh : Merge(pieces, root.GetName(), !oneColour);
    // The vertices hold the colours now, so the material goes white rather than keep the first
    // piece's colour for the whole part.
    if (!oneColour) whole.color = engine::Color::White;
    Draw(root, whole);
}

engine::Mesh* Ball(const Vector3& radii) { return engine::MeshShapes::Ellipsoid(radii, 14, 9, "Ball"); }

// The profile runs from the bottom tip up to y 0 as (radius, height) pairs. For r 2 and length 10
// the heights are -10, -9.5, -8.4, -1, -0.2 and 0. They only rise in order while length is more
// than 1.3 times r.
engine::Mesh* HangingRod(float r, float length) {
    const float l = length;
    return engine::MeshShapes::Lathe(
        {{0, -l}, {r * 0.75f, -l + r * 0.25f}, {r, -l + r * 0.8f}, {r, -r * 0.5f}, {r * 0.7f, -r * 0.1f}, {0, 0}}, 10,
        "Rod");
}

// The second ring's radius lies halfway between the plain and the flared one, which smooths the
// skirt. For r 4, h 10 and flare 1.5 the radii from bottom to top are 6, 5.1, 4.08, 3.68 and 2.2.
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

// Each edge is a parabola over u from -1 to 1: the corners stay at height 0 and the middle sits at
// -smile, before half the thickness is added or taken away. A smile of 1 therefore drops the
// middle by 1, and 0 gives a straight strip.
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
