#pragma once

#include <string>

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The shop's knives ("knives/knife_<name>") and the four bonus knives, each
// with its chop and lift animations, blade trigger and scraping colliders;
// the hands that hold them ("hands/hand_chef", "hands/hand_glove").
inline const std::string kKnifeChefPath = "knives/knife_chef";
inline const std::string kHandChefPath = "hands/hand_chef";
inline const std::string kHandGlovePath = "hands/hand_glove";
inline const std::string kUnloadTrailPath = "Effects/UnloadTrail";

// The knives, the hands, the trail of pieces leaving the board, and the
// cutting-board stage: the board with its anchors and unload settings, the
// spawner's volume, the knife's poses, the carry's waypoints and the bonus
// knife offer beside the board.
void RegisterCuttingStageTemplates();
// Adds the cutting stage's overlay to the game screen being built.
void AddCuttingStageUI(GameScreen& screen);

}  // namespace kitchen::content
