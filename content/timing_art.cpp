#include "content/timing_art.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "foundation/tweens/mtween_canvas_group.h"

namespace kitchen::content {

using engine::GameObject;
using engine::Vector2;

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

GameObject* OverlayCanvas(GameObject& root, const std::string& name) {
    GameObject* canvas = GameObject::Create(name, root.GetTransform());
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 1;
    canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    return canvas;
}

IngameProgressBar* StraightTimingBar(GameObject& canvas, const std::string& name) {
    auto* bar = TimingBar<IngameProgressBar>(canvas, name);
    GameObject& go = *bar->GetGameObject();
    Fill(go, "Back", timing_colors::kCold)->GetComponent<engine::Image>()->SetFillAmount(1.0f);
    bar->correctSpace = Layer(go, "Correct", timing_colors::kCorrect);
    bar->beforeCorrectSpace = Layer(go, "BeforeCorrect", timing_colors::kCold);
    bar->cursor = Cursor(go, {16.0f, 100.0f});
    return bar;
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
    made.show = Fade(parent, "Show" + name, group, 0.0f, 1.0f, 0.3f);
    made.hide = Fade(parent, "Hide" + name, group, 1.0f, 0.0f, 0.3f);
    return made;
}

}  // namespace kitchen::content
