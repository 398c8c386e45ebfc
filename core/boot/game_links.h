#pragma once

namespace kitchen {

// Hands the lower floors what they read of the floors above them: the
// economy's balances and collect effects to the UI, the settings' hub layout
// to the popups, the cheats to the debug console, the player's progress to
// the SDK wrapper and the recipes, and the shop's ingredients to the recipe
// generator. The game calls it once as it boots (tests before they play);
// calling it again changes nothing. The links outlive engine resets.
void InstallGameLinks();

}  // namespace kitchen
