#pragma once

#include <string>

namespace kitchen::content {

// The scene the game starts in: the loading screen and its bar. It loads
// the main scene ("SampleScene"), which holds the kitchen, the interface
// root, the application and game managers and the restaurant director.
inline const std::string kLoadingSceneName = "Loading";

// Registers both scenes (and every template they use). Safe to call again.
void RegisterScenes();

}  // namespace kitchen::content
