#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/util/math.h"

namespace kitchen {
class LocationMap;
class RateUsPopupNew;
}

namespace kitchen::content {

// The days map's strip and point.
inline const std::string kMapSplinePath = "UI/Results/MapSpline";
inline const std::string kMapPointPath = "UI/Results/MapPoint";
// The feedback row's item and the icons of its bubbles; an offer's button.
inline const std::string kFeedbackItemPath = "UI/Results/FeedbackItem";
inline const std::string kFeedbackIconPath = "UI/Results/FeedbackIcon";
inline const std::string kOfferButtonPath = "UI/Results/OfferButton";

// The rate-us prompt the screen manager keeps under parent, switched off.
RateUsPopupNew* AddRateUsPrompt(engine::GameObject& parent);

// A days map under parent, centred at position from the parent's middle:
// the hub's picture and name over the strips and points.
LocationMap* AddLocationMap(engine::GameObject& parent, const engine::Vector2& position);

// Registers the level result screen, its panels, the days map and the
// surprise box popup.
void RegisterResultScreenTemplates();

}  // namespace kitchen::content
