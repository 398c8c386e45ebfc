#pragma once

#include <functional>
#include <vector>

#include "core/tableware/serving_vessel.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/event.h"
#include "stations/cooking/blender/liquid_controller.h"
#include "stations/serving/drink/liquid.h"
#include "stations/serving/i_object_decorable.h"

namespace kitchen {

// The glass the drink machine fills: its liquid rises with every pour and
// takes the mix of every liquid poured so far, weighted by how much of each
// went in; it says once when it is full, moves under a tap at its own speed
// and carries the decoration point a drink decoration lands on.
class DrinkMachineGlass : public ServingVessel, public ILiquidContainer, public IObjectDecorable {
public:
    // How much of the glass's height one liquid filled.
    struct LiquidFilling {
        Liquid liquid;
        float fill = 0.0f;
    };

    // Authored.
    engine::Event<> onGlassIsFull;
    engine::Ref<kitchen::LiquidController> liquidController;
    float moveVelocity = 30.0f;
    engine::AnimationCurve moveCurvy = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Transform> decorationObjectTransform;

    // Raised once per listener: the listeners are removed as it fires.
    engine::Event<>& OnGlassIsFull() { return onGlassIsFull; }
    kitchen::LiquidController* LiquidController() const override { return liquidController.Get(); }
    engine::Transform* DecorationObjectTransform() const override { return decorationObjectTransform.Get(); }
    const std::vector<LiquidFilling>& Fillings() const { return run_.fillings; }

    // Raises the liquid by additionalFill times the cylinder's height and
    // mixes the colour anew; while nothing has been poured the colour stays.
    void AddFill(float additionalFill, const Liquid& liquid);
    // Moves from where it is to the target's pose at moveVelocity, replacing
    // a running move; a speed of 0 or less lands at once.
    void MoveTo(engine::Transform* target, std::function<void()> onFinishCallback);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Run {
        engine::RoutineHandle move;
        std::vector<LiquidFilling> fillings;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
