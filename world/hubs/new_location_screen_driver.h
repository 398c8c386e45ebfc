#pragma once

namespace kitchen {

// The autoplayer's driver of the new location's announcement: continue,
// once it has played in.
void RegisterNewLocationScreenDriver();

}  // namespace kitchen
