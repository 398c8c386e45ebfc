/*
 * Declares the strip's cell, which holds a reference to one hub and mirrors its progress and lock
 * state in UI objects assigned from outside. Initialize comes before the cell means anything;
 * until then it reports no hub type and no state.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/utilities/enum_names.h"
#include "world/hubs/hub_scene.h"

namespace kitchen {

// One hub in the classic popup's location strip: its picture, its build
// progress and a badge while something there can be bought.
class HubScreenLocationCell : public engine::Component {
public:
    static constexpr const char* ProgressFormat = "{0}%";

    KITCHEN_NAMED_ENUM_IN_CLASS(State, int32_t,
        (None, 0),
        (Locked, 1),
        (Unlocked, 2),
    );
    // The objects to show in one state. If a state is listed twice, only the first entry is
    // switched on.
    struct StateInfo {
        State state = State::None;
        std::vector<engine::Ref<engine::GameObject>> activeObjects;
    };
    // Timing of the progress tween: it waits for the delay, then runs for the duration along the
    // curve, by default linear over 0.3 without delay.
    struct AnimationInfo {
        float delay = 0.0f;
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        float duration = 0.3f;
    };

    kitchen::HubType HubType() const { return _hubScene ? _hubScene->HubType() : kitchen::HubType::None; }
    // Read from the hub once, in Initialize; a later upgrade does not change it.
    State CurrentState() const { return _currentState; }
    engine::Event<>& OnClick() { return _onClick; }

    void Initialize(HubScene* hubScene, engine::Sprite* locationSprite);
    void Select(bool immediately);
    void Deselect(bool immediately);
    float Progress() const { return _progress; }
    // The fill and the label: 0.456 reads "45%".
    void SetProgress(float progress);
    // Eases from the progress now shown to the given one, replacing a tween still running.
    void PlayProgressAnimation(float progress);
    void CheckBadgeAvailability();
    void SwitchBadge(bool show, bool immediately);

    // Authored.
    engine::Ref<MTweens::MTweenAnimation> selectAnimation;
    engine::Ref<MTweens::MTweenAnimation> badgeShowAnimation;
    engine::Ref<engine::Image> locationImage;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Text> progressLabel;
    AnimationInfo progressAnimationInfo;
    std::vector<StateInfo> stateInfos;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<HubScene> _hubScene;
    // The value on display, not the target: during a tween it changes with every step, and the
    // next tween starts from it.
    float _progress = 0.0f;
    engine::Tween _progressTween;
    State _currentState = State::None;
    engine::Event<> _onClick;
    engine::CompositeDisposable _subscriptions;
    // Identifies the listener on the hub's upgrade event, so that OnDestroy can take back this one
    // alone. It stays at its default until a hub is set.
    engine::ListenerId _upgradeListener{};
};

}  // namespace kitchen
