#pragma once

#include "engine/core/scriptable_object.h"

namespace kitchen {

// A settings asset with no data of its own.
class AssetContainer : public engine::ScriptableObject {};

}  // namespace kitchen
