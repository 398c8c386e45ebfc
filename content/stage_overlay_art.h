#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "foundation/ui/widgets/ui_progress_bar.h"

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The parts of a serving station's progress overlay, each fading in and out.
struct OverlayParts {
    MTweens::MTweenAnimation* titleShow = nullptr;
    MTweens::MTweenAnimation* titleHide = nullptr;
    UIProgressBar* bar = nullptr;
    MTweens::MTweenAnimation* barShow = nullptr;
    MTweens::MTweenAnimation* barHide = nullptr;
    MTweens::MTweenAnimation* hintShow = nullptr;
    MTweens::MTweenAnimation* hintHide = nullptr;
};

// A full-screen root for a stage's overlay on the game screen.
engine::GameObject* OverlayRoot(GameScreen& screen, const std::string& name);
// The title at the top, the progress bar under it and the hint near the bottom.
OverlayParts AddOverlayParts(engine::GameObject& root, const std::string& title, const std::string& hint);
// A button over the joystick that grows in when shown.
UIAnimatedButtonWrapper* AddOverlayButton(engine::GameObject& root, const std::string& name, const std::string& text);

// Hands the parts to a stage UI that names them the usual way.
template <class UI>
void AssignOverlayParts(UI& ui, const OverlayParts& parts) {
    ui.titleShowAnimation = parts.titleShow;
    ui.titleHideAnimation = parts.titleHide;
    ui.progressBar = parts.bar;
    ui.showProgressBar = parts.barShow;
    ui.hideProgressBar = parts.barHide;
    ui.tutorialShowAnimation = parts.hintShow;
    ui.tutorialHideAnimation = parts.hintHide;
}

}  // namespace kitchen::content
