/*
 * Finds the feedback configured for a button kind by a linear search and plays it.
 */
#include "foundation/feedback/game_feedbacks.h"

namespace kitchen {

void GameFeedbacks::PlayButtonFeedback(ButtonType type) const {
    for (const ButtonFeedbackInfo& info : buttonFeedbackInfos) {
        if (info.type != type) continue;
        info.feedback.TryPlayAudio();
        info.feedback.TryPlayTaptic();
        return;
    }
}

void GameFeedbacks::FromJson(const nlohmann::json& data) {
    // Read into a fresh list: a missing key empties the records, while a parse error that throws
    // leaves the old ones.
    std::vector<ButtonFeedbackInfo> infos;
    if (auto it = data.find("buttonFeedbackInfos"); it != data.end()) it->get_to(infos);
    buttonFeedbackInfos = std::move(infos);
}

}  // namespace kitchen
