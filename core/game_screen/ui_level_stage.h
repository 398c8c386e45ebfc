#pragma once

#include <functional>

#include "core/level/kinds/level_stage_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/screen.h"

namespace kitchen {

class GameScreen;
class LevelStage;

// The base of a station's overlay on the game screen. The screen activates
// the plug-in of the running stage's kind, hands it the stage and shows it,
// and hides it when the stage finishes.
class UILevelStage : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;

    virtual LevelStageType StageType() const = 0;
    // True while the overlay shows a button of its own that ends the stage:
    // the game screen's next button gives way meanwhile.
    virtual bool IsOwnNextButtonShown() const { return false; }
    // Each plug-in reads its station from the running stage.
    virtual void SetLevelStage(LevelStage* stage) = 0;

    // The owning screen stores itself here when it wakes.
    void Initialize(GameScreen* gameScreen);
    GameScreen* CachedGameScreen() const;

    // Animated: the callback runs when the show animation ends. Immediately:
    // the callback runs at once and the animation is left where it is.
    // ShowInternal runs at once either way.
    void Show(bool immediately, Callback onFinishCallback);
    void Hide(bool immediately, Callback onFinishCallback);

protected:
    virtual void ShowInternal(bool /*immediately*/) {}
    virtual void HideInternal(bool /*immediately*/) {}

    // Plays the animation from its start at the next press on the game
    // screen's joystick, once; a second call replaces a pending one.
    void PlayOnFirstPress(MTweens::MTweenAnimation* animation);
    static void SetAnimationEndState(MTweens::MTweenAnimation* animation) {
        if (animation) animation->SetEndState();
    }
    static void PlayAnimationFromStart(MTweens::MTweenAnimation* animation) {
        if (animation) animation->PlayForwardFromStart();
    }

private:
    void Play(MTweens::MTweenAnimation* animation, bool immediately, Callback onFinishCallback);

    engine::Ref<CustomUI::Screen> _cachedGameScreen;
    engine::ListenerId _firstPressListener;
};

}  // namespace kitchen
