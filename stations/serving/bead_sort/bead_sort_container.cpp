/*
 * Counts the beads of one id that lie inside a trigger and turns the count into a progress value
 * and a Full or FillsUp state. Initialize sets the wanted id and number, Activate starts listening
 * to the trigger, and OnEnter and OnExit keep the list of counted bodies. Changes to the count or
 * the target go through Refresh, which is where progress and state are written. SpawnObjects is a
 * separate job: it has the starting beads made by one spawner or shared among several.
 */
#include "stations/serving/bead_sort/bead_sort_container.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/shader.h"
#include "stations/serving/bead_sort/bead_sort_object.h"

namespace kitchen {

int BeadSortContainer::TintColor() {
    static const int id = engine::Shader::PropertyToID("_TintColor");
    return id;
}

void BeadSortContainer::Awake() {
    _materialPropertyBlock = engine::MaterialPropertyBlock();
    // What generation set before this first wake stands.
    Refresh();
    // An id of -1 means no colour has been assigned, so the renderers keep their own look.
    if (_objectsId != -1) Tint();
    if (BeadSortProgressBar* label = progressBar.Get()) {
        engine::Ref<BeadSortProgressBar> labelRef(label);
        _fillingProgress
            .Subscribe([labelRef](const float& progress) {
                if (BeadSortProgressBar* l = labelRef.Get()) l->SetProgress(progress);
            })
            .AddTo(this);
    }
}

void BeadSortContainer::OnDestroy() {
    if (TriggerHandler* trigger = containerTriggerHandler.Get()) {
        trigger->TriggerEnterEvent().RemoveAllListeners();
        trigger->TriggerExitEvent().RemoveAllListeners();
    }
}

void BeadSortContainer::Initialize(const MaterialProperties& color, int objectsId, int currentObjectsCount) {
    _objectsId = objectsId;
    _currentObjectsCount = currentObjectsCount;
    SetColor(color);
    Refresh();
}

// Sets up a container that wants one id but is filled with beads of another. The spawner and the
// progress bar take the spawn colour; the container's own colour and renderers are not touched
// here.
void BeadSortContainer::Initialize(int objectsId, int spawnId, const MaterialProperties& spawnColor,
                                   int currentObjectsCount, engine::GameObject* beadTemplate) {
    _objectsId = objectsId;
    _spawnId = spawnId;
    _cachedTemplate = beadTemplate;
    _currentObjectsCount = currentObjectsCount;
    if (BeadSortContainerObjectsSpawner* spawner = beadSortContainerObjectsSpawner.Get()) {
        spawner->SetColor(spawnColor);
        spawner->ObjectsID = spawnId;
    }
    if (BeadSortProgressBar* label = progressBar.Get()) label->Initialize(spawnColor.tintColor);
    Refresh();
}

void BeadSortContainer::SetColor(const MaterialProperties& color) {
    _currentColor = color;
    Tint();
    if (BeadSortProgressBar* label = progressBar.Get()) label->Initialize(color.tintColor);
}

void BeadSortContainer::Tint() {
    for (const engine::Ref<engine::MeshRenderer>& each : meshRenderers) {
        engine::MeshRenderer* renderer = each.Get();
        if (!renderer) continue;
        renderer->GetPropertyBlock(_materialPropertyBlock);
        _materialPropertyBlock.SetColor(TintColor(), _currentColor.tintColor);
        renderer->SetPropertyBlock(_materialPropertyBlock);
    }
}

// Recomputes both values from scratch, so it can be called after any change. With 3 beads counted
// of 4 wanted, progress is 0.75 and the state FillsUp; the fourth gives 1 and Full.
void BeadSortContainer::Refresh() {
    const int counted = CountedCount();
    // A destination that wants no bead is full from the start; a container
    // without a colour counts nothing and stays at 0.
    const bool wantsNone = _currentObjectsCount <= 0;
    // Leaving early here also keeps the division below away from a zero target.
    if (wantsNone) {
        const bool destination = _objectsId != -1;
        _fillingProgress.SetValue(destination ? 1.0f : 0.0f);
        _currentState.SetValue(destination ? State::Full : State::FillsUp);
        return;
    }
    // Progress is written before the state, so a listener that reacts to Full already reads the
    // matching progress.
    _fillingProgress.SetValue(static_cast<float>(counted) / static_cast<float>(_currentObjectsCount));
    _currentState.SetValue(counted == _currentObjectsCount ? State::Full : State::FillsUp);
}

// The flag keeps a second call from adding the listeners twice, which would run the handlers twice
// for one event.
void BeadSortContainer::Activate() {
    if (_isActivated) return;
    _isActivated = true;
    TriggerHandler* trigger = containerTriggerHandler.Get();
    if (!trigger) return;
    trigger->TriggerEnterEvent().AddListener([this](TriggerHandler*, engine::Collider* other) { OnEnter(other); },
                                             this);
    trigger->TriggerExitEvent().AddListener([this](TriggerHandler*, engine::Collider* other) { OnExit(other); }, this);
}

// Stops the counting but keeps what was counted: the list, the progress and the beads' inside
// flags stay as they are.
void BeadSortContainer::Deactivate() {
    if (!_isActivated) return;
    _isActivated = false;
    if (TriggerHandler* trigger = containerTriggerHandler.Get()) {
        trigger->TriggerEnterEvent().RemoveAllListeners();
        trigger->TriggerExitEvent().RemoveAllListeners();
    }
}

bool BeadSortContainer::Counts(const engine::Rigidbody* body) const {
    return std::any_of(_objects.begin(), _objects.end(), [body](const auto& b) { return b.Get() == body; });
}

// Counts a body once, however often it enters, and ignores beads of other ids. The inside flag set
// here is what the bottle checks before it takes a bead, so a counted bead is not picked up again.
void BeadSortContainer::OnEnter(engine::Collider* other) {
    engine::Rigidbody* body = other ? other->GetAttachedRigidbody() : nullptr;
    if (!body || Counts(body)) return;
    auto* bead = other->GetComponent<BeadSortObject>();
    if (!bead || bead->ID() != _objectsId) return;
    _objects.emplace_back(body);
    bead->SetInsideCurrentContainer(true);
    if (engine::Transform* parent = objectsParent.Get()) bead->GetTransform()->SetParent(parent, true);
    Refresh();
}

void BeadSortContainer::OnExit(engine::Collider* other) {
    engine::Rigidbody* body = other ? other->GetAttachedRigidbody() : nullptr;
    if (!body || !Counts(body)) return;
    auto* bead = other->GetComponent<BeadSortObject>();
    if (!bead || bead->ID() != _objectsId) return;
    // The same pass drops references to bodies that no longer exist.
    std::erase_if(_objects, [body](const auto& b) { return !b || b.Get() == body; });
    bead->SetInsideCurrentContainer(false);
    Refresh();
}

// The callback gets the spawned objects, or an empty list at once when there is no spawner at all.
// The list of spawners takes precedence; the single spawner is used when that list holds no live
// entry.
void BeadSortContainer::SpawnObjects(BeadSortContainerObjectsSpawner::SpawnedCallback done) {
    std::vector<engine::Ref<BeadSortContainerObjectsSpawner>> spawners;
    for (const auto& s : beadSortContainerObjectsSpawners)
        if (s) spawners.push_back(s);
    if (spawners.empty()) {
        if (BeadSortContainerObjectsSpawner* spawner = beadSortContainerObjectsSpawner.Get())
            spawner->SpawnAll(_currentObjectsInfo, objectsParent.Get(), std::move(done));
        else if (done)
            done({});
        return;
    }
    // Single-bead records, shared out in chunks of the ceiling of m / s.
    std::vector<ObjecstInfo> singles;
    // Records are split into single beads so that a large one can be divided between spawners: a
    // record with count 5 becomes five records with count 1.
    for (const ObjecstInfo& info : DeepCopy::List(_currentObjectsInfo))
        for (int i = 0; i < info.count; ++i) singles.emplace_back(info.id, 1, info.beadTemplate.Get(), info.materialProperties);
    const size_t m = singles.size();
    const size_t s = spawners.size();
    // For 7 beads and 3 spawners the chunk is (7 + 2) / 3 = 3, giving shares of 3, 3 and 1.
    const size_t chunk = (m + s - 1) / s;
    struct Collector {
        std::vector<engine::Ref<engine::GameObject>> objects;
        size_t reports = 0;
    };
    // Shared ownership keeps the collector alive until the last callback is gone, even if spawners
    // report after this function has returned.
    auto collector = std::make_shared<Collector>();
    for (size_t k = 0; k < s; ++k) {
        // Both ends are capped at m because rounding up can use the beads early: 4 beads and 3
        // spawners give shares of 2, 2 and 0.
        const size_t from = std::min(k * chunk, m);
        const size_t to = std::min((k + 1) * chunk, m);
        std::vector<ObjecstInfo> part(singles.begin() + static_cast<std::ptrdiff_t>(from),
                                      singles.begin() + static_cast<std::ptrdiff_t>(to));
        // An empty share is handed over too, since done waits for s reports. The objects are
        // gathered in the order the spawners report, which need not be the order of the list.
        spawners[k]->SpawnAll(part, objectsParent.Get(),
                              [collector, s, done](const std::vector<engine::Ref<engine::GameObject>>& objects) {
                                  collector->objects.insert(collector->objects.end(), objects.begin(), objects.end());
                                  if (++collector->reports == s && done) done(collector->objects);
                              });
    }
}

}  // namespace kitchen
