#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/feedback/game_feedbacks.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// A button that comes and goes through its show animation, takes clicks
// only while fully shown, and plays the feedback of its kind on each click.
class UIAnimatedButtonWrapper : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Callers add and remove their click listeners here.
    engine::Event<>& OnClick() { return button->onClick; }
    engine::Text* Label() const { return label.Get(); }
    MTweens::MTweenAnimation* ShowAnimation() const { return showTween.Get(); }
    engine::Button* Button() const { return button.Get(); }

    // Plays the show animation to its end (or jumps there), then takes
    // clicks again and calls back.
    void Show(bool immediately, Callback callback = nullptr);
    // Stops taking clicks at once, then plays the show animation back to
    // its begin (or jumps there) and calls back.
    void Hide(bool immediately, Callback callback = nullptr);

    engine::Ref<engine::Button> button;
    engine::Ref<MTweens::MTweenAnimation> showTween;
    engine::Ref<engine::Text> label;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetClickable(bool clickable);
};

}  // namespace kitchen
