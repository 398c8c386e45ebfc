/*
 * Draws a fill value as a bar and a percentage, and animates it between two values.
 * PlayFillAnimation starts the Fill coroutine, which calls UpdateProgressBar once per frame and
 * the callback after the last draw.
 */
#include "screens/menu/filled_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace kitchen {

void FilledProgressBar::UpdateProgressBar(float value) {
    if (UIProgressBar* bar = progressBar.Get()) bar->UpdateFill(value, true);
    engine::Text* label = levelResultLabel.Get();
    if (!label) return;
    // 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5 and shows 38.
    const float percent = value * 100.0f;
    // The current rounding mode rounds halves to the even neighbour.
    const long shown = std::lrint(percent);
    std::string text = levelResultLabelFormat;
    const std::string number = std::to_string(shown);
    // Replaces each placeholder; the search resumes behind the inserted number.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    label->SetText(text);
}

void FilledProgressBar::PlayFillAnimation(float startValue, float endValue, std::function<void()> callback) {
    StartCoroutine(Fill(startValue, endValue, std::move(callback)));
}

engine::Routine FilledProgressBar::Fill(float startValue, float endValue, std::function<void()> callback) {
    float elapsed = 0.0f;
    // Nothing is drawn on the first frame.
    co_await engine::NextFrame{};
    while (true) {
        elapsed += engine::Time::DeltaTime();
        // A duration of zero or less jumps to the end and avoids the division.
        const float t = progressBarFillDuration > 0.0f ? std::clamp(elapsed / progressBarFillDuration, 0.0f, 1.0f)
                                                       : 1.0f;
        // The clamp keeps a curve that overshoots from drawing outside startValue and endValue.
        const float e = std::clamp(progressBarFillCurve.Evaluate(t), 0.0f, 1.0f);
        UpdateProgressBar(startValue + e * (endValue - startValue));
        // Tested after drawing, so the final value is on screen before the callback.
        if (engine::TimeReached(elapsed, progressBarFillDuration)) break;
        co_await engine::NextFrame{};
    }
    if (callback) callback();
}

}  // namespace kitchen
