#pragma once

namespace kitchen {

// Keeps the player's progress on disk: the preference store is flushed when
// the application goes to the background, quits or runs short of memory
// (writes otherwise only reach the store's memory). Installed once as the
// game boots; installing again changes nothing.
void FlushPrefsOnLifecycle();

}  // namespace kitchen
