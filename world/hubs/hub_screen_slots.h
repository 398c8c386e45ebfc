#pragma once

#include <string>

namespace kitchen {

// What both hub popups report as they open, and the label of their close
// button ("day_x" and the day number).
void TrackHubScreenShown();
std::string HubCloseLabel();

}  // namespace kitchen
