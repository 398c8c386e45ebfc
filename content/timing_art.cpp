/*
 * Assembles timing bars, cursors, fading panels and announcers as trees of game objects and hands
 * back the component a caller drives. StraightTimingBar stacks image layers inside the frame that
 * the TimingBar template makes, while AddQteAnnouncers stores its messages in the screen's fields.
 * Panels and announcers start hidden through a canvas group at alpha 0, which the tweens made with
 * them raise. Nothing here plays a tween.
 */
#include "content/timing_art.h"

#include "core/game_screen/announcer_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "foundation/tweens/mtween_canvas_group.h"

namespace kitchen::content {

using engine::GameObject;
using engine::Vector2;

// Anchors at 0 and 1 with a zero size delta keep the image as large as its parent. The fill amount
// is left to the caller: StraightTimingBar sets it to 1 for the back, and Layer hands it to a
// progress bar.
GameObject* Fill(GameObject& parent, const std::string& name, const engine::Color& color) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetSizeDelta(Vector2(0.0f));
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(RoundedPanelSprite());
    image->SetColor(color);
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->raycastTarget = false;
    return go;
}

UIProgressBar* Layer(GameObject& parent, const std::string& name, const engine::Color& color) {
    GameObject* go = Fill(parent, name, color);
    auto* bar = go->AddComponent<UIProgressBar>();
    bar->progressBar = go->GetComponent<engine::Image>();
    bar->SetMinFill(0.0f);
    bar->SetMaxFill(1.0f);
    return bar;
}

engine::RectTransform* Cursor(GameObject& bar, const Vector2& size) {
    engine::RectTransform* cursor = AddRect(bar, "Cursor", Vector2(0.5f), Vector2(0.0f), size);
    auto* image = cursor->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(RoundedPanelSprite());
    image->SetColor(timing_colors::kCursor);
    image->raycastTarget = false;
    return cursor;
}

// The tween gets a child object of its own, so one group can have separate show and hide fades.
// The duration is recalculated after the tween is listed, because it depends on the list.
MTweens::MTweenAnimation* Fade(GameObject& parent, const std::string& name, engine::CanvasGroup* group,
                               float from, float to, float seconds) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    auto* animation = go->AddComponent<MTweens::MTweenAnimation>();
    auto* fade = go->AddComponent<MTweens::MTweenCanvasGroup>();
    fade->target = group;
    fade->startAlpha = from;
    fade->endAlpha = to;
    fade->duration = seconds;
    animation->tweensInfos.push_back({0.0f, fade});
    animation->RecalculateDuration();
    return animation;
}

// Adds no raycaster, so an overlay with a button needs one from its caller, as the tournament
// podium does.
GameObject* OverlayCanvas(GameObject& root, const std::string& name) {
    GameObject* canvas = GameObject::Create(name, root.GetTransform());
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 1;
    canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    return canvas;
}

// Later children draw over earlier ones, so the order of calls matters. BeforeCorrect has the
// back's colour and hides the start of Correct: with fills of 0.4 and 0.6, gold shows from 0.4 to
// 0.6 of the width. The cursor comes last and, 100 high on a bar of 70, stands out at both edges.
IngameProgressBar* StraightTimingBar(GameObject& canvas, const std::string& name) {
    auto* bar = TimingBar<IngameProgressBar>(canvas, name);
    GameObject& go = *bar->GetGameObject();
    Fill(go, "Back", timing_colors::kCold)->GetComponent<engine::Image>()->SetFillAmount(1.0f);
    bar->correctSpace = Layer(go, "Correct", timing_colors::kCorrect);
    bar->beforeCorrectSpace = Layer(go, "BeforeCorrect", timing_colors::kCold);
    bar->cursor = Cursor(go, {16.0f, 100.0f});
    return bar;
}

namespace {

// The key is both the announcer's entry and the label's first text. A non-null reward asks for a
// badge and receives its label; with null, no badge is made.
AnnouncerController* Announcer(GameScreen& screen, const std::string& name, const std::string& key,
                               const engine::Color& color, engine::Text** reward) {
    engine::Image* panel =
        AddPanel(*screen.GetGameObject(), name, {0.5f, 0.5f}, {0.0f, 380.0f}, {620.0f, 150.0f});
    panel->raycastTarget = false;
    panel->SetColor(color);
    GameObject& go = *panel->GetGameObject();
    auto* announcer = go.AddComponent<AnnouncerController>();
    announcer->progressAnnouncers = {key};
    announcer->announcerText = AddLabel(go, "Label", key, 72.0f);
    if (reward) {
        engine::Image* badge = AddPanel(go, "Reward", {0.5f, 0.0f}, {0.0f, -60.0f}, {220.0f, 90.0f});
        badge->raycastTarget = false;
        *reward = AddLabel(*badge->GetGameObject(), "Label", "", 56.0f);
    }
    // One group on the panel fades the label and the badge along with it.
    auto* group = go.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* animation = go.AddComponent<MTweens::MTweenAnimation>();
    auto* in = go.AddComponent<MTweens::MTweenCanvasGroup>();
    in->target = group;
    in->startAlpha = 0.0f;
    in->endAlpha = 1.0f;
    in->duration = 0.2f;
    auto* out = go.AddComponent<MTweens::MTweenCanvasGroup>();
    out->target = group;
    out->startAlpha = 1.0f;
    out->endAlpha = 0.0f;
    out->duration = 0.3f;
    // Times count from the composite's start: fade in until 0.2 s, hold until 0.9 s, fade out
    // until 1.2 s.
    animation->tweensInfos = {{0.0f, in}, {0.9f, out}};
    animation->RecalculateDuration();
    announcer->announcerTween = animation;
    return announcer;
}

}  // namespace

void AddQteAnnouncers(GameScreen& screen) {
    engine::Text* reward = nullptr;
    screen.perfectQteAnnouncerController =
        Announcer(screen, "PerfectAnnouncer", "qte_perfect", timing_colors::kPerfect, &reward);
    screen.perfectQteRewardLabel = reward;
    screen.correctQteAnnouncerController =
        Announcer(screen, "CorrectAnnouncer", "qte_correct", timing_colors::kCorrect, nullptr);
    screen.failAnnouncerController =
        Announcer(screen, "FailAnnouncer", "qte_fail", timing_colors::kHot, nullptr);
    screen.fryingPanFailAnnouncerController =
        Announcer(screen, "BurntAnnouncer", "qte_burnt", timing_colors::kHot, nullptr);
    // A station's own goal reached (the board cut, the bag emptied, the ball rolled).
    screen.successAnnouncerController =
        Announcer(screen, "SuccessAnnouncer", "stage_success", timing_colors::kPerfect, nullptr);
}

FadingPanel AddFadingPanel(GameObject& parent, const std::string& name, const std::string& text,
                           const Vector2& anchor, const Vector2& position, const Vector2& size,
                           float fontSize) {
    FadingPanel made;
    made.panel = AddPanel(parent, name, anchor, position, size);
    made.panel->raycastTarget = false;
    AddLabel(*made.panel->GetGameObject(), "Label", text, fontSize);
    auto* group = made.panel->GetGameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    // The tweens sit beside the panel under parent and carry its name, such as ShowTitle and
    // HideTitle.
    made.show = Fade(parent, "Show" + name, group, 0.0f, 1.0f, 0.3f);
    made.hide = Fade(parent, "Hide" + name, group, 1.0f, 0.0f, 0.3f);
    return made;
}

}  // namespace kitchen::content
