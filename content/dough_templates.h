#pragma once

#include <string>

#include "engine/util/math.h"

namespace engine {
class Camera;
class GameObject;
}

namespace kitchen {
class DoughBag;
class GameScreen;
class HandPlace;
class LevelStage;
class UIProgressBar;
namespace MTweens {
class MTweenAnimation;
}
}  // namespace kitchen

namespace kitchen::content {

// The dough station: the pie pan with its pie, coverage zones and render
// camera, the drop the piping bag makes, and the stage with its bag over
// the pan.
inline const std::string kPiePanPath = "Dough/PiePan";
inline const std::string kDoughDropPath = "Dough/Drop";
inline const std::string kWaffleDropPath = "Dough/WaffleDrop";

void RegisterDoughTemplates();
// Adds the dough stage's overlay (title, tap hint and the bag's bar) to the game screen being built.
void AddDoughStageUI(GameScreen& screen);

// The switched-off camera over parent that renders the piped dough into a
// texture, seeing a square of twice the half size.
engine::Camera* AddDoughCamera(engine::GameObject& parent, float halfSize);
// A piping bag under parent: a cone with its nozzle at its tip, dragged by a
// mover over a square of the side around its working point, which lies at
// the local origin, and starting at start. Drops of the template.
DoughBag* BuildDoughBag(engine::GameObject& parent, const engine::Vector3& start, float side,
                        const std::string& dropTemplatePath);

// What the piping stages (the pie pan, the waffle iron) share: the hand at
// the bag, the stage's default and loading cameras over the bag's home, and
// the bag's fill bar in its frame at the top of the overlay.
HandPlace* AddBagHand(DoughBag& bag);
void AddPipingCameras(engine::GameObject& root, LevelStage& stage, const engine::Vector3& home);
struct PipingBar {
    UIProgressBar* bar = nullptr;
    MTweens::MTweenAnimation* show = nullptr;
    MTweens::MTweenAnimation* hide = nullptr;
};
PipingBar AddPipingBarParts(engine::GameObject& overlay, const std::string& name);
template <class UI>
void AddPipingBar(engine::GameObject& overlay, UI& ui, const std::string& name) {
    const PipingBar parts = AddPipingBarParts(overlay, name);
    ui.progressBar = parts.bar;
    ui.showProgressBar = parts.show;
    ui.hideProgressBar = parts.hide;
    ui.showProgressBarDelay = 0.3f;
}

}  // namespace kitchen::content
