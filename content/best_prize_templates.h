#pragma once

#include <string>

namespace kitchen::content {

// The best prize stage: an anchor in front of its own camera, which sees only
// the "BestPrize" layer and draws only when asked (into a texture).
inline const std::string kBestPrizeScenePath = "Art/BestPrizeScene";
inline constexpr const char* kBestPrizeLayer = "BestPrize";

void RegisterBestPrizeTemplates();

}  // namespace kitchen::content
