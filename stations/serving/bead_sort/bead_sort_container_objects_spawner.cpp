/*
 * Turns requests for beads into timed spawns. Both SpawnAll overloads start one timer per bead and
 * one for the report; each spawn timer calls Spawn, which creates, places, colours and pushes one
 * bead and adds it to a batch shared by that call's timers. The report timer hands over this
 * batch, so it must be set to fire after the last spawn. SpawnAll itself returns before the beads
 * exist.
 */
#include "stations/serving/bead_sort/bead_sort_container_objects_spawner.h"

#include <memory>

#include "engine/physics/rigidbody.h"
#include "engine/reactive/rx.h"
#include "engine/render/mesh.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/utilities/array_extention.h"
#include "stations/serving/bead_sort/bead_sort_object.h"

namespace kitchen {

void BeadSortContainerObjectsSpawner::Awake() {
    _cachedMeshFilter = GetComponent<engine::MeshFilter>();
}

// Flattens the infos into one record per bead, so an info with count 0 adds nothing and the same
// id may appear in several infos. With 4 beads and a spawnDuration of 2, the step is 0.5: beads
// start at 0, 0.5, 1 and 1.5, t ends at 2, and with a waitDuration of 1 the report comes at 3.
void BeadSortContainerObjectsSpawner::SpawnAll(const std::vector<BeadSortObjecstInfo>& infos,
                                               engine::Transform* parent, SpawnedCallback done) {
    std::vector<Record> records;
    for (const BeadSortObjecstInfo& info : infos)
        for (int i = 0; i < info.count; ++i) records.push_back({info.id, info.beadTemplate, info.materialProperties});
    records = ArrayExtention::ShuffleList(records);
    // Held by shared pointer because the timers outlive this call; overlapping calls each fill a
    // batch of their own.
    auto batch = std::make_shared<Batch>();
    engine::Ref<engine::Transform> parentRef(parent);
    float t = 0.0f;
    // The empty case avoids a division by zero and leaves only the wait before the report.
    const float step = records.empty() ? 0.0f : spawnDuration / static_cast<float>(records.size());
    for (const Record& record : records) {
        engine::Rx::Timer(t)
            .Subscribe([this, record, parentRef, batch] { Spawn(record, parentRef.Get(), *batch); })
            .AddTo(this);
        t += step;
    }
    Report(batch, t + waitDuration, std::move(done));
}

void BeadSortContainerObjectsSpawner::SpawnAll(engine::GameObject* beadTemplate, int count,
                                               engine::Transform* parent, SpawnedCallback done) {
    auto batch = std::make_shared<Batch>();
    engine::Ref<engine::Transform> parentRef(parent);
    // Colour and id are copied here, so a later SetColor does not alter beads still waiting for
    // their timer.
    const Record record{ObjectsID, beadTemplate, _currentColor};
    for (int i = 0; i < count; ++i)
        engine::Rx::Timer(static_cast<float>(i) * spawnDelay)
            .Subscribe([this, record, parentRef, batch] { Spawn(record, parentRef.Get(), *batch); })
            .AddTo(this);
    // With a count of 3 and a spawnDelay of 0.5, beads start at 0, 0.5 and 1, and the wait begins
    // at 1.5.
    Report(batch, static_cast<float>(count) * spawnDelay + waitDuration, std::move(done));
}

void BeadSortContainerObjectsSpawner::Report(const std::shared_ptr<Batch>& batch, float seconds,
                                             SpawnedCallback done) {
    engine::Rx::Timer(seconds)
        .Subscribe([batch, done = std::move(done)] {
            if (done) done(batch->spawned);
        })
        .AddTo(this);
}

// A bead that can't be made is logged and left out of the batch while the other timers carry on,
// so the reported list can be shorter than the number asked for.
void BeadSortContainerObjectsSpawner::Spawn(const Record& record, engine::Transform* parent, Batch& batch) {
    engine::GameObject* spawned = nullptr;
    if (!TrySpawnIngredientInRandomPosition(record.beadTemplate.Get(), parent, spawned)) {
        engine::Log::Error("BeadSortContainerObjectsSpawner: a bead of id " + std::to_string(record.id) +
                           " has no template; it is not spawned");
        return;
    }
    batch.spawned.emplace_back(spawned);
    if (auto* bead = spawned->GetComponent<BeadSortObject>()) {
        bead->SetID(record.id);
        bead->SetColor(record.color);
    }
    if (auto* body = spawned->GetComponent<engine::Rigidbody>())
        body->AddForce(engine::Vector3(0.0f, -1.0f, 0.0f) * pushForce, engine::ForceMode::Impulse);
}

// Each axis maps a random value around the centre: with centre 0, extent 1 and a draw of 0.75, the
// local coordinate is 0 + 2 * 1 * 0.25 = 0.5. TransformPoint then applies the spawner's own
// placement. If the filter isn't cached yet, it is looked up here.
engine::Vector3 BeadSortContainerObjectsSpawner::GetRandomSpawnPosition() const {
    const engine::MeshFilter* filter = _cachedMeshFilter ? _cachedMeshFilter.Get() : GetComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    const engine::Bounds bounds = mesh ? mesh->GetBounds() : engine::Bounds{};
    engine::Vector3 r;
    r.x = engine::Random::Value();
    r.y = engine::Random::Value();
    r.z = engine::Random::Value();
    const engine::Vector3 local = bounds.center + 2.0f * bounds.extents * (r - engine::Vector3(0.5f));
    return GetTransform()->TransformPoint(local);
}

bool BeadSortContainerObjectsSpawner::TrySpawnIngredientInRandomPosition(engine::GameObject* beadTemplate,
                                                                         engine::Transform* parent,
                                                                         engine::GameObject*& spawned) const {
    spawned = nullptr;
    if (!beadTemplate) return false;
    // Separate statements fix the order of the draws; as call arguments their order would be
    // unspecified in C++.
    const float r1 = engine::Random::Value();
    const float r2 = engine::Random::Value();
    const float r3 = engine::Random::Value();
    const engine::Quaternion rotation = engine::math::Euler(360.0f * r1, 360.0f * r2, 360.0f * r3);
    spawned = engine::Instantiate(beadTemplate, parent);
    if (!spawned) return false;
    spawned->GetTransform()->SetPosition(GetRandomSpawnPosition());
    spawned->GetTransform()->SetRotation(rotation);
    return true;
}

}  // namespace kitchen
