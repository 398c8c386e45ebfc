#pragma once

#include <string>

namespace kitchen::content {

// The serving vessels: a glass that tips its content out over its rim and
// a plate that tips it off its edge. Each stands on its base at its pivot,
// with its detect volume switched off until a capture or a hand-over opens it.
inline const std::string kGlassPath = "Tableware/Glass";
inline const std::string kPlatePath = "Tableware/Plate";

void RegisterTablewareTemplates();

}  // namespace kitchen::content
