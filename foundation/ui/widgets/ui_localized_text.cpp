/*
 * Writes the localised string of a key into the text on the same object. SetLocalizedString
 * initialises first, so a key can be set before Awake has run.
 */
#include "foundation/ui/widgets/ui_localized_text.h"

#include <utility>

namespace kitchen {

// Copying cachedText and isInitialized would leave the copy writing into the original's text.
UILocalizedText::UILocalizedText(const UILocalizedText& other)
    : engine::Component(other), setOnAwake(other.setOnAwake), localizationCode(other.localizationCode) {}

void UILocalizedText::Awake() { Initialize(); }

void UILocalizedText::SetLocalizationCode(std::string code) {
    localizationCode = std::move(code);
    Localize();
}

void UILocalizedText::Localize() {
    if (!localizationCode.empty()) SetLocalizedString();
}

void UILocalizedText::Initialize() {
    if (isInitialized) return;
    // Set before Localize, which comes back here through SetLocalizedString and would otherwise
    // recurse without end.
    isInitialized = true;
    cachedText = GetComponent<engine::Text>();
    if (setOnAwake) Localize();
}

void UILocalizedText::ApplyLocalized(std::string text) {
    static constexpr std::string_view kBreak = "<n>";
    // The search resumes just past the inserted newline.
    for (size_t at = text.find(kBreak); at != std::string::npos; at = text.find(kBreak, at + 1))
        text.replace(at, kBreak.size(), "\n");
    if (engine::Text* label = cachedText.Get()) label->SetText(std::move(text));
}

}  // namespace kitchen
