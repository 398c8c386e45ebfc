#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace kitchen {

// A reward's 3D model shown over the interface: made from model under
// parent at its origin, every renderer in it on the "UI" layer. None
// without a model.
engine::GameObject* CreateRewardPreview(const engine::GameObject* model, engine::Transform* parent);

}  // namespace kitchen
