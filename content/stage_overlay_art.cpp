/*
 * Builds the overlay that serving stages show on the game screen: a stretched root, then a title,
 * a progress bar and a hint, and on request a button. The parts come back as plain pointers, which
 * AssignOverlayParts copies into a stage's UI.
 */
#include "content/stage_overlay_art.h"

#include "content/ui_art.h"
#include "core/game_screen/game_screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace kitchen::content {

namespace {

using engine::GameObject;
using engine::Vector2;

}  // namespace

// Anchors at the parent's opposite corners with zero offsets make the root fill the screen at any
// size.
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
    // Both fades drive the same canvas group, one from 0 to 1 and the other back, so the pair
    // should not run together.
    parts.titleShow = Fade(*titleGroup->GetGameObject(), titleGroup, 0.0f, 1.0f, 0.25f);
    parts.titleHide = Fade(*titleGroup->GetGameObject(), titleGroup, 1.0f, 0.0f, 0.25f);

    engine::CanvasGroup* barGroup = Faded(root, "ProgressBar");
    engine::Image* fill =
        AddBar(*barGroup->GetGameObject(), "Progress", {0.5f, 1.0f}, {0.0f, -220.0f}, {620.0f, 56.0f});
    auto* bar = fill->GetGameObject()->AddComponent<UIProgressBar>();
    bar->progressBar = fill;
    // The fill covers the image's whole range, from empty at 0 to full at 1.
    bar->minFill = 0.0f;
    bar->maxFill = 1.0f;
    bar->fillTime = 0.4f;
    parts.bar = bar;
    parts.barShow = Fade(*barGroup->GetGameObject(), barGroup, 0.0f, 1.0f, 0.25f);
    parts.barHide = Fade(*barGroup->GetGameObject(), barGroup, 1.0f, 0.0f, 0.25f);

    engine::CanvasGroup* hintGroup = Faded(root, "Hint");
    engine::Image* panel = AddPanel(*hintGroup->GetGameObject(), "Hint", {0.5f, 0.0f}, {0.0f, 480.0f}, {640.0f, 110.0f});
    // Keeps the panel from catching touches, so a drag that starts on the hint reaches what lies
    // beneath.
    panel->raycastTarget = false;
    AddLabel(*panel->GetGameObject(), "Label", hint, 34.0f);
    parts.hintShow = Fade(*hintGroup->GetGameObject(), hintGroup, 0.0f, 1.0f, 0.3f);
    parts.hintHide = Fade(*hintGroup->GetGameObject(), hintGroup, 1.0f, 0.0f, 0.3f);
    return parts;
}

UIAnimatedButtonWrapper* AddOverlayButton(GameObject& root, const std::string& name, const std::string& text) {
    // Placed 220 above the bottom edge, clear of the hint at 480.
    return Wrapped(AddButton(root, name, text, {0.5f, 0.0f}, {0.0f, 220.0f}, {320.0f, 130.0f}));
}

}  // namespace kitchen::content
