#pragma once

#include <string>

#include "core/level/kinds/level_stage_type.h"
#include "core/level/level_stage.h"
#include "engine/core/game_object.h"

namespace kitchen {
struct CylinderMovement;
}

namespace kitchen::content {

// Stage width along the row; every station's stage here uses it.
inline constexpr float kStageWidth = 10.0f;

// The asset path of a stage kind's template.
std::string StagePath(LevelStageType type);

// A named point under parent at the local position, turned by the Euler angles.
engine::Transform* StagePoint(engine::GameObject& parent, const std::string& name, const engine::Vector3& local,
                              const engine::Vector3& eulerDegrees = engine::Vector3(0.0f));
// Gives a stage its width, table place and its two camera views: the view
// over the stage's middle while it plays and the view over its container,
// from which the previous stage is seen handing over.
void DressStage(LevelStage& stage);
// The cylinder a stage drags its tool over: its foot, radius and height,
// the aim segment from bottom to top (points under root, local positions),
// and the drag speeds every such stage uses.
void PlaceCylinder(engine::GameObject& root, CylinderMovement& movement, const engine::Vector3& foot, float radius,
                   float height, const engine::Vector3& aimBottom, const engine::Vector3& aimTop);

}  // namespace kitchen::content
