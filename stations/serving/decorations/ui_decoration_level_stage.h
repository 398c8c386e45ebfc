#pragma once

#include <typeinfo>
#include <vector>

#include "core/game_screen/ui_level_stage.h"
#include "engine/reactive/disposable.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "stations/serving/decorations/decoration_level_stage.h"
#include "stations/serving/decorations/ui_decoration_desk.h"

namespace kitchen {

// The decoration stages' overlay, whatever the dish (UIBaseDecorationLevelStage
// binds the dish's decorations): the title, the next button that skips the
// rest of the stage, the premium button, a return button per running tool,
// and the tap and swipe hints of the player's first decoration stages. The
// desk of the plate layout in use is the one shown.
class UIDecorationLevelStage : public UILevelStage {
public:
    enum class TutorialState { None = 0, Tap = 1, Swipe = 2 };

    // Authored.
    engine::Ref<MTweens::MTweenAnimation> titleShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> titleHideAnimation;
    bool isNextStageButtonAutoShowAvailable = true;
    float nextStageButtonShowDelay = 2.0f;
    engine::Ref<UIAnimatedButtonWrapper> nextStageButton;
    engine::Ref<MTweens::MTweenAnimation> swipeTutorialShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> swipeTutorialHideAnimation;
    std::vector<engine::Ref<UIDecorationDesk>> decorationDesks;

    void SetLevelStage(LevelStage* stage) override;

    DecorationLevelStage* CachedDecorationLevelStage() const { return cachedDecorationLevelStage_.Get(); }
    UIDecorationDesk* CurrentDecorationDesk() const { return currentDecorationDesk_.Get(); }
    TutorialState CurrentTutorialState() const { return currentTutorialState_; }
    bool IsHidden() const { return isHidden_; }
    static bool IsTutorial();

protected:
    // The enumeration of the decorations this plug-in serves.
    virtual const std::type_info& DecorationKind() const = 0;

    void Awake() override;
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    void OnSkip();
    void OnDecorationSelected();
    void OnDecorationUsed();

    engine::DisposableSlot nextStageButtonDisposable_;
    TutorialState currentTutorialState_ = TutorialState::None;
    engine::Ref<DecorationLevelStage> cachedDecorationLevelStage_;
    bool isHidden_ = false;
    engine::Ref<UIDecorationDesk> currentDecorationDesk_;
    engine::ListenerId selectedListener_, usedListener_, startedListener_, finishingListener_, returnListener_;
};

// The overlay of the decoration stages over the decorations T.
template <class T>
class UIBaseDecorationLevelStage : public UIDecorationLevelStage {
protected:
    const std::type_info& DecorationKind() const override { return typeid(T); }
};

}  // namespace kitchen
