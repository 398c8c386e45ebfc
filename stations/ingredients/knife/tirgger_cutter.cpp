/*
 * Carries one chop from arming the blade's box to reporting its result. Cut enables the box, enter
 * events collect objects in run_.cuttableList, and the first stay event after that disarms the box
 * and sets run_.cut. The next Update then starts CutRoutine, which cuts or pushes the objects over
 * several frames and ends in Complete. run_.canCut is false from that Update until Complete resets
 * it, so no second routine starts in between.
 */
#include "stations/ingredients/knife/tirgger_cutter.h"

#include <algorithm>

#include "core/level/i_level.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/util/random.h"
#include "foundation/utilities/common_utility.h"
#include "stations/ingredients/cuttables/cuttable.h"

namespace kitchen {

using engine::Vector3;

namespace {

// A random horizontal unit direction: a random unit vector without its
// vertical part, normalised.
Vector3 RandomHorizontal() {
    Vector3 v = engine::Random::OnUnitSphere();
    v.y = 0.0f;
    const float length = glm::length(v);
    // A draw that is almost straight up or down has no usable horizontal part, so the x axis
    // stands in and the division never meets a near-zero length.
    return length > 1e-5f ? v / length : Vector3(1.0f, 0.0f, 0.0f);
}

Vector3 Normalized(const Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3(0.0f);
}

}  // namespace

engine::Action<TirggerCutter*>& TirggerCutter::OnCut() {
    // One event shared by all cutters, built on first use, so a listener can subscribe before any
    // cutter exists.
    static engine::Action<TirggerCutter*> event;
    return event;
}

void TirggerCutter::Awake() {
    SetTriggerOn(false);
    // Held through its Component side, which is what the Ref stores; CutObject casts it back to
    // ILevel.
    run_.cachedLevel = dynamic_cast<engine::Component*>(engine::FindObjectOfType<ILevel>());
}

void TirggerCutter::SetTriggerOn(bool on) {
    if (engine::BoxCollider* box = collider.Get()) box->SetEnabled(on);
}

// Force and callback stay in run_ and are read while the stroke runs, so both belong to the latest
// Cut. The completion comes only after the box has collected at least one object.
void TirggerCutter::Cut(float force, float /*maxDistance*/, CutFinish completion) {
    run_.cutForce = force;
    SetTriggerOn(true);
    run_.onCutFinishCallback = std::move(completion);
    boardCollisionFeedback.Play();
}

void TirggerCutter::OnTriggerEnter(engine::Collider* other) {
    if (run_.targetCounter >= maxTargets || !other) return;
    Cuttable* cuttable = other->GetComponent<Cuttable>();
    if (!cuttable || !cuttable->CanBeCutted()) return;
    // One entry per object: a second one would count twice toward the limit.
    if (std::any_of(run_.cuttableList.begin(), run_.cuttableList.end(),
                    [cuttable](const auto& c) { return c.Get() == cuttable; }))
        return;
    run_.cuttableList.emplace_back(cuttable);
    ++run_.targetCounter;
    run_.isCut = true;
}

// Waiting for a stay event instead of cutting on the first enter lets objects whose enter events
// arrive before it join the same stroke. Clearing isCut makes the stays of the other touching
// objects do nothing.
void TirggerCutter::OnTriggerStay(engine::Collider* /*other*/) {
    if (!run_.isCut) return;
    run_.isCut = false;
    SetTriggerOn(false);
    run_.cut = true;
}

void TirggerCutter::Update() {
    if (!run_.cut || !run_.canCut) return;
    run_.canCut = false;
    run_.cut = false;
    engine::Transform* blade = collider ? collider->GetTransform() : GetTransform();
    const Vector3 p = blade->GetPosition();
    // Tilts the cut a little at random: at the top value 0.2 the normal turns about 11 degrees
    // from forward towards right. The sum is longer than 1, hence the normalising.
    const Vector3 n = Normalized(blade->Forward() + blade->Right() * engine::Random::Range(0.0f, 0.2f));
    run_.cutPlane = engine::Plane(n, p);
    StartCoroutine(CutRoutine(p, n, blade->GetRotation(), run_.cutPlane, run_.cuttableList));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references would dangle after the first wait.
engine::Routine TirggerCutter::CutRoutine(Vector3 position, Vector3 normal, engine::Quaternion rotation,
                                          engine::Plane plane, std::vector<engine::Ref<Cuttable>> cuttables) {
    int cutCount = 0;
    std::vector<engine::Ref<Cuttable>> pieces;
    const size_t count = cuttables.size();
    for (size_t i = 0; i < count; ++i) {
        Cuttable* cuttable = cuttables[i].Get();
        if (!cuttable) continue;
        std::vector<Cuttable*> cutPieces;
        if (cutCount < maxTargets && CutObject(position, normal, rotation, plane, cuttable, cutPieces)) {
            ++cutCount;
            for (Cuttable* piece : cutPieces) pieces.emplace_back(piece);
            co_await engine::NextFrame{};
            continue;
        }
        if (engine::Rigidbody* body = cuttable->CachedRigidbody()) {
            // An object that was not cut is pushed towards the side of the plane its centre
            // already lies on: along the normal for a positive distance, against it otherwise.
            const Vector3 direction = plane.GetDistanceToPoint(cuttable->Center()) > 0.0f ? normal : -normal;
            // The impulse acts 1.5 below the centre of mass and one unit off to a random side, so
            // it spins the body as well as moving it.
            body->AddForceAtPosition(direction * run_.cutForce,
                                     RandomHorizontal() + (body->GetWorldCenterOfMass() - Vector3(0, 1.5f, 0)),
                                     engine::ForceMode::Impulse);
        }
        co_await engine::NextFrame{};
    }
    // Pieces destroyed during the stroke's frames are dropped.
    std::vector<Cuttable*> live;
    // Raw pointers are collected only after the last wait, since Complete uses them without giving
    // up the frame.
    for (const auto& piece : pieces)
        if (piece) live.push_back(piece.Get());
    Complete(live, cutCount);
}

bool TirggerCutter::CutObject(const Vector3& position, const Vector3& normal, const engine::Quaternion& rotation,
                              const engine::Plane& plane, Cuttable* cuttable, std::vector<Cuttable*>& pieces) {
    if (!cuttable->TryCut(position, normal, rotation, plane, pieces)) return false;
    ILevel* level = dynamic_cast<ILevel*>(run_.cachedLevel.Get());
    // Pieces are pushed in turn along and against the normal, so two pieces fly apart. The side
    // follows from the place in the list, not from the piece's position, and null entries do not
    // flip it.
    float sign = 1.0f;
    for (Cuttable* piece : pieces) {
        if (!piece) continue;
        if (engine::Rigidbody* body = piece->CachedRigidbody())
            body->AddForceAtPosition(normal * (sign * run_.cutForce),
                                     RandomHorizontal() * 1.5f + (body->GetWorldCenterOfMass() - Vector3(0, 1.5f, 0)),
                                     engine::ForceMode::Impulse);
        sign = -sign;
        piece->GetTransform()->SetParent(level ? level->LevelTransform() : nullptr, true);
    }
    return true;
}

void TirggerCutter::Complete(const std::vector<Cuttable*>& pieces, int cutCount) {
    // Copied so that a Cut made from inside the callback can replace the stored one without
    // destroying the function being run.
    CutFinish callback = run_.onCutFinishCallback;
    if (cutCount <= 0) {
        if (callback) callback(false, pieces);
    } else {
        OnCut().Invoke(this);
        onCutObject.Invoke();
        cutFeedback.Play();
        if (callback) callback(true, pieces);
    }
    // Reset after the callbacks, so while they run IsCutting is still true and Collected still
    // lists this stroke's objects.
    run_.cuttableList.clear();
    run_.canCut = true;
    run_.targetCounter = 0;
}

}  // namespace kitchen
