#pragma once

namespace kitchen::content {

// Registers every scene and template the game builds in code. Safe to call
// more than once.
void RegisterAll();

}  // namespace kitchen::content
