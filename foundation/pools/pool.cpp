/*
 * Supplies the parts of Pool that do not depend on its element type: naming, clock, trim
 * arithmetic and log output.
 */
#include "foundation/pools/pool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/util/log.h"

namespace kitchen::OstrelPoolManager::detail {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

double PoolClock() {
    return engine::Time::TimeSinceStart();
}

int TrimSteps(double elapsed, float speed) {
    const double steps = elapsed / static_cast<double>(speed);
    // Written as a negation so that NaN, as from 0 / 0, also gives 0.
    if (!(steps > 0.0)) return 0;
    // Checked before the cast, since converting an out-of-range double to int is undefined.
    if (steps >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(steps);
}

void PoolLog(bool debug, const std::string& identifier, int count, const std::string& message) {
    if (!debug) return;
    engine::Log::Info("[" + identifier + "] (" + std::to_string(count) + " items) " + message);
}

void PoolWarning(const std::string& identifier, int count, const std::string& message) {
    engine::Log::Warning("[" + identifier + "] (" + std::to_string(count) + " items) " + message);
}

}  // namespace kitchen::OstrelPoolManager::detail
