#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/scene/trigger_handler.h"

namespace kitchen {

// How much of the pie pan the dough covers: the share of its zones that
// hold at least one collider. Completes once, when every zone is covered,
// and stops listening then or when destroyed.
class DoughLevelProgressChecker : public engine::Component {
public:
    engine::Event<> onOperationComplete;
    std::vector<engine::Ref<TriggerHandler>> levelTriggerHandlers;

    engine::Event<>& OnOperationComplete() { return onOperationComplete; }
    engine::ReactiveProperty<float>& Progress() { return *_progress; }
    // Drops every enter and exit listener of the zones and the completion's listeners.
    void ClearListeners();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnter(TriggerHandler* zone, engine::Collider* other);
    void OnExit(TriggerHandler* zone, engine::Collider* other);
    void Publish();

    // Run-time state: a clone starts afresh.
    struct Run {
        std::map<const TriggerHandler*, std::vector<const engine::Collider*>> triggered;
        std::vector<const TriggerHandler*> covered;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } _run;
    std::shared_ptr<engine::ReactiveProperty<float>> _progress = std::make_shared<engine::ReactiveProperty<float>>(0.0f);
};

}  // namespace kitchen
