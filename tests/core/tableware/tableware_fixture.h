#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/level/i_level.h"
#include "core/tableware/tableware_container.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/scene/trigger_handler.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen::testing {

// Stands in for the level the containers find when they wake.
class LevelDouble : public engine::Component, public ILevel {
public:
    int optimizerDestroys = 0;
    engine::Transform* LevelTransform() const override { return GetTransform(); }
    void DestroyIngredientsOptimizer() override { ++optimizerDestroys; }
};

// A container whose unload the test decides; by default it calls back at once.
class TestVessel : public TablewareContainer {
public:
    std::function<void(std::function<void()>)> unload = [](std::function<void()> done) {
        if (done) done();
    };
    int unloads = 0;
    void UnloadCookedObjects(ITablewareContainer* /*receiver*/,
                             std::function<void()> onFinishCallback) override {
        ++unloads;
        unload(std::move(onFinishCallback));
    }
};

// The parts of a vessel made by BuildVessel.
struct VesselParts {
    engine::GameObject* root = nullptr;
    engine::BoxCollider* floor = nullptr;
    engine::Transform* pieces = nullptr;
    TriggerHandler* detect = nullptr;
};

// A square vessel at a point: a 2 x 2 floor, a detect volume 1 high above it
// (switched off, as authored), a parent for the pieces and the Default anchor
// at the floor's centre. The container wakes once its fields are set.
template <class T>
T* BuildVessel(const std::string& name, const engine::Vector3& at, VesselParts* parts = nullptr,
               const std::function<void(T&)>& author = {}) {
    using engine::GameObject;
    GameObject* root = GameObject::Create(name);
    root->SetActive(false);
    root->GetTransform()->SetPosition(at);
    auto* floor = GameObject::Create("Floor", root->GetTransform())->AddComponent<engine::BoxCollider>();
    floor->SetSize({2, 0.2f, 2});
    engine::Transform* pieces = GameObject::Create("Pieces", root->GetTransform())->GetTransform();
    GameObject* detectObject = GameObject::Create("Detect", root->GetTransform());
    detectObject->GetTransform()->SetLocalPosition({0, 0.6f, 0});
    auto* volume = detectObject->AddComponent<engine::BoxCollider>();
    volume->SetSize({2, 1, 2});
    volume->SetIsTrigger(true);
    auto* relay = detectObject->AddComponent<TriggerHandler>();
    detectObject->SetActive(false);
    T* vessel = root->AddComponent<T>();
    vessel->objectParentTransform = pieces;
    vessel->detectObjectsTriggerHandler = relay;
    vessel->defaultTransform = root->GetTransform();
    if (author) author(*vessel);
    root->SetActive(true);
    if (parts) *parts = VesselParts{root, floor, pieces, relay};
    return vessel;
}

inline engine::Rigidbody* DropPiece(const std::string& name, const engine::Vector3& at,
                                    bool kinematic = false) {
    engine::GameObject* piece = engine::GameObject::Create(name);
    piece->GetTransform()->SetPosition(at);
    piece->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    auto* body = piece->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(kinematic);
    return body;
}

}  // namespace kitchen::testing
