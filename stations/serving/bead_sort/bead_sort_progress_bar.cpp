/*
 * Shows a container's progress as a whole percent and plays the label's show and hide animations.
 * The text, colour and animation references are optional: a call whose reference is missing does
 * nothing.
 */
#include "stations/serving/bead_sort/bead_sort_progress_bar.h"

#include <algorithm>
#include <cmath>

namespace kitchen {

namespace {

void Play(MTweens::MTweenAnimation* animation, bool immediately) {
    if (!animation) return;
    if (immediately)
        animation->SetEndState();
    else
        animation->PlayForwardFromStart();
}

}  // namespace

// Examples: 0.125 gives 12.5 and so 12, 0.375 gives 37.5 and so 38, and 1.2 is held to 100.
// Infinity gives 0, not 100, because the finite check comes before the clamp.
int BeadSortProgressBar::Percent(float progress) {
    const float v = progress * 100.0f;
    if (!std::isfinite(v)) return 0;
    // Held before the conversion, so no value leaves the int range; the
    // default rounding mode takes a half to the even neighbour.
    return static_cast<int>(std::nearbyint(std::clamp(v, 0.0f, 100.0f)));
}

std::string BeadSortProgressBar::PercentText(float progress) {
    return std::to_string(Percent(progress)) + "%";
}

void BeadSortProgressBar::Awake() {
    // Jumps to the end of the hide animation, so the label starts hidden without a visible fade.
    if (MTweens::MTweenAnimation* hide = hideAnimation.Get()) hide->SetEndState();
}

void BeadSortProgressBar::SetProgress(float progress) {
    if (engine::Text* label = text.Get()) label->SetText(PercentText(progress));
}

void BeadSortProgressBar::Show(bool immediately) {
    Play(showAnimation.Get(), immediately);
}

void BeadSortProgressBar::Hide(bool immediately) {
    Play(hideAnimation.Get(), immediately);
}

void BeadSortProgressBar::Initialize(const engine::Color& color) {
    if (engine::Text* label = text.Get()) label->SetColor(color);
}

}  // namespace kitchen
