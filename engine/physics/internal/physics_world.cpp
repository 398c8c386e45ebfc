/*
 * Owns the Bullet world and runs one fixed step: pending changes are built, poses go in, Bullet
 * steps, and poses, contacts and events come out. Pairs are filtered in three stages:
 * OverlapFilter when boxes begin to overlap, NearCallback at each step, and ChildShapeFilter for
 * shapes inside compounds. The callbacks reach the settings through g_world, which the constructor
 * sets before Bullet exists. Layer masks and ignores can change at any time, so they are tested in
 * the later two stages and not in OverlapFilter.
 */
#include "engine/physics/internal/physics_world.h"

#include <algorithm>
#include <string>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_convert.h"
#include "engine/physics/rigidbody.h"
#include "engine/util/log.h"

namespace engine::detail {

namespace {

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// The one world, for Bullet's callbacks.
PhysicsWorld* g_world = nullptr;

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!g_world->AllowObjects(*a, *b)) {
        // Drop what an earlier step found, so no stale contact is solved.
        if (pair.m_algorithm) {
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        // The pair itself stays in Bullet's cache, so once the rule is lifted it is tested again
        // without the boxes having to part first.
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Shapes of a body's compound are filtered one by one.
bool ChildShapeFilter(const btCollisionShape* s0, const btCollisionShape* s1) {
    const auto* a = static_cast<const ColliderRecord*>(s0->getUserPointer());
    const auto* b = static_cast<const ColliderRecord*>(s1->getUserPointer());
    // RebuildShape stores the record in each shape it makes; a shape without one is let through.
    if (!a || !b) return true;
    return g_world->CollidersInteract(*a, *b);
}

}  // namespace

// ---- filters ----

bool PhysicsWorld::OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const auto* ta = static_cast<const ObjectTag*>(a->getUserPointer());
    const auto* tb = static_cast<const ObjectTag*>(b->getUserPointer());
    if (!ta || !tb) return true;
    if (!ta->hasShape || !tb->hasShape) return false;
    // Nothing happens between two static things, nor inside one body.
    if (!ta->body && !tb->body) return false;
    // RebuildOwnObject puts the body in a follower's tag, so two followers of one body also count
    // as being inside it.
    return ta->body != tb->body;
}

// ---- set-up ----

PhysicsWorld& PhysicsWorld::Get() {
    // Lives for the whole process: components may outlive any static.
    static PhysicsWorld* world = [] {
        auto* w = new PhysicsWorld();
        Engine::AddSubsystem(w);
        return w;
    }();
    return *world;
}

PhysicsWorld::PhysicsWorld() : Subsystem(0) {
    g_world = this;
    // Settings come first, because CreateBullet copies gravity and the iteration count into the
    // new world.
    ResetSettings();
    CreateBullet();
}

void PhysicsWorld::ResetSettings() {
    gravity_ = Vector3(0.0f, -9.81f, 0.0f);
    solverIterations_ = 6;
    solverVelocityIterations_ = 1;
    for (uint32_t& m : layerCollides_) m = kAllLayers;
    ignores_.clear();
}

void PhysicsWorld::CreateBullet() {
    bullet_ = std::make_unique<BulletState>();
    // The callback and the filter belong to this dispatcher and pair cache, so each fresh world
    // needs them set again.
    bullet_->dispatcher.setNearCallback(&NearCallback);
    bullet_->world.getPairCache()->setOverlapFilterCallback(&filter_);
    bullet_->world.setGravity(ToBt(gravity_));
    bullet_->world.getSolverInfo().m_numIterations = solverIterations_;
    gCompoundChildShapePairCallback = &ChildShapeFilter;
    gCompoundCompoundChildShapePairCallback = &ChildShapeFilter;
}

void PhysicsWorld::DestroyBullet() {
    // Objects are taken out while the world they are in still exists; bullet_ goes last.
    for (auto& rec : colliders_) RemoveOwnObject(rec.get());
    for (auto& b : bodies_) RemoveBodyFromWorld(b.get());
    bullet_.reset();
}

void PhysicsWorld::OnReset() {
    // Every component left with its object; drop what remains and start a
    // fresh Bullet world so the next run repeats this one exactly.
    DestroyBullet();
    // Only after DestroyBullet, which walks these records. The pair lists below hold raw pointers
    // to them and have to be emptied in the same reset.
    colliders_.clear();
    bodies_.clear();
    freeSlots_.clear();
    nextSlot_ = 0;
    nextOrder_ = 0;
    dirty_ = false;
    dampingDt_ = 0.0f;
    pairs_.clear();
    previousPairs_.clear();
    pairIndex_.Clear();
    previousIndex_.Clear();
    contacts_.clear();
    exits_.clear();
    ResetSettings();
    CreateBullet();
}

// ---- settings ----

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    bullet_->world.setGravity(ToBt(g));
    // Bullet skips sleeping bodies; set every body that uses gravity.
    for (auto& b : bodies_)
        if (b->rigid && b->rb->UseGravity() && !b->rb->IsKinematic()) b->rigid->setGravity(ToBt(g));
}

void PhysicsWorld::SetSolverIterations(int n) {
    if (n < 1) {
        Log::Warning("Solver iterations must be at least 1; keeping " + std::to_string(solverIterations_));
        return;
    }
    solverIterations_ = n;
    bullet_->world.getSolverInfo().m_numIterations = n;
}

void PhysicsWorld::SetSolverVelocityIterations(int n) {
    if (n < 1) {
        Log::Warning("Solver velocity iterations must be at least 1; keeping " +
                     std::to_string(solverVelocityIterations_));
        return;
    }
    solverVelocityIterations_ = n;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Layer numbers must be between 0 and 31 (got " + std::to_string(a) + " and " + std::to_string(b) +
                   ")");
        return;
    }
    // The table is kept symmetric, so a test may read it from either side. Ignoring layers 3 and 5
    // clears bit 5 in row 3 and bit 3 in row 5.
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        layerCollides_[a] &= ~bitB;
        layerCollides_[b] &= ~bitA;
    } else {
        layerCollides_[a] |= bitB;
        layerCollides_[b] |= bitA;
    }
    CleanAllPairs();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !((layerCollides_[a] >> b) & 1u);
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) {
        Log::Error("IgnoreCollision needs two colliders");
        return;
    }
    if (a == b) return;
    const int64_t ia = a->GetInstanceID(), ib = b->GetInstanceID();
    // Returning when nothing changes keeps duplicates out of the lists. It also means that, when
    // an ignore is lifted, both lists are known to exist, so the unchecked finds below cannot
    // miss.
    if (ignore == GetIgnoreCollision(a, b)) return;
    if (ignore) {
        ignores_[ia].push_back(ib);
        ignores_[ib].push_back(ia);
    } else {
        for (auto [x, y] : {std::pair{ia, ib}, std::pair{ib, ia}}) {
            auto it = ignores_.find(x);
            std::erase(it->second, y);
            if (it->second.empty()) ignores_.erase(it);
        }
    }
    // The ignore is stored by instance id and holds even if a collider has no record yet; the
    // flags are a shortcut that lets the pair tests skip the map.
    ColliderRecord* ra = RecordOf(a);
    ColliderRecord* rb = RecordOf(b);
    if (ra) RefreshIgnoreFlag(ra);
    if (rb) RefreshIgnoreFlag(rb);
    if (!ra || !rb) return;
    // Contacts found before the change must not be solved again.
    btCollisionObject* oa = ObjectOf(ra);
    btCollisionObject* ob = ObjectOf(rb);
    // A collider that is not in the broadphase has no cached pair to clean.
    if (!oa || !ob || !oa->getBroadphaseHandle() || !ob->getBroadphaseHandle()) return;
    btOverlappingPairCache* cache = bullet_->world.getPairCache();
    if (btBroadphasePair* pair = cache->findPair(oa->getBroadphaseHandle(), ob->getBroadphaseHandle()))
        cache->cleanOverlappingPair(*pair, &bullet_->dispatcher);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    if (!a || !b) return false;
    auto it = ignores_.find(a->GetInstanceID());
    if (it == ignores_.end()) return false;
    return std::find(it->second.begin(), it->second.end(), b->GetInstanceID()) != it->second.end();
}

// ---- stepping ----

void PhysicsWorld::OnFixedStep(const FrameTimes& now) { Step(now.fixedDelta); }

void PhysicsWorld::Step(float dt) {
    if (!bullet_ || dt <= 0.0f) return;
    // Pairs left from the step before keep an otherwise empty world stepping, so UpdateContacts
    // and Dispatch still get to handle them.
    if (colliders_.empty() && bodies_.empty() && previousPairs_.empty()) return;
    // Flushed twice: the first call brings the records up to date before DetectChanges looks at
    // them, the second builds whatever it marked.
    Flush();
    DetectChanges();
    Flush();
    if (dt != dampingDt_)
        for (auto& b : bodies_)
            if (b->rigid && !b->dirty) ApplyBodyProperties(b.get());
    SyncIn(true);
    // With 0 substeps Bullet advances once by exactly dt, without saving up time or interpolating;
    // the engine's fixed step already does the pacing.
    bullet_->world.stepSimulation(dt, 0);
    // Bodies are written back before their followers are placed from them. Events go out last, so
    // receivers see the poses and pairs of the finished step.
    WriteBack();
    PlaceFollowers();
    SettleStill();
    UpdateContacts();
    Dispatch();
}

}  // namespace engine::detail
