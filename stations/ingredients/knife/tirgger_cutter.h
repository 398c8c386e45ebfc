#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_event_receiver.h"
#include "foundation/feedback/feedback.h"
#include "stations/ingredients/cuttables/cuttable.h"

namespace kitchen {

class Cuttable;
class ILevel;

// The box trigger under a blade. Armed by a chop, it collects the
// ingredient objects it touches (at most maxTargets a stroke) and slices
// them one per frame along the blade plane, pushing the pieces apart;
// whatever cannot be cut is pushed instead.
class TirggerCutter : public engine::Component, public engine::PhysicsEventReceiver {
public:
    using CutFinish = std::function<void(bool, const std::vector<Cuttable*>&)>;

    // Raised with the cutter after each stroke that cut something.
    static engine::Action<TirggerCutter*>& OnCut();

    // Authored.
    engine::Event<> onCutObject;
    engine::Ref<engine::BoxCollider> collider;
    int maxTargets = 10;
    Feedback boardCollisionFeedback;
    Feedback cutFeedback;

    engine::Event<>& OnCutObject() { return onCutObject; }

    // Arms the trigger for one stroke; the completion gets (true, the pieces)
    // when something was cut, else (false, none). maxDistance is unused.
    void Cut(float force, float maxDistance, CutFinish completion);

    // The objects collected for the coming stroke.
    const std::vector<engine::Ref<Cuttable>>& Collected() const { return run_.cuttableList; }
    bool IsCutting() const { return !run_.canCut; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine CutRoutine(engine::Vector3 position, engine::Vector3 normal, engine::Quaternion rotation,
                               engine::Plane plane, std::vector<engine::Ref<Cuttable>> cuttables);
    bool CutObject(const engine::Vector3& position, const engine::Vector3& normal, const engine::Quaternion& rotation,
                   const engine::Plane& plane, Cuttable* cuttable, std::vector<Cuttable*>& pieces);
    void Complete(const std::vector<Cuttable*>& pieces, int cutCount);
    void SetTriggerOn(bool on);

    struct Run {
        int targetCounter = 0;
        engine::Ref<engine::Component> cachedLevel;
        engine::Plane cutPlane;
        float cutForce = 0.0f;
        bool isCut = false;
        bool cut = false;
        bool canCut = true;
        CutFinish onCutFinishCallback;
        std::vector<engine::Ref<Cuttable>> cuttableList;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
