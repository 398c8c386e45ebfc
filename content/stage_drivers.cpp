#include "content/stage_drivers.h"

namespace kitchen {

// One line per station: Register<Station>StageDriver(), declared in the
// station's driver header beside its stage.
void RegisterAllStageDrivers() {}

}  // namespace kitchen
