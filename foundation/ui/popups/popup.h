#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/popups/popup_type.h"

namespace kitchen {

// Base of every window that opens over the current screen. Created closed
// (both animations at their begin), opened by Show and closed by Hide; the
// popup manager destroys it once hidden.
class Popup : public engine::Component {
public:
    // Raised after any popup has finished showing or hiding.
    static inline engine::Action<Popup*> OnShow;
    static inline engine::Action<Popup*> OnHide;

    PopupType Type() const { return type; }
    bool IsHiding() const { return _hiding; }

    // onHideCallback replaces the one of an earlier Show and runs once the
    // popup has been hidden. Either may be none.
    void Show(std::function<void()> onShowComplete, std::function<void()> onHideCallback);
    // Closes through the hide animation, else the show animation played
    // back, else at once. A hide asked while one runs waits for it; every
    // caller's callback then runs once.
    void Hide(std::function<void()> onHideComplete);

    // Authored.
    PopupType type = PopupType::None;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;

protected:
    // Concrete popups that override these call the base first.
    void Awake() override;
    virtual void ShowStart() {}
    virtual void ShowFinish() {}
    virtual void HideStart() {}
    virtual void HideFinish() {}

    std::function<void()> _onHideCallback;

private:
    void FinishShow(std::function<void()> onShowComplete);
    void FinishHide();

    bool _hiding = false;
    // Run-time only: a clone starts with none waiting.
    struct Waiting {
        std::vector<std::function<void()>> list;
        Waiting() = default;
        Waiting(const Waiting&) {}
        Waiting& operator=(const Waiting&) { return *this; }
    } _hideCallbacks;
};

}  // namespace kitchen
