#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace kitchen::content {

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

// Makes the room with the table, fridge, board, knife and vessels laid out,
// a camera above the table and the sun, in the current scene: what the
// window shows until the restaurant loop takes over. Needs the art
// registered.
engine::GameObject* CreateKitchenView();

}  // namespace kitchen::content
