#pragma once

#include <string>

#include "content/ui_art.h"
#include "core/game_screen/game_screen.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "stations/cooking/timing/ingame_progress_bars.h"

// The look shared by the timing stations' overlays: bar layers, cursors,
// fades, the stage overlay canvas and the title with its tap hint.
namespace kitchen::content {

namespace timing_colors {
inline const engine::Color kCold(0.3f, 0.26f, 0.24f, 1.0f);
inline const engine::Color kCorrect(1.0f, 0.78f, 0.2f, 1.0f);
inline const engine::Color kPerfect(0.35f, 0.8f, 0.35f, 1.0f);
inline const engine::Color kHot(0.9f, 0.3f, 0.25f, 1.0f);
inline const engine::Color kCursor(1.0f, 1.0f, 1.0f, 1.0f);
}  // namespace timing_colors

// A full-size filled image in the colour, filling horizontally.
engine::GameObject* Fill(engine::GameObject& parent, const std::string& name, const engine::Color& color);
// A bar layer over Fill, from empty to full.
UIProgressBar* Layer(engine::GameObject& parent, const std::string& name, const engine::Color& color);
engine::RectTransform* Cursor(engine::GameObject& bar, const engine::Vector2& size);
// A fade of the group from one alpha to another.
MTweens::MTweenAnimation* Fade(engine::GameObject& parent, const std::string& name,
                               engine::CanvasGroup* group, float from, float to, float seconds);
// A stage's own overlay canvas, laid out for the phone's screen.
engine::GameObject* OverlayCanvas(engine::GameObject& root, const std::string& name);

// A bar with show and hide fades, near the bottom of the overlay.
template <class Bar>
Bar* TimingBar(engine::GameObject& canvas, const std::string& name) {
    engine::RectTransform* rect = AddRect(canvas, name, {0.5f, 0.0f}, {0.0f, 420.0f}, {800.0f, 70.0f});
    engine::GameObject& go = *rect->GetGameObject();
    auto* group = go.AddComponent<engine::CanvasGroup>();
    auto* bar = go.AddComponent<Bar>();
    bar->progressBarRectTransform = rect;
    bar->showAnimation = Fade(go, "Show", group, 0.0f, 1.0f, 0.25f);
    bar->hideAnimation = Fade(go, "Hide", group, 1.0f, 0.0f, 0.25f);
    return bar;
}

// The straight bar of a timed window: its back, the correct window over
// the part before it, and the cursor.
IngameProgressBar* StraightTimingBar(engine::GameObject& canvas, const std::string& name);

// A panel with its label that starts hidden, and its show and hide fades.
struct FadingPanel {
    engine::Image* panel = nullptr;
    MTweens::MTweenAnimation* show = nullptr;
    MTweens::MTweenAnimation* hide = nullptr;
};
FadingPanel AddFadingPanel(engine::GameObject& parent, const std::string& name, const std::string& text,
                           const engine::Vector2& anchor, const engine::Vector2& position,
                           const engine::Vector2& size, float fontSize);

// The game screen's judgement messages of the timing stations (perfect with
// its reward, correct, missed, burnt) and the success of a station's goal:
// each fades in at the middle of the screen, stays a moment and fades out.
void AddQteAnnouncers(GameScreen& screen);

// A stage UI plug-in over the whole game screen, with its title at the top
// and its tap hint near the bottom; listed on the screen.
template <class UI>
UI* AddTimingStageUI(GameScreen& screen, const std::string& name, const std::string& title,
                     const std::string& hint) {
    engine::GameObject* go = engine::GameObject::Create(name, screen.GetTransform());
    engine::RectTransform* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f));
    auto* ui = go->AddComponent<UI>();
    const FadingPanel top =
        AddFadingPanel(*go, "Title", title, {0.5f, 1.0f}, {0.0f, -260.0f}, {640.0f, 120.0f}, 64.0f);
    ui->showTitle = top.show;
    ui->hideTitle = top.hide;
    const FadingPanel tap =
        AddFadingPanel(*go, "TapToPlay", hint, {0.5f, 0.0f}, {0.0f, 620.0f}, {760.0f, 110.0f}, 48.0f);
    ui->tapToPlayShowAnimation = tap.show;
    ui->tapToPlayHideAnimation = tap.hide;
    screen.uiLevelStages.emplace_back(ui);
    return ui;
}

}  // namespace kitchen::content
