#pragma once

#include "engine/core/transform.h"
#include "foundation/singletons/scriptable_singleton.h"

namespace kitchen {

// The tournament. Declared for the application and the restaurant loop; its
// behaviour comes with the tournament, and until then these calls do nothing.
class TournamentManager : public ScriptableSingleton<TournamentManager> {
public:
    // Sets the tournament up once, when the main scene wakes.
    void Initialize();
    // Raises the player's rating while the tournament's time window is open.
    void TryIncreasePlayerRating(float levelResult);
    // Shows or hides the tournament scene behind a fade.
    void ShowScene(engine::Transform* parent);
    void HideScene();
};

}  // namespace kitchen
