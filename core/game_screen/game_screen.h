#pragma once

#include <vector>

#include "core/game_screen/announcer_controller.h"
#include "core/game_screen/ui_level_stage.h"
#include "core/level/level.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/ui/text.h"
#include "foundation/feedback/feedback.h"
#include "foundation/input/joystick.h"
#include "foundation/ui/screens/screen.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// The screen shown while a level is cooked: relays its joystick's touches
// to the game screen events, shows the running stage's UI plug-in from its
// Starting to its Finishing state, offers the next button that advances the
// level, and plays the quick-time-event messages the station UIs ask for.
class GameScreen : public CustomUI::Screen {
public:
    static constexpr const char* PerfectQteRewardLabelTextFormat = "+{0}";

    // Raised once when a level enters play, then emptied.
    static engine::Event<>& onStartClickedEvent();

    engine::Ref<Joystick> joystick;
    std::vector<engine::Ref<UILevelStage>> uiLevelStages;
    engine::Ref<UIAnimatedButtonWrapper> nextButton;
    engine::Ref<AnnouncerController> successAnnouncerController;
    engine::Ref<AnnouncerController> failAnnouncerController;
    engine::Ref<AnnouncerController> fryingPanFailAnnouncerController;
    engine::Ref<AnnouncerController> perfectQteAnnouncerController;
    engine::Ref<AnnouncerController> correctQteAnnouncerController;
    engine::Ref<engine::Text> perfectQteRewardLabel;
    Feedback perfectQteFeedback;
    Feedback correctQteFeedback;
    Feedback incorrectQteFeedback;

    Joystick* GetJoystick() const { return joystick.Get(); }

    void ShowSuccessMessage();
    void ShowPerfectQteMessage(int reward);
    void ShowCorrectQteMessage();
    void ShowFailMessage();
    void ShowFryingPanFailMessage();

    void ShowUIStage(LevelStage* stage, bool immediately);
    void HideUIStage(LevelStage* stage, bool immediately);
    void SubscribeLevelStage(LevelStage* stage);
    void ShowStartAnnouncer(std::function<void()> onShowFinishCallback);
    // Follows the level the director holds; every new level replaces the last.
    void FollowLevel(engine::ReactiveProperty<Level*>& currentLevel);
    // Advances the running level.
    void OnNextButtonClick();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    UILevelStage* FindUIStage(const LevelStage* stage) const;
    void OnLevel(Level* level);
    // The next button shows while the level is in play, unless the shown
    // overlay shows its own.
    void UpdateNextButton();

    engine::CompositeDisposable _levelCompositeDisposable;
    engine::CompositeDisposable _levelStageCompositeDisposable;
    engine::Ref<Level> _level;
    // The overlay shown now, and whether the next button gives way to its own.
    engine::Ref<UILevelStage> _shownUIStage;
    bool _givingWay = false;
    bool _nextButtonShown = false;
    bool _following = false;
};

}  // namespace kitchen
