/*
 * Builds the scratch path once from the process id, so programs running together get separate
 * folders; creates nothing on disk.
 */
#include "tests/support/engine_fixture.h"

#include <unistd.h>

#include <string>

namespace kitchen::testing {

std::filesystem::path EngineTest::ScratchDataDirectory() {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kitchen-test-" + std::to_string(::getpid()));
    return dir;
}

}  // namespace kitchen::testing
