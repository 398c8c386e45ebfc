#pragma once

#include <functional>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// A number on screen (a balance, a reward) with show, hide, collect and
// not-enough animations, growth and decrease events, and counted changes
// from one value to another.
class UIValueCounter : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::Image* ValueImage() const { return valueImage.Get(); }
    engine::Text* ValueLabel() const { return valueLabel.Get(); }

    // On: the object, then the canvas. Off: the canvas, then the object.
    void SetIsVisible(bool visible);

    // Stops the hide, makes the counter visible and plays the show (from
    // its start when fromStart); immediately raises its end event at once.
    void Show(bool immediately, bool fromStart);
    // Plays the hide from its start and then makes the counter invisible.
    void Hide(bool immediately);

    // Raises onValueRecession when value is below the shown one, else
    // onValueGrow, and shows it.
    void SetValue(int value);
    // Counts from `from` to `to` over duration after delay (scaled time),
    // shaped by changeValueCurve, then calls back. Ends without calling
    // back when the counter is switched off or destroyed meanwhile.
    void SetValue(int from, int to, float duration, float delay, Callback onFinishCallback = nullptr);
    // Only positive amounts: raises onValueGrow and shows the sum.
    void AddValue(int value);

    void PlayCollectAnimation();
    void PlayNotEnoughAnimation();

    engine::Ref<engine::Image> valueImage;
    engine::Ref<engine::Text> valueLabel;
    engine::AnimationCurve changeValueCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;
    engine::Ref<MTweens::MTweenAnimation> collectAnimation;
    engine::Ref<MTweens::MTweenAnimation> notEnoughAnimation;
    engine::Event<> onValueGrow;
    engine::Event<> onValueRecession;
    engine::Ref<engine::Canvas> canvas;
    int prevValue = 0;

private:
    void WriteValue(int value);
    engine::Routine CountValue(int from, int to, float duration, float delay, Callback onFinishCallback);
};

}  // namespace kitchen
