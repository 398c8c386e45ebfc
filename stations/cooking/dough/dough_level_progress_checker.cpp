/*
 * Turns enter and exit reports from a list of trigger zones into a published share of covered
 * zones. OnEnter and OnExit keep the colliders inside each zone, and the share is published again
 * when a zone becomes covered or loses its last collider. Once the covered count reaches the
 * list's size, completion fires and the listeners are dropped, so later exits no longer lower the
 * progress.
 */
#include "stations/cooking/dough/dough_level_progress_checker.h"

#include <algorithm>

namespace kitchen {

void DoughLevelProgressChecker::Awake() {
    _progress = std::make_shared<engine::ReactiveProperty<float>>(0.0f);
    _run.triggered.clear();
    _run.covered.clear();
    for (const auto& zone : levelTriggerHandlers) {
        TriggerHandler* handler = zone.Get();
        if (!handler) continue;
        // Indexing creates the zone's empty list; OnEnter and OnExit ignore a zone without an
        // entry.
        _run.triggered[handler];
        handler->TriggerEnterEvent().AddListener(
            [this](TriggerHandler* z, engine::Collider* other) { OnEnter(z, other); }, this);
        handler->TriggerExitEvent().AddListener(
            [this](TriggerHandler* z, engine::Collider* other) { OnExit(z, other); }, this);
    }
}

void DoughLevelProgressChecker::OnDestroy() {
    ClearListeners();
}

void DoughLevelProgressChecker::ClearListeners() {
    for (const auto& zone : levelTriggerHandlers)
        if (TriggerHandler* handler = zone.Get()) {
            handler->TriggerEnterEvent().RemoveAllListeners();
            handler->TriggerExitEvent().RemoveAllListeners();
        }
    onOperationComplete.RemoveAllListeners();
}

void DoughLevelProgressChecker::Publish() {
    // The divisor is the full list size: three covered zones out of four give 0.75, and an empty
    // list gives 0.
    const size_t zones = levelTriggerHandlers.size();
    _progress->SetValue(zones ? static_cast<float>(_run.covered.size()) / static_cast<float>(zones) : 0.0f);
}

void DoughLevelProgressChecker::OnEnter(TriggerHandler* zone, engine::Collider* other) {
    auto it = _run.triggered.find(zone);
    if (it == _run.triggered.end()) return;
    std::vector<const engine::Collider*>& inside = it->second;
    // A collider is stored once however often it is reported, so a single exit removes it.
    if (std::find(inside.begin(), inside.end(), other) == inside.end()) inside.push_back(other);
    if (std::find(_run.covered.begin(), _run.covered.end(), zone) != _run.covered.end()) return;
    _run.covered.push_back(zone);
    Publish();
    if (_run.covered.size() >= levelTriggerHandlers.size()) {
        // Invoking comes first because ClearListeners also drops the listeners of this very event.
        onOperationComplete.Invoke();
        ClearListeners();
    }
}

void DoughLevelProgressChecker::OnExit(TriggerHandler* zone, engine::Collider* other) {
    auto it = _run.triggered.find(zone);
    if (it == _run.triggered.end()) return;
    std::vector<const engine::Collider*>& inside = it->second;
    auto found = std::find(inside.begin(), inside.end(), other);
    if (found == inside.end()) return;
    inside.erase(found);
    // With two colliders inside, the first exit changes nothing; the second uncovers the zone.
    if (!inside.empty()) return;
    auto covered = std::find(_run.covered.begin(), _run.covered.end(), zone);
    if (covered == _run.covered.end()) return;
    _run.covered.erase(covered);
    Publish();
}

}  // namespace kitchen
