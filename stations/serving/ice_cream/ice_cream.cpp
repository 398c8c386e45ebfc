/*
 * Builds an ice cream from authored templates: one ball and one cone, each looked up by kind. The
 * parameterless Create draws the kinds at random and passes them to the other overload, which
 * destroys the old pieces before making new ones.
 */
#include "stations/serving/ice_cream/ice_cream.h"

#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/values/transform_extension.h"

namespace kitchen {

namespace {

// The result points into the authored vector, so it holds only while that vector is unchanged.
template <class Info>
const Info* RandomInfo(const std::vector<Info>& infos, const char* what) {
    if (infos.empty()) {
        engine::Log::Warning(std::string("IceCream: no ") + what + " kinds authored; the ice cream has none");
        return nullptr;
    }
    return &infos[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(infos.size())))];
}

}  // namespace

void IceCream::Create(IceCreamBallType ballType, IceCreamConeType coneType) {
    if (RotatingBall* old = run_.ball.Get()) engine::Destroy(old->GetGameObject());
    // Cleared before the search, so a kind that no info has leaves no reference to the destroyed
    // ball.
    run_.ball = nullptr;
    for (const BallInfo& info : ballInfos) {
        if (info.ballType != ballType) continue;
        if (RotatingBall* ball = engine::Instantiate<RotatingBall>(info.ballTemplate.Get(), initialBallParent.Get(), false)) {
            TransfromExtension::ResetTransform(ball->GetTransform());
            // The ball rests on the cone without physics until a stage switches it on.
            ball->SwitchPhysics(false);
            run_.ball = ball;
        }
        break;
    }
    if (engine::GameObject* old = run_.cone.Get()) engine::Destroy(old);
    run_.cone = nullptr;
    for (const ConeInfo& info : coneInfos) {
        if (info.coneType != coneType) continue;
        if (engine::GameObject* cone = engine::Instantiate(info.coneTemplate.Get(), coneParent.Get())) {
            TransfromExtension::ResetTransform(cone->GetTransform());
            run_.cone = cone;
        }
        break;
    }
    SetTray(tray.Get());
}

void IceCream::Create() {
    // A kind listed twice gets two chances in the draw, yet Create always builds its first entry.
    const BallInfo* ball = RandomInfo(ballInfos, "ball");
    const ConeInfo* cone = RandomInfo(coneInfos, "cone");
    Create(ball ? ball->ballType : IceCreamBallType::None, cone ? cone->coneType : IceCreamConeType::None);
}

void IceCream::UnloadCookedObjects(ITablewareContainer* /*tablewareContainer*/,
                                   std::function<void()> onFinishCallback) {
    // Reports completion at once, so a caller waiting for the pour goes on.
    if (onFinishCallback) onFinishCallback();
}

}  // namespace kitchen
