#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/tableware/serving_vessel.h"
#include "engine/physics/physics_event_receiver.h"
#include "engine/reactive/disposable.h"
#include "foundation/feedback/feedback.h"
#include "foundation/values/min_max.h"
#include "stations/serving/popcorn/corn_grain.h"

namespace kitchen {

// The hot pan under the cob: a kernel that lies in its trigger for its
// cooking time pops into a popcorn piece; one that leaves stops cooking and
// starts afresh when it falls back in. The kernels it catches and the
// popcorn they become are its cooked objects, carried with it, and it tips
// them out through its authored unload animation.
class CornFryingPan : public ServingVessel, public engine::PhysicsEventReceiver {
public:
    MinMaxFloat popcornCookingTime{1.0f, 1.0f};
    std::vector<engine::Ref<engine::GameObject>> popcornTemplates;
    Feedback popcornCreationFeedback;
    float delayBetweenPopcornCreationFeedbacks = 0.2f;

    bool IsCooking(const CornGrain* grain) const;
    int CookingCount() const { return static_cast<int>(_cookingGrains.size()); }
    // Pops a kernel still cooking: a popcorn piece where it was, the kernel gone.
    void CreatePopcorn(CornGrain* grain);

    // Tips the popcorn out and calls back once the tip has ended, so the
    // receiver's capture is open for the whole pour; without an authored
    // tip the pan calls back at once.
    void UnloadCookedObjects(ITablewareContainer* tablewareContainer, std::function<void()> onFinishCallback) override;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    struct Cooking {
        engine::Ref<CornGrain> grain;
        engine::Disposable timer;
    };
    std::map<int64_t, Cooking> _cookingGrains;
    double _lastFeedbackTime = -1e9;
};

}  // namespace kitchen
