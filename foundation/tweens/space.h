#pragma once

namespace kitchen::MTweens {

// The coordinate space a tween writes its target in.
enum class Space : int { World = 0, Local = 1 };

}  // namespace kitchen::MTweens
