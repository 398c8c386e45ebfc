/*
 * Each frame turns SDK and scene progress into one fraction, then into the mask's width and the
 * pen's position.
 */
#include "core/boot/plovix_load_progress.h"

#include <algorithm>

#include "core/boot/loading_screen.h"
#include "engine/sdk/plovix.h"

namespace kitchen {

void PlovixLoadProgress::Update() {
    const float p = std::clamp(
        engine::sdk::Plovix::getInitializationProgress() * 0.4f + LoadingScreen::LoadProgress * 0.6f, 0.0f, 1.0f);
    // With the SDK at 1.0 and the scene at 0.5, p is 0.4 + 0.3 = 0.7, which is 140 of the default
    // 200.
    currentLoadProgress = std::max(currentLoadProgress, p);
    const float w = initialWidthBlablabla * std::clamp(currentLoadProgress, 0.0f, 1.0f);
    currentSizeProgress = std::max(currentSizeProgress, w);
    if (auto* mask = maskTransform.Get()) {
        engine::Vector2 size = mask->GetSizeDelta();
        size.x = currentSizeProgress;
        mask->SetSizeDelta(size);
    }
    if (auto* pen = penTransform.Get()) pen->SetLocalPosition(engine::Vector3(currentSizeProgress, 0.0f, 0.0f));
}

}  // namespace kitchen
