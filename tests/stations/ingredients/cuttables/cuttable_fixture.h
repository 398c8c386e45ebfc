/*
 * Gives the cutting tests their ingredients, a way to cut them and a view of the effects a cut
 * starts. SetUp registers a short particle effect as a template and makes one material, and
 * MakeIngredient uses both for each object it builds. Cut turns a point and a normal into the
 * plane and rotation the cutting calls need. PlayingEffects then finds the running copies of the
 * effect by name.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/runtime_assets.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {

// Ingredient objects built as the content builds them: a mesh, a convex
// mesh collider, a rigid body and a Cuttable, with a short cut effect.
class CuttableTest : public EngineTest {
protected:
    static constexpr const char* kEffectPath = "test/cut_effect";

    void SetUp() override {
        EngineTest::SetUp();
        engine::Assets::RegisterTemplate(kEffectPath, [](engine::GameObject& root) {
            root.SetName("CutEffect");
            auto* particles = root.AddComponent<engine::ParticleSystem>();
            // Duration and lifetime of 0.1 s each end the effect after about 0.2 s, so a test soon
            // sees it return to its pool.
            particles->main.duration = 0.1f;
            particles->main.loop = false;
            particles->main.startLifetime = 0.1f;
            particles->main.playOnAwake = false;
            particles->emission.bursts.push_back({0.0f, 3});
        });
        effect = engine::Assets::Load<engine::GameObject>(kEffectPath);
        material = engine::RuntimeAssets::Adopt(std::make_unique<engine::Material>());
    }

    // The type can be chosen so that a test can build a kind derived from Cuttable in the same
    // way. Gravity is off so that the object stays where the test put it while frames pass.
    template <class T = Cuttable>
    T* MakeIngredient(engine::Mesh* mesh, const std::string& name = "Tomato", engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        auto* collider = go->AddComponent<engine::MeshCollider>();
        collider->SetConvex(true);
        collider->SetMesh(*mesh);
        go->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        // Added last, when mesh, renderer, collider and body are already beside it; its own fields
        // are filled afterwards.
        auto* cuttable = go->AddComponent<T>();
        cuttable->ingredientType = IngredientType::Tomato;
        cuttable->cutEffect = effect;
        return cuttable;
    }

    // Cut by the plane through point with normal.
    static bool Cut(Cuttable* c, const engine::Vector3& point, const engine::Vector3& normal,
                    std::vector<Cuttable*>& pieces, bool forced = false) {
        const engine::Plane plane(normal, point);
        // The look-at rotation needs a unit direction, while a test may pass a normal such as (1,
        // 0.2, 0).
        const engine::Quaternion rotation = glm::quatLookAt(glm::normalize(normal), engine::Vector3(0, 1, 0));
        return forced ? c->CutForced(point, normal, rotation, plane, pieces)
                      : c->TryCut(point, normal, rotation, plane, pieces);
    }

    // Effects popped from the cut-effect pool and playing, with where they are.
    std::vector<engine::Vector3> PlayingEffects() const {
        std::vector<engine::Vector3> out;
        for (const auto& go : engine::Engine::AllObjects())
            if (go->GetName().rfind("CutEffect", 0) == 0 && !go->IsTemplate() && go->ActiveInHierarchy())
                if (auto* p = go->GetComponent<engine::ParticleSystem>(); p && p->isPlaying())
                    out.push_back(go->GetTransform()->GetPosition());
        return out;
    }

    engine::GameObject* effect = nullptr;
    engine::Material* material = nullptr;
};

}  // namespace kitchen::testing
