/*
 * Switches the board's knife, trigger and state objects, changes the drag of the ingredients, and
 * starts the unloading. The drag changes and the unloading work on the shared ingredient registry
 * rather than on the board's own list. Unloading ends with the knife registered as the player's
 * tool in cleaning mode, or, with automatic cleaning, with no tool at all. Trails given to pieces
 * are stopped by a trigger-exit listener and then retire themselves.
 */
#include "stations/ingredients/cutting/cutting_board.h"

#include <utility>

#include "core/level/level.h"
#include "core/motion/timed_move.h"
#include "core/settings/game_settings.h"
#include "core/tableware/drag_change.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/util/random.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/utilities/common_utility.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/cuttables/particle_system_auto_destroy.h"

namespace kitchen {

void CuttingBoard::Awake() {
    TablewareContainer::Awake();
    TriggerSetActive(false);
}

void CuttingBoard::OnDestroy() {
    if (TriggerHandler* top = triggerHandler.Get()) top->TriggerEnterEvent().RemoveAllListeners();
    TablewareContainer::OnDestroy();
}

void CuttingBoard::ShowKnife() {
    if (kitchen::Knife* k = knife.Get()) CommonUtility::SetObjectActive(k->GetGameObject(), true);
}

void CuttingBoard::HideKnife() {
    if (kitchen::Knife* k = knife.Get()) CommonUtility::SetObjectActive(k->GetGameObject(), false);
}

void CuttingBoard::TriggerSetActive(bool active) {
    if (TriggerHandler* top = triggerHandler.Get()) CommonUtility::SetObjectActive(top->GetGameObject(), active);
}

// Works in two passes, because an object may be listed under several states: everything is
// switched off first, then the wanted state's objects go on. In a single pass a later entry could
// switch off what an earlier one had just switched on. The first entry for the state wins, and a
// state without an entry leaves all the listed objects off.
void CuttingBoard::SetState(CuttingBoardState state) {
    for (const CuttingBoardStateInfo& info : cuttingBoardStateInfos)
        for (const auto& object : info.activateObjects) CommonUtility::SetObjectActive(object.Get(), false);
    for (const CuttingBoardStateInfo& info : cuttingBoardStateInfos)
        if (info.state == state) {
            for (const auto& object : info.activateObjects) CommonUtility::SetObjectActive(object.Get(), true);
            return;
        }
}

engine::Transform* CuttingBoard::GetAnchorUnloadTransform() const {
    return GameSettings::Instance()->cuttingBoardCleanType == CuttingBoardCleanType::Auto ? autoUnloadTransform.Get()
                                                                                         : unloadTransform.Get();
}

void CuttingBoard::ChangeDrag(const MinMaxFloat& drag, const MinMaxFloat& angularDrag,
                              const engine::AnimationCurve& curve, float duration) {
    if (_lastDragChange) StopCoroutine(std::exchange(_lastDragChange, {}));
    // Walks a copy of the registry, so ingredients that register or leave meanwhile cannot upset
    // the loop.
    for (Cuttable* cuttable : std::vector<Cuttable*>(CuttablesController::Cuttables()))
        _lastDragChange =
            StartCoroutine(TimedMove(duration, DragChange(cuttable->CachedRigidbody(), drag, angularDrag, curve), {}));
}

void CuttingBoard::SetCutStateObjectsDrag() {
    ChangeDrag(cutStateObjectsDrag, cutStateObjectsAngularDrag, cutStateChangeDragCurve, cutStateChangeDragDuration);
}

void CuttingBoard::SetUnlaodStateObjectsDrag() {
    ChangeDrag(unloadStateObjectsDrag, unloadStateObjectsAngularDrag, unloadStateChangeDragCurve,
               unloadStateChangeDragDuration);
}

// The knife keeps its world pose while it is reparented and moves only when a pose is asked for
// and authored. The previous knife is merely forgotten here, so a caller that wants it gone must
// destroy it first.
void CuttingBoard::SetKnife(kitchen::Knife* newKnife, bool setTransform) {
    if (!newKnife) return;
    knife = newKnife;
    engine::Transform* t = newKnife->GetTransform();
    t->SetParent(GetTransform(), true);
    if (setTransform && knifeTransform) {
        t->SetPosition(knifeTransform->GetPosition());
        t->SetRotation(knifeTransform->GetRotation());
    }
}

void CuttingBoard::UnloadCookedObjects(ITablewareContainer* /*tablewareContainer*/,
                                       std::function<void()> /*onFinishCallback*/) {
    Level* level = engine::FindObjectOfType<Level>();
    PlayerController* player = level ? level->GetPlayerController() : nullptr;
    if (player) player->RemoveAllListeners();
    engine::GameObject* trail = unloadParticleSystem.Get();
    // Without a trail template there is no pool, and the loop below still wakes every body.
    OstrelPoolManager::TemplatePool* pool =
        trail ? OstrelPoolManager::PoolManager::Instance()->GetTemplatePool("unloadParticlesKnife", {trail}) : nullptr;
    for (Cuttable* cuttable : std::vector<Cuttable*>(CuttablesController::Cuttables())) {
        engine::Rigidbody* body = cuttable->CachedRigidbody();
        if (!body) continue;
        body->WakeUp();
        // The share of pieces with a trail: at 0.2 a draw of 0.15 gets one and a draw of 0.7 does
        // not.
        if (engine::Random::Value() > unloadParticlesPercent || !pool) continue;
        engine::GameObject* effect = pool->Pop();
        if (!effect || !effect->GetComponent<engine::ParticleSystem>()) continue;
        // An effect that comes back from the pool may already carry the component, and it must not
        // get a second one.
        if (!effect->GetComponent<ParticleSystemAutoDestroy>()) effect->AddComponent<ParticleSystemAutoDestroy>();
        effect->GetTransform()->SetParent(body->GetTransform(), true);
        effect->GetTransform()->SetPosition(body->GetTransform()->GetPosition());
    }
    // A piece that leaves the board's volume stops its trail, which ParticleSystemAutoDestroy
    // collects once the system is no longer alive. Kinematic bodies are ignored.
    if (TriggerHandler* detect = DetectObjectsTriggerHandler())
        detect->TriggerExitEvent().AddListener(
            [](TriggerHandler*, engine::Collider* other) {
                engine::Rigidbody* body = other ? other->GetAttachedRigidbody() : nullptr;
                if (!body || body->IsKinematic()) return;
                if (auto* particles = body->GetGameObject()->GetComponentInChildren<engine::ParticleSystem>())
                    particles->Stop();
            },
            this);
    // A board that tips by itself needs no tool, so the player is left without listeners.
    if (GameSettings::Instance()->cuttingBoardCleanType == CuttingBoardCleanType::Auto) return;
    kitchen::Knife* k = knife.Get();
    if (!k) return;
    k->SetKnifeBehaviorType(kitchen::Knife::KnifeBehaviorType::Clean);
    // The player's listeners were all removed above, so the knife has to be added again to receive
    // input.
    if (player) {
        IInteractable* tool = k;
        player->AddListeners(std::span<IInteractable* const>(&tool, 1));
    }
}

}  // namespace kitchen
