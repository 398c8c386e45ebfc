#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/sdk/plovix.h"
#include "engine/ui/text.h"

namespace kitchen {

// A UI text filled from the localisation by its key; "<n>" in a localised
// string becomes a line break.
class UILocalizedText : public engine::Component {
public:
    UILocalizedText() = default;
    // A copy is not initialised yet: it takes its own object's text.
    UILocalizedText(const UILocalizedText& other);

    bool setOnAwake = true;
    std::string localizationCode;

    // Stores the key and localises.
    void SetLocalizationCode(std::string code);
    // Fills the text when a key is set.
    void Localize();
    // Once: takes the text of its object and, with setOnAwake, localises.
    void Initialize();
    // The localised string of the key with up to five values filled in.
    template <class... Values>
    void SetLocalizedString(const Values&... values) {
        Initialize();
        ApplyLocalized(engine::sdk::Plovix::getLocalizedString(localizationCode, values...));
    }

    engine::Text* CachedText() const { return cachedText.Get(); }
    bool IsInitialized() const { return isInitialized; }

protected:
    void Awake() override;

private:
    void ApplyLocalized(std::string text);

    engine::Ref<engine::Text> cachedText;
    bool isInitialized = false;
};

}  // namespace kitchen
