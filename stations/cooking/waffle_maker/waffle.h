#pragma once

#include "engine/core/transform.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/serving/i_object_decorable.h"

namespace kitchen {

// The waffle the waffle maker bakes: an ingredient object that decorations
// land on, at its decoration transform.
class Waffle : public Cuttable, public IObjectDecorable {
public:
    engine::Ref<engine::Transform> decorationObjectTransform;

    engine::Transform* DecorationObjectTransform() const override { return decorationObjectTransform.Get(); }
};

}  // namespace kitchen
