/*
 * Flips an on/off value by click or from code and shows it on a graphic. SetIsOn drops an equal
 * value, else stores and shows the new one before raising the event, so listeners read the new
 * state.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    const bool changed = on != isOn_;
    isOn_ = on;
    Show(changed && transition != Transition::None && fadeDuration > 0.0f && GetGameObject()->ActiveInHierarchy());
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() { Show(false); }

void Toggle::Show(bool animated) {
    Graphic* g = graphic.Get();
    if (!g) return;
    // A running fade-out has to go first, or its completion could switch off a mark that is on
    // again.
    Tweens::Kill(g);
    Color c = g->GetColor();
    if (!animated) {
        c.a = isOn_ ? 1.0f : 0.0f;
        g->SetColor(c);
        g->SetEnabled(isOn_);
        return;
    }
    // Fades from where the mark stands; off ends switched off.
    if (isOn_) {
        // A switched-off mark fades in from 0, while one caught fading out continues from its
        // present alpha.
        if (!g->IsEnabled()) c.a = 0.0f;
        g->SetColor(c);
        g->SetEnabled(true);
    }
    // The callbacks outlive this call, so they hold a Ref and test it before each use.
    Ref<Graphic> mark(g);
    const bool on = isOn_;
    Tweens::To([mark] { return mark ? mark->GetColor().a : 0.0f; },
               [mark](float a) {
                   if (!mark) return;
                   Color k = mark->GetColor();
                   k.a = a;
                   mark->SetColor(k);
               },
               on ? 1.0f : 0.0f, fadeDuration)
        .SetTarget(g)
        .SetUpdate(true)
        .OnComplete([mark, on] {
            if (mark && !on) mark->SetEnabled(false);
        });
}

}  // namespace engine
