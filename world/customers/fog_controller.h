#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The scene's distance fog, with one look for the restaurant, one for the
// hub view and a Halloween pair; it switches at once or fades density and
// colour together.
class FogController : public engine::Component {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(State, int32_t,
        (None, 0),
        (Default, 1),
        (Hub, 2),
        (DefaultHalloween, 3),
        (HubHalloween, 4),
    );

    struct AnimationInfo {
        float delay = 0.0f;
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        float duration = 1.0f;
    };

    struct StateInfo {
        State state = State::None;
        float fogDensity = 0.0f;
        engine::Color fogColor = engine::Color::Gray;
        AnimationInfo animationInfo;
    };

    // The engine's scene fog.
    static float FogDensity();
    static void SetFogDensity(float density);
    static engine::Color FogColor();
    static void SetFogColor(const engine::Color& color);

    // The first look of the state, at once or faded from where the fog
    // stands; a state without a look changes nothing, a running fade
    // included. Virtual so the loop's tests can record it.
    virtual void SetState(State state, bool immediately);
    bool IsFading() const;

    std::vector<StateInfo> stateInfos;

protected:
    void OnDestroy() override;

private:
    // Run-time only: a clone starts with no fade.
    struct Fade {
        engine::Tween tween;
        Fade() = default;
        Fade(const Fade&) {}
        Fade& operator=(const Fade&) { return *this; }
    } currentTween;
};

}  // namespace kitchen
