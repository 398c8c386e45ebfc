#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/screen.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "world/showdown/showdown_result_panel.h"

namespace kitchen {

// The showdown's screen: the two cooks' averages as the showdown reaches
// them, then the outcome with restart after a loss (the same boss level
// again, behind the Boss transition) or continue after a win (the new
// location).
class BossCustomerResultScreen : public CustomUI::Screen {
public:
    void ShowBossRatingPanel(const std::string& name, engine::Sprite* icon, int rating);
    void ShowPlayerRatingPanel(int rating);
    void ShowResult(bool isWin);
    // Each runs once; its button keeps no listener after.
    void OnRestartClick();
    void OnContinueClick();

    // For the autoplayer: which way the screen offers, none before ShowResult.
    bool IsResultShown() const { return _resultShown; }
    bool IsWin() const { return _win; }
    bool HasLeft() const { return _left; }

    engine::Ref<MTweens::MTweenAnimation> votingShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> votingHideAnimation;
    engine::Ref<MTweens::MTweenAnimation> winShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> loseShowAnimation;
    engine::Ref<ShowdownResultPanel> playerResultPanel;
    engine::Ref<ShowdownResultPanel> bossResultPanel;
    engine::Ref<UIAnimatedButtonWrapper> restartButton;
    engine::Ref<UIAnimatedButtonWrapper> continueButton;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    bool _resultShown = false;
    bool _win = false;
    bool _left = false;
};

}  // namespace kitchen
