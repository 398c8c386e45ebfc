// Cost of one physics step through our layer (pose sync in, the Bullet step,
// poses written back to transforms, contact bookkeeping) against the same
// scene stepped directly in Bullet: 200 small boxes and balls dropped on a
// board. BM_PhysicsLayerOverhead alternates the two step by step over the
// same stretch of simulation and reports their ratio, which must stay
// under 1.25; both scenes also end in the same poses, so the layer hands
// Bullet exactly the same work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/util/math.h"

namespace {

constexpr int kBodies = 200;
constexpr int kWindow = 150;  // steps from the drop until most bodies rest
constexpr float kDt = 0.02f;
constexpr float kBoxSize = 0.2f;
constexpr float kRadius = 0.1f;

struct Placement {
    engine::Vector3 position;
    engine::Quaternion rotation;
    bool box;
};

// Two layers of a 10 x 10 grid above a 6 x 6 board whose top is at y 0.
std::vector<Placement> Layout() {
    std::vector<Placement> out;
    for (int i = 0; i < kBodies; ++i) {
        const int layer = i / 100, row = (i / 10) % 10, col = i % 10;
        Placement p;
        p.position = {-2.25f + 0.5f * col + 0.05f * layer, 0.3f + 0.4f * layer + 0.01f * row,
                      -2.25f + 0.5f * row};
        p.rotation = engine::math::Euler(11.0f * row, 7.0f * col, 5.0f * layer);
        p.box = (i % 2) == 0;
        out.push_back(p);
    }
    return out;
}

// The same numbers our layer gives Bullet for a default body.
btScalar AngularDamping() { return static_cast<btScalar>(1.0 - std::pow(1.0 + 0.05 * kDt, -1.0 / kDt)); }

class LayerScene {
public:
    void Build() {
        transforms_.clear();
        engine::Engine::Reset();
        auto* board = engine::GameObject::Create("Board");
        board->GetTransform()->SetPosition({0.0f, -0.1f, 0.0f});
        board->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 0.2f, 6.0f});
        for (const Placement& p : Layout()) {
            auto* go = engine::GameObject::Create("Body");
            go->GetTransform()->SetPositionAndRotation(p.position, p.rotation);
            if (p.box)
                go->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(kBoxSize));
            else
                go->AddComponent<engine::SphereCollider>()->SetRadius(kRadius);
            go->AddComponent<engine::Rigidbody>();
            transforms_.push_back(go->GetTransform());
        }
        engine::Physics::SyncTransforms();  // builds the Bullet objects
    }
    void Step() { engine::detail::PhysicsWorld::Get().Step(kDt); }
    engine::Vector3 Position(size_t i) const { return transforms_[i]->GetPosition(); }
    void Clear() {
        transforms_.clear();
        engine::Engine::Reset();
    }

private:
    std::vector<engine::Transform*> transforms_;
};

class BulletScene {
public:
    void Build() {
        Clear();
        config_ = std::make_unique<btDefaultCollisionConfiguration>();
        dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
        broadphase_ = std::make_unique<btDbvtBroadphase>();
        solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
        world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                           config_.get());
        world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
        world_->getSolverInfo().m_numIterations = 6;

        for (const Placement& p : Layout()) {
            if (p.box)
                shapes_.push_back(std::make_unique<btBoxShape>(btVector3(kBoxSize, kBoxSize, kBoxSize) * 0.5f));
            else
                shapes_.push_back(std::make_unique<btSphereShape>(kRadius));
            const btTransform xf(btQuaternion(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w),
                                 btVector3(p.position.x, p.position.y, p.position.z));
            AddBody(shapes_.back().get(), 1.0f, xf);
        }
        // Last, as the layer adds static colliders after the bodies built
        // in the same pass.
        shapes_.push_back(std::make_unique<btBoxShape>(btVector3(3.0f, 0.1f, 3.0f)));
        AddBody(shapes_.back().get(), 0.0f, btTransform(btQuaternion::getIdentity(), btVector3(0.0f, -0.1f, 0.0f)));
    }
    void Step() { world_->stepSimulation(kDt, 0); }
    engine::Vector3 Position(size_t i) const {
        const btVector3& o = bodies_[i]->getWorldTransform().getOrigin();
        return {o.x(), o.y(), o.z()};
    }
    void Clear() {
        if (world_)
            for (auto& b : bodies_) world_->removeRigidBody(b.get());
        bodies_.clear();
        shapes_.clear();
        world_.reset();
        solver_.reset();
        broadphase_.reset();
        dispatcher_.reset();
        config_.reset();
    }
    ~BulletScene() { Clear(); }

private:
    void AddBody(btCollisionShape* shape, float mass, const btTransform& xf) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_linearSleepingThreshold = 0.1f;
        info.m_angularSleepingThreshold = 0.1f;
        info.m_startWorldTransform = xf;
        auto body = std::make_unique<btRigidBody>(info);
        if (mass > 0.0f) body->setDamping(0.0f, AngularDamping());
        world_->addRigidBody(body.get());
        bodies_.push_back(std::move(body));
    }

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

template <class Scene>
void StepWindow(benchmark::State& state) {
    Scene scene;
    int steps = kWindow;
    for (auto _ : state) {
        if (steps == kWindow) {
            state.PauseTiming();
            scene.Build();
            steps = 0;
            state.ResumeTiming();
        }
        scene.Step();
        ++steps;
    }
    scene.Clear();
}

void BM_PhysicsStepLayer(benchmark::State& state) { StepWindow<LayerScene>(state); }
BENCHMARK(BM_PhysicsStepLayer)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepBullet(benchmark::State& state) { StepWindow<BulletScene>(state); }
BENCHMARK(BM_PhysicsStepBullet)->Unit(benchmark::kMicrosecond);

double g_layerSeconds = 0.0, g_bulletSeconds = 0.0;
bool g_samePoses = true;

// One iteration: both scenes from the drop through the window, one step of
// each in turn, each step timed on its own.
void BM_PhysicsLayerOverhead(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    LayerScene layer;
    BulletScene bullet;
    double layerSeconds = 0.0, bulletSeconds = 0.0;
    for (auto _ : state) {
        layer.Build();
        bullet.Build();
        for (int s = 0; s < kWindow; ++s) {
            // Whichever goes second finds the caches warmer; take turns.
            const bool layerFirst = (s % 2) == 0;
            const auto t0 = Clock::now();
            layerFirst ? layer.Step() : bullet.Step();
            const auto t1 = Clock::now();
            layerFirst ? bullet.Step() : layer.Step();
            const auto t2 = Clock::now();
            const double first = std::chrono::duration<double>(t1 - t0).count();
            const double second = std::chrono::duration<double>(t2 - t1).count();
            layerSeconds += layerFirst ? first : second;
            bulletSeconds += layerFirst ? second : first;
        }
        // The layer hands Bullet the same scene, so the runs agree.
        for (size_t i = 0; i < static_cast<size_t>(kBodies); ++i)
            if (engine::math::Distance(layer.Position(i), bullet.Position(i)) > 1e-4f) g_samePoses = false;
    }
    layer.Clear();
    bullet.Clear();
    const double steps = static_cast<double>(state.iterations()) * kWindow;
    state.counters["layer_us_per_step"] = layerSeconds / steps * 1e6;
    state.counters["bullet_us_per_step"] = bulletSeconds / steps * 1e6;
    state.counters["overhead_ratio"] = layerSeconds / bulletSeconds;
    g_layerSeconds += layerSeconds;
    g_bulletSeconds += bulletSeconds;
}
BENCHMARK(BM_PhysicsLayerOverhead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_bulletSeconds > 0.0) {
        const double ratio = g_layerSeconds / g_bulletSeconds;
        std::printf("physics layer overhead ratio: %.3f (limit 1.25)%s%s\n", ratio, ratio < 1.25 ? "" : " EXCEEDED",
                    g_samePoses ? "" : "; the two scenes drifted apart");
    }
    return 0;
}
