#pragma once

#include <functional>
#include <vector>

#include "core/tableware/tableware_container.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "foundation/scene/trigger_handler.h"
#include "foundation/utilities/enum_names.h"
#include "foundation/values/min_max.h"
#include "stations/ingredients/knife/knife.h"

namespace kitchen {

KITCHEN_NAMED_ENUM(CuttingBoardState, int32_t,
    (Default, 0),
    (MoveUp, 1),
    (MoveDown, 2),
    (Clear, 3),
);

struct CuttingBoardStateInfo {
    CuttingBoardState state = CuttingBoardState::Default;
    std::vector<engine::Ref<engine::GameObject>> activateObjects;
};

// The container of the cutting stage: it holds the ingredients while they
// are chopped, carries the knife, calms the pieces with extra drag while
// they are cut and loosens them before they go, and empties itself into the
// next vessel by the player scraping it with the knife, or by tipping.
class CuttingBoard : public TablewareContainer {
public:
    // Authored.
    engine::Ref<engine::Transform> autoUnloadTransform;
    engine::Ref<TriggerHandler> triggerHandler;
    engine::Ref<kitchen::Knife> knife;
    engine::Ref<engine::Transform> knifeTransform;
    std::vector<CuttingBoardStateInfo> cuttingBoardStateInfos;
    MinMaxFloat cutStateObjectsDrag;
    MinMaxFloat cutStateObjectsAngularDrag;
    engine::AnimationCurve cutStateChangeDragCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float cutStateChangeDragDuration = 0.0f;
    MinMaxFloat unloadStateObjectsDrag;
    MinMaxFloat unloadStateObjectsAngularDrag;
    engine::AnimationCurve unloadStateChangeDragCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float unloadStateChangeDragDuration = 0.0f;
    engine::Ref<engine::Transform> centerTransform;
    engine::Ref<engine::GameObject> unloadParticleSystem;
    float unloadParticlesPercent = 0.2f;

    kitchen::Knife* CurrentKnife() const { return knife.Get(); }
    engine::Transform* CenterTransform() const { return centerTransform.Get(); }

    void ShowKnife();
    void HideKnife();
    void TriggerSetActive(bool active);
    void SetCutStateObjectsDrag();
    void SetUnlaodStateObjectsDrag();
    void SetState(CuttingBoardState state);
    using TablewareContainer::SetState;
    // Nothing for no knife; with setTransform the knife takes the board's knife pose.
    void SetKnife(kitchen::Knife* newKnife, bool setTransform);

    // Hands the pieces over: every piece is woken (some get a trail), then
    // the knife scrapes them off, or, with automatic cleaning, the tipped
    // board sheds them. Never calls back itself: the receiver completes when
    // the last piece has left.
    void UnloadCookedObjects(ITablewareContainer* tablewareContainer, std::function<void()> onFinishCallback) override;

protected:
    void Awake() override;
    void Start() override { SetState(CuttingBoardState::Default); }
    void OnDestroy() override;
    engine::Transform* GetAnchorUnloadTransform() const override;

private:
    void ChangeDrag(const MinMaxFloat& drag, const MinMaxFloat& angularDrag, const engine::AnimationCurve& curve,
                    float duration);

    engine::RoutineHandle _lastDragChange;
};

}  // namespace kitchen
