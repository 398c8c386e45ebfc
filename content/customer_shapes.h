#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/util/math.h"

namespace kitchen::content::shapes {

// One drawn piece of a part: a mesh in a colour at a place of the part.
struct Piece {
    engine::Mesh* mesh = nullptr;
    engine::Color color;
    engine::Vector3 position{0.0f};
    engine::Vector3 euler{0.0f};
};

// Makes the part on root: the first piece is drawn by root itself (so a
// builder can put another material on it), the others by children; root
// stands at position.
void BuildPart(engine::GameObject& root, const std::vector<Piece>& pieces, const engine::Vector3& position);
// A drawn child of parent.
engine::GameObject* AddPiece(engine::GameObject& parent, const std::string& name, const Piece& piece);
engine::Material* Colored(const std::string& name, const engine::Color& color);

engine::Mesh* Ball(const engine::Vector3& radii);
// A rod hanging from y 0 down to -length.
engine::Mesh* HangingRod(float radius, float length);
// A round body from y -height/2 to height/2, widest near the middle, its
// bottom radius scaled by flare (above 1 widens like a skirt).
engine::Mesh* Barrel(float radius, float height, float flare);
// A cylinder from y 0 to height.
engine::Mesh* Disc(float radius, float height);
engine::Mesh* Cone(float radius, float height);
engine::Mesh* Block(const engine::Vector3& size);
// A flat outline pushed out along z.
engine::Mesh* Plate(const std::vector<engine::Vector2>& outline, float depth);
// An arc of a mouth: a bent strip, curving up (smile > 0) or down.
engine::Mesh* Arc(float width, float thickness, float smile);

}  // namespace kitchen::content::shapes
