#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace kitchen {

// A tray a vessel can stand on; the vessel stands at its tableware point.
class Tray : public engine::Component {
public:
    engine::Ref<engine::Transform> tablewareTransform;

    engine::Transform* TablewareTransform() const { return tablewareTransform.Get(); }
};

}  // namespace kitchen
