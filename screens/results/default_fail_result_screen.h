#pragma once

#include "screens/results/result_screen.h"

namespace kitchen {

// The failed-level result: a result screen with nothing of its own. The
// level loop never shows it.
class DefaultFailResultScreen : public ResultScreen {};

}  // namespace kitchen
