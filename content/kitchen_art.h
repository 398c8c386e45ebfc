#pragma once

#include <string>
#include <vector>

#include "engine/util/math.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace kitchen::content {

// The kitchen's colours, shared so every station matches the room.
namespace palette {
inline constexpr engine::Color kWood{0.78f, 0.55f, 0.33f, 1.0f};
inline constexpr engine::Color kLightWood{0.93f, 0.78f, 0.55f, 1.0f};
inline constexpr engine::Color kSteel{0.82f, 0.85f, 0.9f, 1.0f};
inline constexpr engine::Color kFridgeWhite{0.93f, 0.96f, 1.0f, 1.0f};
inline constexpr engine::Color kMint{0.55f, 0.85f, 0.75f, 1.0f};
inline constexpr engine::Color kTomatoRed{0.9f, 0.3f, 0.25f, 1.0f};
inline constexpr engine::Color kCharcoal{0.25f, 0.25f, 0.3f, 1.0f};
inline constexpr engine::Color kFloor{0.95f, 0.85f, 0.7f, 1.0f};
inline constexpr engine::Color kWall{0.62f, 0.85f, 0.95f, 1.0f};
}  // namespace palette

// A child of parent drawing mesh in one colour (its own material), placed
// at position and turned by eulerDegrees: the piece every bit of art is
// made of.
engine::GameObject* AddShape(engine::GameObject& parent, const std::string& name, engine::Mesh* mesh,
                             const engine::Color& color, const engine::Vector3& position,
                             const engine::Vector3& eulerDegrees = engine::Vector3(0.0f));
// A material of the roasting shader in the colour, raw and not over-fried,
// so a grill or an oven browns what it draws.
engine::Material* RoastingMaterial(const std::string& name, const engine::Color& color);
// A bowl's wall turned about y, open at the top: outside up to the rim,
// inside back down to a floor of thickness wall.
engine::Mesh* VesselMesh(float radius, float height, float wall, int slices, const std::string& name);
// An instance of the art at path under parent, at position turned by yaw.
engine::GameObject* PlaceArt(engine::GameObject& parent, const std::string& path, const engine::Vector3& position,
                             float yawDegrees = 0.0f);

// The kitchen's furniture and tools made in code: plain shapes in cheerful
// colours, each piece a renderer on its own child so stations can move or
// hide parts. Each stands on its base at its pivot (y up, the front towards
// -z, where the player's camera looks from).
inline const std::string kTablePath = "Art/Table";
inline const std::string kFridgePath = "Art/Fridge";
inline const std::string kCuttingBoardPath = "Art/CuttingBoard";
inline const std::string kKnifePath = "Art/Knife";
inline const std::string kBowlPath = "Art/Bowl";
inline const std::string kPanPath = "Art/Pan";
// The restaurant room: floor and back wall.
inline const std::string kHubPath = "Art/Hub";
void RegisterKitchenArt();

// The level's counters are this tall; their tops (where stations put their
// things) are at the level's y = 0.
inline constexpr float kCounterHeight = 0.9f;

// Makes the room around the level's row of counters (its floor
// kCounterHeight below the counter tops), the main camera looking over the
// customer's counter and the sun, in the current scene. Needs the art
// registered.
engine::GameObject* CreateKitchenView();

}  // namespace kitchen::content
