#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// One of a hub upgrade button's sub-buttons, of which at most one shows:
// the state it stands for and its button.
template <class Type>
struct HubTypedButton {
    Type buttonType = Type::None;
    engine::Ref<UIAnimatedButtonWrapper> animatedButtonWrapper;
};

// The typed button of the type, or none.
template <class Type>
UIAnimatedButtonWrapper* FindTypedButton(const std::vector<HubTypedButton<Type>>& buttons, Type type) {
    for (const HubTypedButton<Type>& typed : buttons)
        if (typed.buttonType == type) return typed.animatedButtonWrapper.Get();
    return nullptr;
}

// Hides every typed button at once and hands each press to onPress with
// its type; the listeners belong to owner.
template <class Type>
void WireTypedButtons(const std::vector<HubTypedButton<Type>>& buttons, const engine::Object* owner,
                      const std::function<void(Type)>& onPress) {
    for (const HubTypedButton<Type>& typed : buttons) {
        UIAnimatedButtonWrapper* wrapper = typed.animatedButtonWrapper.Get();
        if (!wrapper) continue;
        wrapper->Hide(true);
        const Type type = typed.buttonType;
        if (wrapper->Button()) wrapper->OnClick().AddListener([onPress, type] { onPress(type); }, owner);
    }
}

// Removes the press listeners of every typed button.
template <class Type>
void UnwireTypedButtons(const std::vector<HubTypedButton<Type>>& buttons) {
    for (const HubTypedButton<Type>& typed : buttons)
        if (UIAnimatedButtonWrapper* wrapper = typed.animatedButtonWrapper.Get(); wrapper && wrapper->Button())
            wrapper->OnClick().RemoveAllListeners();
}

// Hides every typed button, animated.
template <class Type>
void HideTypedButtons(const std::vector<HubTypedButton<Type>>& buttons) {
    for (const HubTypedButton<Type>& typed : buttons)
        if (UIAnimatedButtonWrapper* wrapper = typed.animatedButtonWrapper.Get()) wrapper->Hide(false);
}

}  // namespace kitchen
