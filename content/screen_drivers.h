#pragma once

namespace kitchen {

// Registers every screen's and popup's autoplayer driver; RegisterAllStageDrivers
// calls it. Calling it again changes nothing.
void RegisterAllScreenDrivers();

}  // namespace kitchen
