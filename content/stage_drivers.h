#pragma once

namespace kitchen {

// Registers every station's autoplayer driver and, through
// RegisterAllScreenDrivers, every screen's; the app and the end-to-end
// tests call it once before autoplaying. Calling it again changes nothing.
void RegisterAllStageDrivers();

}  // namespace kitchen
