#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {

// An on/off control: a click flips it while it is interactable. Its
// graphic (a check mark) shows exactly while it is on: at once without a
// transition, else fading in or out over fadeDuration (unscaled).
class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class Transition { None = 0, Fade = 1 };

    Event<bool> onValueChanged;
    Ref<Graphic> graphic;
    Transition transition = Transition::None;
    float fadeDuration = 0.1f;

    bool GetIsOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Show(bool animated);
    bool isOn_ = true;
};

}  // namespace engine
