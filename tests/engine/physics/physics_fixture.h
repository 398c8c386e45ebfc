/*
 * Supplies what the physics tests share: a fixture that sets the frame time to one 0.02 s step and
 * builds boxes, spheres, bodies and a ground slab, and a component that records physics events. A
 * test builds its scene, calls Steps to advance the engine, then reads poses, or the recorded
 * lines and last collision. The recorded lines are shared by all recorders and are not cleared by
 * this fixture.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_event_receiver.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {

// One fixed step (0.02 s) per frame, and builders for simple scenes.
class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Engine::SetFrameTime(0.02);
    }

    static engine::GameObject* MakeBox(const std::string& name, const engine::Vector3& position,
                                       const engine::Vector3& size, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        // World position, set after parenting: a child placed at (0, 2, 0) is there whatever its
        // parent's position.
        go->GetTransform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    static engine::GameObject* MakeSphere(const std::string& name, const engine::Vector3& position, float radius) {
        auto* go = engine::GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        return go;
    }
    // A 20 x 1 x 20 slab whose top is at y = 0.
    static engine::GameObject* MakeGround(const std::string& name = "Ground") {
        return MakeBox(name, {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    }
    static engine::Rigidbody* AddBody(engine::GameObject* go, float mass = 1.0f) {
        // Only the mass is set; the returned body lets a test change gravity, drag or constraints.
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }
    static void Steps(int n) { engine::Engine::Step(n); }
};

// Writes every physics event it receives as "<object> <Event> <other>".
class EventLog : public engine::Component, public engine::PhysicsEventReceiver {
public:
    static std::vector<std::string>& Lines() {
        // One list for all instances, so the order of lines is the order of calls across objects;
        // it lasts until someone clears it.
        static std::vector<std::string> lines;
        return lines;
    }
    static int CountOf(const std::string& line) {
        int n = 0;
        for (const auto& l : Lines()) n += l == line;
        return n;
    }

    void OnTriggerEnter(engine::Collider* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider* other) override { Add("TriggerStay", other); }
    void OnTriggerExit(engine::Collider* other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Add("CollisionEnter", c.collider.Get());
        // A copy, so it can be read after the callback has returned; each later event overwrites
        // it.
        lastCollision = c;
    }
    void OnCollisionStay(const engine::Collision& c) override {
        Add("CollisionStay", c.collider.Get());
        lastCollision = c;
    }
    void OnCollisionExit(const engine::Collision& c) override {
        Add("CollisionExit", c.collider.Get());
        lastCollision = c;
    }

    engine::Collision lastCollision;

private:
    void Add(const char* what, engine::Collider* other) {
        // Gives for example "Zone TriggerEnter Body". The last name is that of the collider, not
        // of the body it belongs to; a null collider gives "?".
        Lines().push_back(GetName() + " " + what + " " + (other ? other->GetName() : std::string("?")));
    }
};

}  // namespace kitchen::testing
