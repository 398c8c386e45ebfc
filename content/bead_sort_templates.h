#pragma once

#include <string>

#include "engine/util/math.h"
#include "stations/serving/kinds/bead_sort_containers_set_type.h"

namespace engine {
class GameObject;
}
namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The bead-sort station: one chocolate box per board kind (its containers
// with their triggers, spawners, respawn points and percent labels, the
// tray where the kind has one, the cap), the suction bottle over them, the
// beads the recipes name, and the stage's overlay with its colour buttons.
inline const std::string kBeadsFolder = "beads/";
inline const std::string kBeadSortButtonPath = "UI/BeadSortButton";
// Where every board stands on the stage's table.
inline const engine::Vector3 kBeadSortBoardPlace{5.0f, 0.0f, 1.0f};

// The board of the kind built alone (the stage builds one of each).
void BuildBeadSortBoard(engine::GameObject& root, BeadSortContainersSetType type);
void RegisterBeadSortTemplates();
// Adds the bead-sort stage's overlay to the game screen being built.
void AddBeadSortStageUI(GameScreen& screen);

}  // namespace kitchen::content
