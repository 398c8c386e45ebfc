/*
 * Builds and runs a sorting board. Initialize draws colours, templates and destinations and gives
 * the containers their targets and start beads; SpawnAllObjects then makes the beads, gathers the
 * containers' reports and begins watching each bead. Activate turns counting on, and state changes
 * lead to the finish event once the active containers are all full together. Separately, a bead
 * that is outside the inside trigger and not in use gets a delayed flight back, which is called
 * off if either condition changes first. Initialize has to precede SpawnAllObjects, as the latter
 * spawns what the former stored.
 */
#include "stations/serving/bead_sort/bead_sort_containers_set.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/curves/bezier.h"
#include "foundation/utilities/array_extention.h"
#include "foundation/utilities/unique_id_creater.h"
#include "stations/serving/bead_sort/bead_sort_object.h"
#include "stations/serving/bead_sort/permutations.h"

namespace kitchen {

namespace {

// An element drawn by the engine's generator and taken out of the list.
template <class T>
T DrawAndRemove(std::vector<T>& list) {
    // An empty list gives a default value, a null pointer for templates; Initialize limits its
    // draws so that this case isn't reached there.
    if (list.empty()) return T{};
    const int index = engine::Random::Range(0, static_cast<int>(list.size()));
    // Copied out before the erase, which would otherwise leave nothing valid to return. Removal
    // keeps one list entry from being drawn twice.
    T drawn = list[static_cast<size_t>(index)];
    list.erase(list.begin() + index);
    return drawn;
}

std::string RecordName(const BeadSortRecipeSettings& settings) {
    return EnumToString(settings.type) + " \"" + settings.key + "\"";
}

// Treats a missing entry as 0, so a short weight list adds no beads: with {2, 1}, index 2 gives 0.
int WeightAt(const std::vector<int>& weights, int index) {
    return index >= 0 && index < static_cast<int>(weights.size()) ? weights[static_cast<size_t>(index)] : 0;
}

}  // namespace

// Empty slots are skipped, so a position in the result need not match the slot in containers. The
// tray and the containers left out of the current board are included.
std::vector<BeadSortContainer*> BeadSortContainersSet::Containers() const {
    std::vector<BeadSortContainer*> out;
    for (const auto& c : containers)
        if (c) out.push_back(c.Get());
    return out;
}

std::vector<BeadSortContainer*> BeadSortContainersSet::ActiveContainers() const {
    std::vector<BeadSortContainer*> out;
    for (const auto& c : _activeContainers)
        if (c) out.push_back(c.Get());
    return out;
}

// Replaces the set that decides when the board is finished; containers outside it are still
// activated and can still spawn beads, but their state doesn't count.
void BeadSortContainersSet::SetActiveContainers(const std::vector<BeadSortContainer*>& active) {
    _activeContainers.clear();
    for (BeadSortContainer* c : active) _activeContainers.emplace_back(c);
}

// Generation runs in dependent steps: limit the number of colours, create them, assign each to a
// destination with its target, and only then fill the start rows, which read the weights stored
// during assignment.
void BeadSortContainersSet::Initialize(const BeadSortRecipeSettings& settings,
                                       const std::vector<engine::GameObject*>& templates) {
    const ColorsSet colorsSet = ArrayExtention::RandomObject(settings.colorsSets);
    const BeadSortRecipeInfo info = ArrayExtention::RandomObject(settings.infos);
    const BeadSortRecipeMatrix matrix = ArrayExtention::RandomObject(settings.beadSortRecipeMatrices);
    // A working copy, since the draws below remove entries and the record must stay whole for the
    // next generation.
    std::vector<MaterialProperties> colors = colorsSet.colors;
    std::vector<engine::GameObject*> templatesCopy;
    // Nulls are dropped first so that they don't count as available templates.
    for (engine::GameObject* t : templates)
        if (t) templatesCopy.push_back(t);
    std::vector<engine::GameObject*> workingTemplates = ArrayExtention::ShuffleList(templatesCopy);
    UniqueIDCreater::Clear();

    std::vector<BeadSortContainer*> order = Containers();
    // With fewer colours than destinations, this shuffle decides which containers take part, as
    // only the first n entries are used.
    order = ArrayExtention::ShuffleList(order);
    BeadSortContainer* tray = nullptr;
    if (auto it = std::find_if(order.begin(), order.end(), [](BeadSortContainer* c) { return c->IsTray(); });
        it != order.end()) {
        tray = *it;
        // The tray leaves the list so that it can't be given a colour to collect.
        order.erase(it);
    }
    // Clears every container, the tray included, so start beads from an earlier generation can't
    // be spawned again in containers this one passes over.
    for (BeadSortContainer* c : Containers()) c->SetSpawnObjects({});

    const int typesCount = info.ingredientsTypesCount;
    int n = std::min(static_cast<int>(order.size()), typesCount);
    // Each colour needs both a tint and a template. With 4 destinations, 3 types, 5 tints and 2
    // templates, n starts at 3, available is 2, and the board is cut to 2.
    const int available = std::min(static_cast<int>(colors.size()), static_cast<int>(workingTemplates.size()));
    if (n > available) {
        engine::Log::Error("BeadSortContainersSet: the bead-sort record " + RecordName(settings) + " has " +
                           std::to_string(colors.size()) + " colours and " + std::to_string(workingTemplates.size()) +
                           " bead templates for " + std::to_string(n) + " colours; the board plays " +
                           std::to_string(std::max(available, 0)));
        n = std::max(available, 0);
    }
    if (!matrix.Covers(typesCount, n))
        engine::Log::Error("BeadSortContainersSet: the sort matrix of the bead-sort record " + RecordName(settings) +
                           " is smaller than " + std::to_string(typesCount) + " rows by " + std::to_string(n) +
                           " columns; the entries it lacks count as 0");

    _objectInfos.clear();
    std::vector<int> ids;
    for (int k = 0; k < n; ++k) {
        ObjectInfo object;
        object.properties = DrawAndRemove(colors);
        object.beadTemplate = DrawAndRemove(workingTemplates);
        object.id = UniqueIDCreater::GetNewID();
        ids.push_back(object.id);
        _objectInfos.push_back(object);
    }
    Permutations permutations(ids);
    // One ordering of the ids: position i names the colour that destination i collects,
    // independent of the order in which the colours were created.
    const std::vector<int> current = ArrayExtention::RandomObject(permutations.GetPermutationsList(false));

    // Has no path for an id that isn't found, so it may only be given ids created by the loop
    // above. The references it returns stay valid because _objectInfos no longer grows from here
    // on.
    auto infoOf = [this](int id) -> const ObjectInfo& {
        return *std::find_if(_objectInfos.begin(), _objectInfos.end(), [id](const ObjectInfo& o) { return o.id == id; });
    };
    // Indexed by an id's position in ids, not by the id's own value, which need not start at 0.
    std::vector<std::vector<int>> weightsById(static_cast<size_t>(n));
    auto weightsOf = [&ids, &weightsById](int id) -> std::vector<int>& {
        return weightsById[static_cast<size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin())];
    };
    _activeContainers.clear();
    for (int i = 0; i < n && i < static_cast<int>(current.size()); ++i) {
        const ObjectInfo& object = infoOf(current[static_cast<size_t>(i)]);
        std::vector<int>& weights = weightsOf(object.id);
        // Matrix column i belongs to destination i, and entry r of the weights is the number of
        // its beads in start row r. With three types and weights {2, 0, 1}, the target is 3: two
        // beads start in row 0, none in row 1 and one in row 2.
        matrix.GetWeights(i, info.ingredientsCount, weights);
        int target = 0;
        for (int r = 0; r < typesCount; ++r) target += WeightAt(weights, r);
        order[static_cast<size_t>(i)]->Initialize(object.properties, object.id, target);
        _activeContainers.emplace_back(order[static_cast<size_t>(i)]);
    }

    // Builds one start row across all colours. Colours with weight 0 still get an entry, which the
    // spawner expands to no beads.
    auto startRow = [&](int r) {
        std::vector<BeadSortObjecstInfo> row;
        for (int id : ids) {
            const ObjectInfo& object = infoOf(id);
            row.emplace_back(id, WeightAt(weightsOf(id), r), object.beadTemplate.Get(), object.properties);
        }
        return row;
    };
    // A tray takes the rows joined together, so one colour may fill several entries. Without a
    // tray, destination r starts with row r, a mix that can hold colours belonging elsewhere.
    if (tray) {
        std::vector<BeadSortObjecstInfo> all;
        for (int r = 0; r < n; ++r) {
            std::vector<BeadSortObjecstInfo> row = startRow(r);
            all.insert(all.end(), row.begin(), row.end());
        }
        tray->SetSpawnObjects(all);
    } else {
        for (int r = 0; r < n; ++r) order[static_cast<size_t>(r)]->SetSpawnObjects(startRow(r));
    }
    UniqueIDCreater::Clear();
}

// Puts the cap animation at its start and hides the cap until CloseBox. The trigger listeners only
// record on each bead whether it is inside; the reaction to that lies in SubscribeAllObjects.
void BeadSortContainersSet::Awake() {
    TablewareContainer::Awake();
    if (MTweens::MTweenAnimation* close = closeCapAnimation.Get()) close->SetBeginState();
    if (engine::GameObject* c = cap.Get()) c->SetActive(false);
    if (TriggerHandler* inside = insideTrigger.Get()) {
        inside->TriggerEnterEvent().AddListener(
            [](TriggerHandler*, engine::Collider* other) {
                // Colliders without a rigidbody are ignored, and the bead component is looked up
                // on the collider's own object.
                if (!other || !other->GetAttachedRigidbody()) return;
                if (auto* bead = other->GetComponent<BeadSortObject>()) bead->IsOutside().SetValue(false);
            },
            this);
        inside->TriggerExitEvent().AddListener(
            [](TriggerHandler*, engine::Collider* other) {
                if (!other || !other->GetAttachedRigidbody()) return;
                if (auto* bead = other->GetComponent<BeadSortObject>()) bead->IsOutside().SetValue(true);
            },
            this);
    }
}

// Hangs root under the board's current parent each time the board is enabled; with no root set,
// the hierarchy stays as it is.
void BeadSortContainersSet::OnEnable() {
    if (engine::GameObject* r = root.Get()) r->GetTransform()->SetParent(GetTransform()->GetParent(), true);
}

void BeadSortContainersSet::OnDestroy() {
    TablewareContainer::OnDestroy();
    onFinishCallback.RemoveAllListeners();
    if (TriggerHandler* inside = insideTrigger.Get()) {
        inside->TriggerEnterEvent().RemoveAllListeners();
        inside->TriggerExitEvent().RemoveAllListeners();
    }
    _containersCompositeDisposable.Dispose();
}

// The replacement anchor applies to the Current type alone; other types, or a board without
// newAnchor, use the base class's choice.
void BeadSortContainersSet::SetAnchorTransform(TransformType type) {
    if (type == TransformType::Current && newAnchor) {
        SetAnchor(newAnchor.Get());
        return;
    }
    TablewareContainer::SetAnchorTransform(type);
}

// Calls back at once, so a caller waiting for the transfer to end can go on.
void BeadSortContainersSet::UnloadCookedObjects(ITablewareContainer* /*receiver*/,
                                                std::function<void()> onFinishCallbackArg) {
    if (onFinishCallbackArg) onFinishCallbackArg();
}

// The cap is shown before the animation is checked, so a board without one still ends up capped
// and calls done immediately.
void BeadSortContainersSet::CloseBox(std::function<void()> done) {
    MTweens::MTweenAnimation* close = closeCapAnimation.Get();
    if (engine::GameObject* c = cap.Get()) c->SetActive(true);
    if (!close) {
        if (done) done();
        return;
    }
    engine::Ref<MTweens::MTweenAnimation> closeRef(close);
    close->OnSetEndState().AddListener(
        [closeRef, done = std::move(done)] {
            if (MTweens::MTweenAnimation* c = closeRef.Get()) c->OnSetEndState().RemoveAllListeners();
            if (done) done();
        },
        this);
    close->PlayForwardFromStart();
}

void BeadSortContainersSet::HideProgressBars(bool immediately) {
    for (BeadSortContainer* c : Containers())
        if (BeadSortProgressBar* label = c->ProgressBar()) label->Hide(immediately);
}

void BeadSortContainersSet::ShowProgressBar(bool immediately) {
    for (BeadSortContainer* c : Containers())
        if (BeadSortProgressBar* label = c->ProgressBar()) label->Show(immediately);
}

// Listeners for the finish event must be added before this call: a board that is already full
// reports during it, then drops its listeners. A repeated call while active does nothing, which
// avoids double subscriptions.
void BeadSortContainersSet::Activate() {
    if (_isActive) return;
    _isActive = true;
    for (BeadSortContainer* c : Containers()) c->Activate();
    // Only changes are delivered here, so containers that were full beforehand would go unnoticed
    // without the check that ends this method.
    for (BeadSortContainer* c : Containers())
        c->CurrentState()
            .SubscribeChanges([this](const BeadSortContainer::State& state) { OnStateChanged(state); })
            .AddTo(_containersCompositeDisposable);
    // A board whose destinations all want nothing is solved as it stands.
    if (CheckIsContainersFull()) OnStateChanged(BeadSortContainer::State::Full);
}

// Called for a change in any container, but reports only if the active ones are all full now. If
// two of three are full and one drops back as the third fills, nothing is reported. Clearing the
// listeners after the call keeps a later refill from reporting to them again.
void BeadSortContainersSet::OnStateChanged(BeadSortContainer::State state) {
    if (state != BeadSortContainer::State::Full || !CheckIsContainersFull()) return;
    onFinishCallback.Invoke();
    onFinishCallback.RemoveAllListeners();
}

// True when there are no active containers, so activating a board generated with no colours
// finishes it at once.
bool BeadSortContainersSet::CheckIsContainersFull() const {
    for (BeadSortContainer* c : ActiveContainers())
        if (c->CurrentState().Value() != BeadSortContainer::State::Full) return false;
    return true;
}

// Also drops the finish listeners, so they have to be added again before another activation.
void BeadSortContainersSet::Deactivate() {
    if (!_isActive) return;
    _isActive = false;
    for (BeadSortContainer* c : Containers()) c->Deactivate();
    onFinishCallback.RemoveAllListeners();
    _containersCompositeDisposable.Dispose();
}

// Waits for one report from each container, including those with nothing to spawn, as the expected
// number is fixed up front. A container that never reports would hold back done and the watching
// of beads.
void BeadSortContainersSet::SpawnAllObjects(SpawnedCallback done) {
    const std::vector<BeadSortContainer*> all = Containers();
    struct Collector {
        std::vector<engine::Ref<engine::GameObject>> objects;
        size_t reports = 0;
    };
    auto collector = std::make_shared<Collector>();
    const size_t expected = all.size();
    // The report can arrive after the board is gone; done still gets the beads then, but the
    // registration that needs the board is skipped.
    engine::Ref<BeadSortContainersSet> self(this);
    auto report = [self, collector, expected, done](const std::vector<engine::Ref<engine::GameObject>>& objects) {
        collector->objects.insert(collector->objects.end(), objects.begin(), objects.end());
        if (++collector->reports != expected) return;
        if (done) done(collector->objects);
        BeadSortContainersSet* board = self.Get();
        if (!board) return;
        for (const auto& object : collector->objects)
            if (auto* bead = object ? object->GetComponent<BeadSortObject>() : nullptr) {
                auto info = std::make_shared<BeadSortObjectInfo>();
                info->beadSortObject = bead;
                board->_beadSortObjects.push_back(info);
            }
        board->SubscribeAllObjects();
    };
    // With no containers no report would ever arrive, so done is called here with an empty list.
    if (all.empty()) {
        if (done) done({});
        return;
    }
    for (BeadSortContainer* c : all) c->SpawnObjects(report);
    UniqueIDCreater::Clear();
}

// Covers every bead held so far and adds a pair of subscriptions to each per call. SpawnAllObjects
// already makes this call once its beads are registered.
void BeadSortContainersSet::SubscribeAllObjects() {
    for (const std::shared_ptr<BeadSortObjectInfo>& info : _beadSortObjects) {
        BeadSortObject* bead = info->beadSortObject.Get();
        if (!bead) continue;
        std::weak_ptr<BeadSortObjectInfo> weak = info;
        // Shared by both properties, so either change judges the pair afresh. A bead that is free
        // and outside gets a new random delay; being picked up or coming back inside cancels the
        // pending flight.
        auto decide = [this, weak] {
            std::shared_ptr<BeadSortObjectInfo> i = weak.lock();
            BeadSortObject* b = i ? i->beadSortObject.Get() : nullptr;
            if (!b) return;
            if (!b->InUse().Value() && b->IsOutside().Value())
                Respawn(durationOutOfTrigger.Random(), i);
            else
                i->disposable.Dispose();
        };
        bead->InUse().Subscribe([decide](const bool&) { decide(); }).AddTo(this);
        bead->IsOutside().Subscribe([decide](const bool&) { decide(); }).AddTo(this);
    }
}

void BeadSortContainersSet::Respawn(float delay, const std::shared_ptr<BeadSortObjectInfo>& info) {
    // Cancels the earlier timer so that one bead has at most one flight waiting.
    info->disposable.Dispose();
    // The record holds the timer's subscription, so a strong pointer captured in the timer would
    // form a cycle that keeps the record alive.
    std::weak_ptr<BeadSortObjectInfo> weak = info;
    info->disposable.Set(engine::Rx::Timer(delay)
                             .Subscribe([this, weak] {
                                 if (std::shared_ptr<BeadSortObjectInfo> i = weak.lock()) FlyBack(i);
                             })
                             .AddTo(this));
}

// Checks the bead again when the delay ends. The target is any container, the tray and the
// inactive ones included, whatever the bead's colour; without a respawn point the bead flies to
// the board's own position.
void BeadSortContainersSet::FlyBack(const std::shared_ptr<BeadSortObjectInfo>& info) {
    BeadSortObject* bead = info->beadSortObject.Get();
    if (!bead || !bead->IsOutside().Value() || bead->InUse().Value()) return;
    BeadSortContainer* to = ArrayExtention::RandomObject(Containers());
    engine::Transform* respawn = to ? to->RespawnTransform() : nullptr;
    const engine::Vector3 at = bead->GetTransform()->GetPosition();
    // The middle point lies straight above the bead, not halfway to the target, so the path rises
    // first: from height 0 with a draw of 1.5, the control point is at 1.5.
    const engine::Vector3 middle = at + engine::Vector3(0.0f, 1.0f, 0.0f) * respawnMiddlePositionY.Random();
    const engine::Vector3 end = respawn ? respawn->GetPosition() : GetTransform()->GetPosition();
    // During the flight the bead can't be used and physics doesn't drive it, as either would
    // compete with the positions set each frame. The callback undoes both at the end.
    bead->SetCanBeUsed(false);
    engine::Rigidbody* body = bead->GetComponent<engine::Rigidbody>();
    if (body) body->SetIsKinematic(true);
    engine::Ref<BeadSortObject> beadRef(bead);
    engine::Ref<engine::Rigidbody> bodyRef(body);
    StartCoroutine(MoveBeadSortObjectTo(beadRef, {middle, end}, objectsTranslateSettings, [beadRef, bodyRef] {
        if (BeadSortObject* b = beadRef.Get()) b->SetCanBeUsed(true);
        if (engine::Rigidbody* r = bodyRef.Get()) r->SetIsKinematic(false);
    }));
}

// Parameters are taken by value because the routine goes on over later frames, when references to
// the caller's objects could dangle.
engine::Routine BeadSortContainersSet::MoveBeadSortObjectTo(engine::Ref<BeadSortObject> bead,
                                                             std::vector<engine::Vector3> points,
                                                             TranslateSettings settings, std::function<void()> done) {
    if (!bead || points.empty()) co_return;
    std::vector<engine::Vector3> controls{bead->GetTransform()->GetPosition()};
    // At most three points are used, giving two to four controls with the start: a straight line,
    // a quadratic curve or a cubic one. FlyBack passes two points and so gets the quadratic.
    for (size_t i = 0; i < points.size() && i < 3; ++i) controls.push_back(points[i]);
    auto pointAt = [&controls](float t) {
        if (controls.size() == 2) return controls[0] + (controls[1] - controls[0]) * std::clamp(t, 0.0f, 1.0f);
        if (controls.size() == 3) return Bezier::GetPoint(controls[0], controls[1], controls[2], t);
        return Bezier::GetPoint(controls[0], controls[1], controls[2], controls[3], t);
    };
    float timer = 0.0f;
    while (true) {
        timer += engine::Time::DeltaTime();
        // Tested every frame, since the bead may be destroyed between frames; the routine then
        // ends without calling done.
        if (!bead) co_return;
        // Also guards the division: with a duration of 0 this is false at once, and the bead goes
        // straight to the final position.
        if (timer < settings.duration) {
            bead->GetTransform()->SetPosition(pointAt(settings.curve.Evaluate(timer / settings.duration)));
            co_await engine::NextFrame{};
            continue;
        }
        // The last position comes from the curve's value at 1, so the bead lands exactly on the
        // last point only if the curve ends at 1.
        bead->GetTransform()->SetPosition(pointAt(settings.curve.Evaluate(1.0f)));
        if (done) done();
        co_return;
    }
}

}  // namespace kitchen
