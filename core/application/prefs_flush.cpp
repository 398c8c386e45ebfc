/*
 * Subscribes a save of the preference store to three engine events; the static's initialiser runs
 * once, so later calls add no second set of handlers.
 */
#include "core/application/prefs_flush.h"

#include "engine/core/application.h"
#include "foundation/persistence/custom_prefs.h"

namespace kitchen {

void FlushPrefsOnLifecycle() {
    static const bool installed = [] {
        engine::Application::PauseChanged().Add([](bool paused) {
            if (paused) CustomPrefs::Save();
        });
        engine::Application::Quitting().Add([] { CustomPrefs::Save(); });
        engine::Application::LowMemory().Add([] { CustomPrefs::Save(); });
        return true;
    }();
    (void)installed;
}

}  // namespace kitchen
