#pragma once

#include <functional>
#include <vector>

#include "core/tableware/tableware_container.h"
#include "core/tableware/tray.h"
#include "engine/core/game_object.h"
#include "foundation/utilities/enum_names.h"
#include "stations/serving/ice_cream/rotating_ball.h"

namespace kitchen {

KITCHEN_NAMED_ENUM(IceCreamBallType, int32_t,
    (None, 0),
    (Caramel, 1),
    (Chocolate, 2),
    (Strawberry, 3),
    (Vanilla, 4),
);

KITCHEN_NAMED_ENUM(IceCreamConeType, int32_t,
    (None, 0),
    (Default, 1),
    (Chocolate, 2),
);

// A cone with one ball on it, served as it is: the customer eats it with
// the ice-cream animation. The rolling-ball stage lifts the ball off and
// puts it back.
class IceCream : public TablewareContainer {
public:
    struct BallInfo {
        IceCreamBallType ballType = IceCreamBallType::None;
        engine::Ref<RotatingBall> ballTemplate;
    };
    struct ConeInfo {
        IceCreamConeType coneType = IceCreamConeType::None;
        engine::Ref<engine::GameObject> coneTemplate;
    };
    // The ball's world scale and Euler angles (degrees) in one place.
    struct BallTransformInfo {
        engine::Vector3 scale{1.0f};
        engine::Vector3 rotation{0.0f};
    };

    // Authored.
    engine::Ref<engine::Transform> initialBallParent;
    engine::Ref<engine::Transform> ballParentAfterDecoration;
    BallTransformInfo ballDecorationTransformInfo;
    BallTransformInfo ballAfterDecorationTransformInfo;
    engine::Ref<engine::Transform> coneParent;
    std::vector<BallInfo> ballInfos;
    std::vector<ConeInfo> coneInfos;
    engine::Ref<kitchen::Tray> tray;

    engine::Transform* BallParentAfterDecoration() const { return ballParentAfterDecoration.Get(); }
    const BallTransformInfo& BallDecorationTransformInfo() const { return ballDecorationTransformInfo; }
    const BallTransformInfo& BallAfterDecorationTransformInfo() const { return ballAfterDecorationTransformInfo; }
    RotatingBall* Ball() const { return run_.ball.Get(); }
    engine::GameObject* Cone() const { return run_.cone.Get(); }

    // Replaces the ball and the cone by the first ones of the kinds; a kind
    // no info has leaves the ice cream without it.
    void Create(IceCreamBallType ballType, IceCreamConeType coneType);
    // A random ball, then a random cone; an empty list gives none of it, with a warning.
    void Create();

    // There is nothing to pour out.
    void UnloadCookedObjects(ITablewareContainer* tablewareContainer, std::function<void()> onFinishCallback) override;

private:
    struct Run {
        engine::Ref<RotatingBall> ball;
        engine::Ref<engine::GameObject> cone;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
