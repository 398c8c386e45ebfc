#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/math.h"

namespace engine {
class Button;
class RectTransform;
}

namespace kitchen {

class UIAnimatedButtonWrapper;

// One finger of the autoplayer. The routines play a gesture over frames the
// way a player's finger would: each change is injected into the input layer
// and seen at the next frame start, one change per frame. The finger is
// owned by the runner and outlives the routines it plays.
class AutoplayFinger {
public:
    explicit AutoplayFinger(int fingerId = 0) : id_(fingerId) {}

    int Id() const { return id_; }
    bool IsDown() const { return down_; }

    // Down, up on the next frame, then one frame for the click to be seen.
    engine::Routine Tap(engine::Vector2 screen);
    // Down, held for these seconds of game time, then up.
    engine::Routine Hold(engine::Vector2 screen, float seconds);
    // Down at from, moved every frame along the straight line to reach `to`
    // after these seconds of game time, then up.
    engine::Routine Drag(engine::Vector2 from, engine::Vector2 to, float seconds);
    // Taps the centre of a UI element, read when the tap begins.
    engine::Routine TapUI(const engine::RectTransform& rect);
    // The routines take their arguments by reference: pass lvalues that live
    // until the routine ends (a caller's locals or members), never temporaries.
    // Waits until the button is shown and takes clicks, then taps it once;
    // gives up when it is gone or after these seconds of game time.
    engine::Routine TapButton(const engine::Ref<engine::Button>& button, float seconds = 30.0f);
    // Taps the button whenever it takes clicks until `done` holds, at most
    // `taps` times: a button whose taps change nothing is left alone.
    engine::Routine TapUntil(const engine::Ref<engine::Button>& button, const std::function<bool()>& done,
                             int taps = 20);
    // The same for a button that plays in through its show animation: each
    // tap waits until it has played in.
    engine::Routine TapShownUntil(const engine::Ref<UIAnimatedButtonWrapper>& button, const std::function<bool()>& done,
                                  int taps = 20);
    static bool Ready(const UIAnimatedButtonWrapper* button);
    // Whether the button is shown and takes clicks now.
    static bool Ready(const engine::Button* button);

    // Inject only; the caller waits the frames.
    void Press(engine::Vector2 screen);
    void MoveTo(engine::Vector2 screen);
    void Release();

    // Input-layer pixels of a point of the world, seen through the main camera
    // (its x and y when there is no main camera).
    static engine::Vector2 ScreenPointOfWorld(const engine::Vector3& world);
    // Input-layer pixels of the centre of a UI element, through its canvas's
    // event camera (none for an overlay canvas).
    static engine::Vector2 ScreenPointOfUI(const engine::RectTransform& rect);

private:
    int id_ = 0;
    bool down_ = false;
};

}  // namespace kitchen
