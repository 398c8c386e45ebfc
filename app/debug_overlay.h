#pragma once

namespace kitchen::app {

// Draws the debug console with Dear ImGui while it is shown: its options
// panel's buttons and fields, and the overlay widgets of the debug layer.
void DrawDebugOverlay();

}  // namespace kitchen::app
