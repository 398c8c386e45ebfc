/*
 * Runs an icon button whose clickability follows its show and hide tweens. Clicks from enabled
 * buttons go to one static event that carries the sender, so a listener subscribes once and tells
 * the buttons apart by the argument. Show turns clicks on at its end, while Hide turns them off at
 * its start.
 */
#include "stations/serving/decorations/decoration_selection_button.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"

namespace kitchen {

engine::Action<DecorationSelectionButton*>& DecorationSelectionButton::OnClick() {
    static engine::Action<DecorationSelectionButton*> event;
    // The static initializer registers the reset hook on the first call only; the hook then clears
    // the shared event's listeners when the engine resets.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { event.Clear(); });
        return true;
    }();
    (void)hooked;
    return event;
}

void DecorationSelectionButton::SetClickable(bool clickable) {
    if (engine::Button* b = button.Get()) b->interactable = clickable;
    // A hidden button lets touches through to the plate and the dish below it.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = clickable;
}

void DecorationSelectionButton::Awake() {
    if (MTweens::MTweenAnimation* a = hideAnimation.Get()) a->SetBeginState();
    if (MTweens::MTweenAnimation* a = showAnimation.Get()) a->SetBeginState();
    SetClickable(false);
}

void DecorationSelectionButton::OnEnable() {
    // Paired with the removal in OnDisable, so repeated enabling does not stack listeners and
    // raise the event twice for one click.
    if (engine::Button* b = button.Get()) b->onClick.AddListener([this] { OnClick().Invoke(this); }, this);
}

void DecorationSelectionButton::OnDisable() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
}

void DecorationSelectionButton::Initialize(engine::Sprite* icon) {
    if (engine::Image* image = iconImage.Get(); image && icon) image->SetSprite(icon);
}

void DecorationSelectionButton::Show(bool immediately) {
    // The opposite tween is stopped first, so the two do not run against each other.
    if (MTweens::MTweenAnimation* hide = hideAnimation.Get()) hide->Stop();
    MTweens::MTweenAnimation* show = showAnimation.Get();
    if (immediately || !show) {
        if (show) show->SetEndState();
        SetClickable(true);
        return;
    }
    engine::Ref<DecorationSelectionButton> self(this);
    engine::Ref<MTweens::MTweenAnimation> ref(show);
    // The listener has to remove itself, but its id exists only once AddListener has returned. The
    // shared holder is filled then and read when the tween ends.
    auto id = std::make_shared<engine::ListenerId>();
    *id = show->OnSetEndState().AddListener([self, ref, id] {
        if (MTweens::MTweenAnimation* a = ref.Get()) a->OnSetEndState().RemoveListener(*id);
        if (DecorationSelectionButton* b = self.Get()) b->SetClickable(true);
    });
    show->PlayForward();
}

void DecorationSelectionButton::Hide(bool immediately) {
    // Clicks go off before anything else, so this holds even when there is no hide tween.
    SetClickable(false);
    if (MTweens::MTweenAnimation* show = showAnimation.Get()) show->Stop();
    MTweens::MTweenAnimation* hide = hideAnimation.Get();
    if (!hide) return;
    if (immediately)
        hide->SetEndState();
    else
        hide->PlayForward();
}

}  // namespace kitchen
