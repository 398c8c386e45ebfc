#include "content/stage_overlay_art.h"

#include "content/ui_art.h"
#include "core/game_screen/game_screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/tweens/mtween_canvas_group.h"
#include "foundation/tweens/mtween_ui_scale.h"

namespace kitchen::content {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

MTweens::MTweenAnimation* Fade(GameObject& on, engine::CanvasGroup* group, float from, float to, float seconds) {
    GameObject* go = GameObject::Create(from < to ? "Show" : "Hide", on.GetTransform());
    auto* fade = go->AddComponent<MTweens::MTweenCanvasGroup>();
    fade->target = group;
    fade->startAlpha = from;
    fade->endAlpha = to;
    fade->duration = seconds;
    auto* animation = go->AddComponent<MTweens::MTweenAnimation>();
    animation->tweensInfos.push_back({0.0f, fade});
    animation->RecalculateDuration();
    return animation;
}

engine::CanvasGroup* Faded(GameObject& parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetOffsetMin(Vector2(0.0f));
    rect->SetOffsetMax(Vector2(0.0f));
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    return group;
}

}  // namespace

GameObject* OverlayRoot(GameScreen& screen, const std::string& name) {
    GameObject* root = GameObject::Create(name, screen.GetTransform());
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetOffsetMin(Vector2(0.0f));
    rect->SetOffsetMax(Vector2(0.0f));
    return root;
}

OverlayParts AddOverlayParts(GameObject& root, const std::string& title, const std::string& hint) {
    OverlayParts parts;
    engine::CanvasGroup* titleGroup = Faded(root, "Title");
    engine::RectTransform* titleRect =
        AddRect(*titleGroup->GetGameObject(), "TitleText", {0.5f, 1.0f}, {0.0f, -130.0f}, {700.0f, 70.0f});
    AddLabel(*titleRect->GetGameObject(), "Label", title, 44.0f);
    parts.titleShow = Fade(*titleGroup->GetGameObject(), titleGroup, 0.0f, 1.0f, 0.25f);
    parts.titleHide = Fade(*titleGroup->GetGameObject(), titleGroup, 1.0f, 0.0f, 0.25f);

    engine::CanvasGroup* barGroup = Faded(root, "ProgressBar");
    engine::Image* fill =
        AddBar(*barGroup->GetGameObject(), "Progress", {0.5f, 1.0f}, {0.0f, -220.0f}, {620.0f, 56.0f});
    auto* bar = fill->GetGameObject()->AddComponent<UIProgressBar>();
    bar->progressBar = fill;
    bar->minFill = 0.0f;
    bar->maxFill = 1.0f;
    bar->fillTime = 0.4f;
    parts.bar = bar;
    parts.barShow = Fade(*barGroup->GetGameObject(), barGroup, 0.0f, 1.0f, 0.25f);
    parts.barHide = Fade(*barGroup->GetGameObject(), barGroup, 1.0f, 0.0f, 0.25f);

    engine::CanvasGroup* hintGroup = Faded(root, "Hint");
    engine::Image* panel = AddPanel(*hintGroup->GetGameObject(), "Hint", {0.5f, 0.0f}, {0.0f, 480.0f}, {640.0f, 110.0f});
    panel->raycastTarget = false;
    AddLabel(*panel->GetGameObject(), "Label", hint, 34.0f);
    parts.hintShow = Fade(*hintGroup->GetGameObject(), hintGroup, 0.0f, 1.0f, 0.3f);
    parts.hintHide = Fade(*hintGroup->GetGameObject(), hintGroup, 1.0f, 0.0f, 0.3f);
    return parts;
}

UIAnimatedButtonWrapper* AddOverlayButton(GameObject& root, const std::string& name, const std::string& text) {
    engine::Button* button = AddButton(root, name, text, {0.5f, 0.0f}, {0.0f, 220.0f}, {320.0f, 130.0f});
    GameObject* go = button->GetGameObject();
    auto* wrapper = go->AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = button;
    auto* grow = go->AddComponent<MTweens::MTweenUIScale>();
    grow->target = engine::GetRectTransform(go);
    grow->startScale = Vector3(0.0f);
    grow->endScale = Vector3(1.0f);
    grow->duration = 0.2f;
    auto* show = go->AddComponent<MTweens::MTweenAnimation>();
    show->tweensInfos.push_back({0.0f, grow});
    show->RecalculateDuration();
    wrapper->showTween = show;
    go->GetTransform()->SetLocalScale(Vector3(0.0f));
    return wrapper;
}

}  // namespace kitchen::content
