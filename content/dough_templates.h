#pragma once

#include <string>

namespace kitchen::content {

// The dough station: the pie pan with its pie, coverage zones and render
// camera, and the drop the piping bag makes.
inline const std::string kPiePanPath = "Dough/PiePan";
inline const std::string kDoughDropPath = "Dough/Drop";

void RegisterDoughTemplates();

}  // namespace kitchen::content
