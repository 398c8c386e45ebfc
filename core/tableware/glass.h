#pragma once

#include "core/tableware/serving_vessel.h"
#include "stations/cooking/blender/liquid_controller.h"
#include "stations/serving/i_object_decorable.h"

namespace kitchen {

// The drink vessel: it holds the drink's liquid and the point where the
// drink's decoration sits, and rests in Free once awake.
class Glass : public ServingVessel, public ILiquidContainer, public IObjectDecorable {
public:
    engine::Ref<kitchen::LiquidController> liquidController;
    engine::Ref<engine::Transform> decorationObjectTransform;

    kitchen::LiquidController* LiquidController() const override { return liquidController.Get(); }
    engine::Transform* DecorationObjectTransform() const override { return decorationObjectTransform.Get(); }

    // The customer drinks: only the liquid goes; the pieces stay as they are.
    void Consume() override;

protected:
    void Awake() override;
};

}  // namespace kitchen
