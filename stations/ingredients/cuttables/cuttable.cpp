/*
 * Cuts an object's mesh along a plane and makes a copy of the object for each side. Cut brings the
 * world plane into local space and splits the cached hull; CreatePieces then clones the object and
 * gives the clones their hull, mesh and share of the mass. Pieces are Cuttables themselves and can
 * be cut again from the hull they were handed. Refusals come before anything is cloned, so a
 * refused cut leaves the original in place. Objects register and announce themselves in Awake, and
 * withdraw once through Leave.
 */
#include "stations/ingredients/cuttables/cuttable.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/game/game_manager.h"
#include "engine/core/engine.h"
#include "engine/mesh/hull_mappers.h"
#include "engine/particles/particle_system.h"
#include "engine/reactive/rx.h"
#include "foundation/pools/pool_manager.h"
#include "stations/cooking/grill/grillable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/cuttables/particle_system_auto_destroy.h"

namespace kitchen {

using engine::Vector3;

namespace {

struct StaticEvents {
    engine::Action<Cuttable*> onCreate;
    engine::Action<Cuttable*> onDestroy;
};

// The static bool makes the reset hook register a single time, on first use. The hook empties both
// events, so listeners do not outlive an engine reset.
StaticEvents& Events() {
    static StaticEvents events;
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] {
            events.onCreate.Clear();
            events.onDestroy.Clear();
        });
        return true;
    }();
    (void)hooked;
    return events;
}

// Vectors shorter than 1e-5 become zero, since dividing by such a length would give huge or NaN
// components.
Vector3 NormalizedOrZero(const Vector3& v) {
    const float length = glm::length(v);
    return length < 1e-5f ? Vector3(0.0f) : v / length;
}

// Measures the bounding box, not the solid inside it. Bounds of 2 x 1 x 1 at scale 0.5 give 1 x
// 0.5 x 0.5 = 0.25.
float BoxVolume(const engine::Mesh& mesh, const Vector3& scale) {
    const Vector3 size = mesh.GetBounds().size() * scale;
    return size.x * size.y * size.z;
}

}  // namespace

engine::Action<Cuttable*>& Cuttable::OnCreateEvent() { return Events().onCreate; }
engine::Action<Cuttable*>& Cuttable::OnDestroyEvent() { return Events().onDestroy; }

// Rounds up, so a fraction of a cut counts as a whole one: a coeff of 1.5 with maxCuts of 3 gives
// 4.5, hence 5.
int Cuttable::MaxCuts() const { return static_cast<int>(std::ceil(GameManager::coeff * float(maxCuts))); }

float Cuttable::Volume() {
    if (state_.currentVolume) return *state_.currentVolume;
    // The flag is cleared even when no mesh is found, so the search is not repeated on each call;
    // 0.2 is returned until the flag is set again.
    if (state_.isDirty) {
        state_.isDirty = false;
        if (auto* filter = GetComponentInChildren<engine::MeshFilter>(true))
            if (engine::Mesh* mesh = filter->GetSharedMesh())
                state_.currentVolume = BoxVolume(*mesh, filter->GetTransform()->GetLocalScale());
    }
    return state_.currentVolume.value_or(0.2f);
}

// The stored centre is in local space, so the result follows the object as it moves, turns or
// scales.
Vector3 Cuttable::Center() { return CachedTransform()->TransformPoint(state_.center); }

engine::MeshFilter* Cuttable::MeshFilter() {
    // Looked up on first use and kept; while nothing is found, the next call searches again. The
    // two getters below work alike.
    if (!state_.meshFilter) state_.meshFilter = GetComponent<engine::MeshFilter>();
    return state_.meshFilter.Get();
}

engine::MeshRenderer* Cuttable::MeshRenderer() {
    if (!state_.meshRenderer) state_.meshRenderer = GetComponent<engine::MeshRenderer>();
    return state_.meshRenderer.Get();
}

engine::MeshCollider* Cuttable::MeshCollider() {
    if (!state_.meshCollider) state_.meshCollider = GetComponent<engine::MeshCollider>();
    return state_.meshCollider.Get();
}

void Cuttable::SetIsPhysical(bool physical) {
    if (auto* body = CachedRigidbody()) {
        body->SetUseGravity(physical);
        body->SetIsKinematic(!physical);
    }
}

void Cuttable::Awake() {
    state_.rigidbody = GetComponent<engine::Rigidbody>();
    state_.collider = GetComponent<engine::Collider>();
    // Registration comes first, so listeners of the create event find the object already known to
    // the controller.
    CuttablesController::Register(this);
    OnCreateEvent().Invoke(this);
}

void Cuttable::Start() {
    // Until the frame after Start, a cut that checks permission is refused, so a fresh piece
    // cannot be cut by the same stroke in the frame it appears.
    engine::Rx::NextFrame().Subscribe([this] { state_.canBeCutted = true; }).AddTo(this);
}

// A dying object is switched off before any of its components is destroyed:
// leaving then lets the listeners still read its renderer and mesh.
void Cuttable::OnDisable() {
    if (GetGameObject()->IsDestroyRequested()) Leave();
}

void Cuttable::OnDestroy() {
    Leave();
    // ownMesh is set in CreatePieces for the mesh made for that piece. An uncut ingredient's
    // shared mesh is not destroyed here, as others may use it.
    if (engine::Mesh* mesh = state_.ownMesh.Get()) engine::Destroy(mesh);
}

void Cuttable::Leave() {
    // Both OnDisable and OnDestroy may come here for one object; the flag keeps listeners from
    // hearing of its end twice.
    if (state_.left) return;
    state_.left = true;
    CuttablesController::Unregister(this);
    OnDestroyEvent().Invoke(this);
}

void Cuttable::RecalculateCenter() {
    if (auto* filter = MeshFilter())
        if (engine::Mesh* mesh = filter->GetSharedMesh()) state_.center = mesh->GetBounds().center;
}

bool Cuttable::TryCut(const Vector3&, const Vector3&, const engine::Quaternion&, const engine::Plane& plane,
                      std::vector<Cuttable*>& outCuttables) {
    return Cut(plane, CutOptions{}, outCuttables);
}

bool Cuttable::CutForced(const Vector3&, const Vector3&, const engine::Quaternion&, const engine::Plane& plane,
                         std::vector<Cuttable*>& outCuttables) {
    // Skips the readiness and thickness tests, but the plane must still split the hull in two for
    // the cut to succeed.
    CutOptions options;
    options.checkPermission = false;
    options.checkSize = false;
    return Cut(plane, options, outCuttables);
}

bool Cuttable::Cut(const engine::Plane& plane, const CutOptions& options, std::vector<Cuttable*>& outCuttables) {
    outCuttables.clear();
    // The hull is built from the mesh once and reused by later attempts; pieces arrive with theirs
    // already set.
    if (!state_.hull)
        if (auto* filter = MeshFilter())
            if (engine::Mesh* mesh = filter->GetSharedMesh()) state_.hull = engine::Hull::Build(*mesh, internalHullType);
    RecalculateCenter();
    if (options.checkPermission && (!state_.canBeCutted || !state_.isIntact)) return false;
    if (!state_.hull || state_.hull->IsEmpty()) return false;

    const auto* uvMapper = GetComponent<engine::HullUvMapper>();
    const auto* colorMapper = GetComponent<engine::HullColorMapper>();
    engine::Transform* transform = CachedTransform();
    // The point on the plane nearest the world origin: normal (0, 1, 0) with distance -2 gives (0,
    // 2, 0).
    const Vector3 localPoint = transform->InverseTransformPoint(plane.normal * -plane.distance);
    // A plane's normal needs the scale multiplied in, not divided out, to stay square to the plane
    // in local space. Without rotation, at scale (2, 1, 1), a normal of (0.6, 0.8, 0) becomes
    // (1.2, 0.8, 0), about (0.83, 0.55, 0) once normalised.
    const Vector3 localNormal =
        NormalizedOrZero(transform->InverseTransformDirection(plane.normal) * transform->GetLocalScale());

    const engine::HullSplit split = state_.hull->Split(localPoint, localNormal, fillCut, uvMapper, colorMapper);
    std::vector<std::shared_ptr<engine::Hull>> hulls;
    if (split.a && !split.a->IsEmpty()) hulls.push_back(split.a);
    if (split.b && !split.b->IsEmpty()) hulls.push_back(split.b);
    const Vector3 n = NormalizedOrZero(localNormal);
    const engine::Plane localPlane = [&] {
        engine::Plane p;
        p.normal = n;
        p.distance = -glm::dot(localPoint, n);
        return p;
    }();
    const Vector3 worldCutCenter = transform->TransformPoint(split.cutCenter);

    const std::vector<Cuttable*> pieces = CreatePieces(hulls, localPlane, options);
    if (pieces.empty()) {
        // A refused cut still shows the knife went in.
        PlayCutEffect(worldCutCenter);
        return false;
    }
    auto* grillable = GetComponent<Grillable>();
    for (Cuttable* piece : pieces) {
        outCuttables.push_back(piece);
        // Pieces of a grilled ingredient take over its grill power, so cutting does not make it
        // raw again.
        if (grillable)
            if (auto* roast = piece->GetComponent<Grillable>()) roast->SetGrill(grillable->CurrentGrillPower());
    }
    if (pieces.size() > 1) PlayCutEffect(worldCutCenter);
    // Without destroyAtOnce the original stays beside its pieces, still intact, until DestroyCut
    // is called.
    if (options.destroyAtOnce) DestroyCut();
    return true;
}

void Cuttable::DestroyCut() {
    if (auto* body = CachedRigidbody()) {
        body->SetVelocity(Vector3(0.0f));
        body->SetAngularVelocity(Vector3(0.0f));
    }
    engine::Destroy(GetGameObject());
    // Destruction may take effect later than this call, so the flag refuses further
    // permission-checked cuts in the meantime.
    state_.isIntact = false;
}

void Cuttable::PlayCutEffect(const Vector3& worldPosition) {
    // An ingredient without an effect simply cuts silently.
    engine::GameObject* effectTemplate = cutEffect.Get();
    if (!effectTemplate) return;
    auto* pool = OstrelPoolManager::PoolManager::Instance()->GetTemplatePool(effectTemplate->GetName(), {effectTemplate});
    if (!pool) return;
    engine::GameObject* effect = pool->Pop();
    if (!effect) return;
    auto* particles = effect->GetComponent<engine::ParticleSystem>();
    if (!particles) return;
    // A pooled effect comes round again, so the component is added only when it is not there yet.
    if (!effect->GetComponent<ParticleSystemAutoDestroy>()) effect->AddComponent<ParticleSystemAutoDestroy>();
    effect->GetTransform()->SetPosition(worldPosition);
    particles->Play();
}

bool Cuttable::PassesSizeCheck(const engine::Hull& hull, const engine::Plane& localPlane) {
    const std::vector<Vector3>* positions = hull.VertexPositions();
    if (!positions) return false;
    // minSize is in world units and the vertices are local, so it is divided by the scale: 0.1 at
    // scale 2 becomes 0.05. The x scale stands for all axes. One vertex farther than this from the
    // cut is enough to pass.
    const float limit = minSize / CachedTransform()->GetLocalScale().x;
    for (const Vector3& p : *positions)
        if (std::fabs(localPlane.GetDistanceToPoint(p)) > limit) return true;
    return false;
}

std::vector<Cuttable*> Cuttable::CreatePieces(const std::vector<std::shared_ptr<engine::Hull>>& hulls,
                                              const engine::Plane& localPlane, const CutOptions& options) {
    std::vector<Cuttable*> pieces;
    // Fewer than two hulls means the plane missed the object, so there is nothing to separate.
    if (hulls.size() < 2) return pieces;
    engine::Transform* transform = CachedTransform();
    const Vector3 scale = transform->GetLocalScale();
    std::vector<engine::Mesh*> meshes;
    std::vector<float> volumes;
    float totalVolume = 0.0f;
    for (const auto& hull : hulls) {
        if (options.checkSize && !PassesSizeCheck(*hull, localPlane)) {
            // One side too thin refuses the whole cut. Meshes already made for earlier sides have
            // no owner yet and must be destroyed here.
            for (engine::Mesh* mesh : meshes) engine::DestroyImmediate(mesh);
            return pieces;
        }
        engine::Mesh* mesh = hull->CreateMesh(GetGameObject()->GetName() + " Piece");
        meshes.push_back(mesh);
        volumes.push_back(BoxVolume(*mesh, scale));
        totalVolume += volumes.back();
    }

    // Child ingredients (a pie's toppings) stay out of the copies: each is
    // cut or handed to a piece on its own.
    std::vector<std::pair<engine::Transform*, int>> children;
    // The list and the sibling indices are gathered before any child is detached, because
    // detaching changes both.
    for (engine::GameObject* child : GetGameObject()->ChildObjects())
        if (child->GetComponentInChildren<Cuttable>(true)) {
            children.emplace_back(child->GetTransform(), child->GetTransform()->GetSiblingIndex());
        }
    for (auto& [child, index] : children) child->SetParent(nullptr, false);

    engine::Rigidbody* body = CachedRigidbody();
    engine::MeshRenderer* renderer = MeshRenderer();
    for (size_t i = 0; i < hulls.size(); ++i) {
        engine::GameObject* clone = engine::Instantiate(GetGameObject());
        engine::Transform* t = clone->GetTransform();
        t->SetParent(transform->GetParent(), false);
        t->SetLocalScale(scale);
        t->SetLocalPosition(transform->GetLocalPosition());
        t->SetLocalRotation(transform->GetLocalRotation());
        auto* piece = clone->GetComponent<Cuttable>();
        // The clone starts as a copy of the whole object; from here it gets its own side's
        // geometry and the original's pose and ingredient.
        piece->state_.hull = hulls[i];
        piece->state_.ingredientID = state_.ingredientID;
        piece->progressCutGrowCoefficient = progressCutGrowCoefficient;
        piece->state_.isPart = true;
        piece->state_.isDirty = true;
        piece->state_.ownMesh = meshes[i];
        if (auto* filter = piece->MeshFilter()) filter->SetSharedMesh(meshes[i]);
        if (auto* collider = piece->MeshCollider()) collider->SetMesh(*meshes[i]);
        if (auto* pieceRenderer = piece->MeshRenderer()) {
            if (renderer) pieceRenderer->SetSharedMaterial(renderer->GetSharedMaterial());
            if (options.switchRendererOn) pieceRenderer->SetEnabled(true);
        }
        engine::Rigidbody* pieceBody = piece->CachedRigidbody();
        if (body && pieceBody) {
            // A total of nothing shares the mass equally instead of dividing by zero.
            const float share = totalVolume > 0.0f ? volumes[i] / totalVolume : 1.0f / float(hulls.size());
            // With volumes of 3 and 1 and a mass of 2, the pieces weigh 1.5 and 0.5. minMass is a
            // floor, so small pieces can bring the sum above the original's mass.
            pieceBody->SetMass(std::max(minMass, share * body->GetMass()));
            if (!pieceBody->IsKinematic()) {
                // Taken at the piece's own centre of mass, so the sides of a spinning object fly
                // on as those parts were moving.
                pieceBody->SetVelocity(body->GetPointVelocity(pieceBody->GetWorldCenterOfMass()));
                pieceBody->SetAngularVelocity(body->GetAngularVelocity());
            }
        }
        // Must follow the mesh assignment above, since the centre is read from the filter's mesh.
        piece->RecalculateCenter();
        pieces.push_back(piece);
    }
    for (auto& [child, index] : children) {
        // The children return to the original, not to a piece. Passing false both ways keeps their
        // local pose, so they end up where they were.
        child->SetParent(transform, false);
        child->SetSiblingIndex(index);
    }
    return pieces;
}

}  // namespace kitchen
