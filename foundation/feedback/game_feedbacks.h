#pragma once

#include <vector>

#include "engine/util/json.h"
#include "foundation/feedback/feedback.h"
#include "foundation/singletons/scriptable_singleton.h"

namespace kitchen {

// The feedback of each button kind (assets/settings/GameFeedbacks.json).
class GameFeedbacks : public ScriptableSingleton<GameFeedbacks> {
public:
    enum class ButtonType : int { None = 0, Default = 1, Positive = 2, Negative = 3 };

    struct ButtonFeedbackInfo {
        ButtonType type = ButtonType::None;
        Feedback feedback;
        ENGINE_JSON_RECORD(ButtonFeedbackInfo, type, feedback)
    };

    std::vector<ButtonFeedbackInfo> buttonFeedbackInfos;

    // The sound and vibration of the first record of that kind; nothing
    // when no record matches.
    void PlayButtonFeedback(ButtonType type) const;

    // {"buttonFeedbackInfos": [{"type": 1, "feedback": {...}}]}
    void FromJson(const nlohmann::json& data) override;
};

}  // namespace kitchen
