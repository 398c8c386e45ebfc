#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "foundation/assets/asset_link.h"
#include "foundation/feedback/feedback.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/i_rate_us_popup.h"
#include "foundation/ui/screens/screen.h"
#include "foundation/ui/screens/screen_type.h"
#include "foundation/ui/widgets/ui_collect_effect.h"
#include "foundation/ui/widgets/ui_shared_objects.h"

namespace kitchen::CustomUI {

// Which template answers a screen type.
struct ScreenInfo {
    ScreenType screenType = ScreenType::None;
    AssetLink assetLink;
};

// The screen on show and the callbacks its show was asked with.
struct ActualScreenWrapper {
    engine::Ref<Screen> screen;
    Screen::Callback onShowStart;
    Screen::Callback onShowComplete;
};

// Shows exactly one screen at a time: each is created from its template
// when asked for and destroyed once the next one replaces it. Also plays
// the full-screen transitions, opens the rate-us prompt and holds the
// currency counters shown over every screen with their collect effects
// (offered to the economy through the currency link as it wakes).
class ScreenManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    // None before the first screen.
    Screen* ActualScreen() const { return actualScreen.Get(); }
    UISharedObjects* UiSharedObjects() const { return uiSharedObjects.Get(); }
    UICollectEffect* CoinsCollectEffect() const { return coinsCollectEffect.Get(); }
    UICollectEffect* GemsCollectEffect() const { return gemsCollectEffect.Get(); }
    // Switch the current screen's canvas or raycaster; nothing without one.
    void SetIsActualScreenCanvasEnabled(bool enabled);
    void SetIsActualScreenRaycasterEnabled(bool enabled);

    // Hides the current screen, destroys it once hidden, then creates and
    // shows the asked one. A type without a usable template is logged and
    // the current screen stays. A change asked while another is hiding its
    // screen follows it.
    void ShowScreen(ScreenType screenType, Screen::Callback onShowStart, Screen::Callback onShowComplete);

    // Cover the view (Fade, Boss) and uncover it with the same type; the
    // callback runs one frame after the animation has ended, at once for
    // any other type.
    void ShowTransition(TransitionType type, Callback callback);
    void HideTransition(TransitionType type, Callback callback);
    void PlayFadeIn(Callback onFadeIn);
    void PlayFadeOut(Callback onFadeOut);
    void ShowBossTransition(Callback callback);
    void HideBossTransition(Callback callback);

    // The prompt's object is on while it is open.
    void ShowRateUs(Callback onCloseCallback);

    // Nothing for a type without an entry.
    void LoadScreen(ScreenType screenType);
    void LoadScreenAsync(ScreenType screenType);

    // Authored.
    std::vector<ScreenInfo> screenInfos;
    // From the frame after waking its gem counter follows the gem balance.
    engine::Ref<UISharedObjects> uiSharedObjects;
    engine::Ref<MTweens::MTweenAnimation> fadeIn;   // end state: covered
    engine::Ref<MTweens::MTweenAnimation> fadeOut;  // end state: uncovered
    engine::Ref<engine::GameObject> fadeObject;
    engine::Ref<MTweens::MTweenAnimation> bossTransitionShowAnimation;  // end state: covered
    engine::Ref<engine::GameObject> bossTransitionObject;
    engine::Ref<IRateUsPopup> rateUsPopup;
    engine::Ref<UICollectEffect> coinsCollectEffect;
    engine::Ref<UICollectEffect> gemsCollectEffect;
    // Played with the fade and with the boss transition, when set.
    std::optional<Feedback> screenTransitionFeedback;
    std::optional<Feedback> bossTransitionFeedback;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Request {
        ScreenType type;
        Screen::Callback onShowStart;
        Screen::Callback onShowComplete;
    };

    ScreenInfo* FindInfo(ScreenType type);
    // The template of the type, or none (logged).
    engine::GameObject* UsableTemplate(ScreenType type);
    void CreateAndShow(Request request);
    void RunPending();
    // Listens once to an animation event and calls back a frame after it.
    void CallBackAfter(MTweens::MTweenAnimation* animation, bool endState, std::function<void()> then);

    // Run-time: the screen on show, none before the first.
    std::optional<ActualScreenWrapper> actualScreenWrapper;
    engine::Ref<Screen> actualScreen;

    // Run-time only: a clone starts idle.
    struct Changes {
        bool hiding = false;
        engine::Ref<Screen> hidingScreen;
        std::deque<Request> pending;
        Changes() = default;
        Changes(const Changes&) {}
        Changes& operator=(const Changes&) { return *this; }
    } _changes;
};

}  // namespace kitchen::CustomUI
