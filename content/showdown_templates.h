#pragma once

namespace kitchen::content {

// The stand-in of the boss day's order screen: the boss's line and a start
// button.
void RegisterShowdownTemplates();

}  // namespace kitchen::content
