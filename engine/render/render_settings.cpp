/*
 * Defines the global settings as static members and puts them back to their defaults through one
 * reset hook. The values are shared by the whole program, so a change stays until it is
 * overwritten or reset.
 */
#include "engine/render/render_settings.h"

#include "engine/core/internal/reset_hook.h"

namespace engine {

bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;
Color RenderSettings::ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
ShadowQuality QualitySettings::shadows = ShadowQuality::All;
float QualitySettings::shadowDistance = 40.0f;
bool SystemInfo::supportsInstancing = true;

namespace {
detail::ResetHook g_reset([] {
    RenderSettings::ResetToDefaults();
    QualitySettings::ResetToDefaults();
    SystemInfo::ResetToDefaults();
});
}  // namespace

// Repeats the initialisers above, so both must change together: a density edited only there would
// return to 0.01 on the first reset.
void RenderSettings::ResetToDefaults() {
    fog = false;
    fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);
}

void QualitySettings::ResetToDefaults() {
    shadows = ShadowQuality::All;
    shadowDistance = 40.0f;
}

void SystemInfo::ResetToDefaults() { supportsInstancing = true; }

}  // namespace engine
