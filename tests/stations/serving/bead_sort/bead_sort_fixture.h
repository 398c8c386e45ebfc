/*
 * Gives the bead-sort tests an engine without gravity and helpers that make beads, colours, boards
 * and recipe records. SetUp registers the template that Bead later clones, so a derived fixture
 * with its own SetUp has to call this one before making beads. Frames and Seconds step the engine,
 * which is what lets physics and movement act between a test's calls.
 */
#pragma once

#include <string>
#include <vector>

#include "content/bead_sort_templates.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "stations/serving/bead_sort/bead_sort_containers_set.h"
#include "stations/serving/bead_sort/bead_sort_object.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {

// Beads, bead records and the chocolate boxes as the station builds them,
// with gravity off so nothing moves unless a test moves it.
class BeadSortTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics::SetGravity(engine::Vector3(0.0f));
        engine::Assets::RegisterTemplate("test/bead", [](engine::GameObject& root) {
            root.AddComponent<engine::Rigidbody>()->SetMass(0.05f);
            // The radius is half the side of the 0.2 box drawn for the bead, so the sphere just
            // touches its faces.
            root.AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
            root.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Box(engine::Vector3(0.2f)));
            root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Standard", "bead"));
            root.AddComponent<BeadSortObject>();
        });
    }

    engine::GameObject* BeadTemplate() { return engine::Assets::Load<engine::GameObject>("test/bead"); }

    BeadSortObject* Bead(int id, const engine::Vector3& at, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::Instantiate(BeadTemplate(), parent);
        // Set as a world position after parenting, so the same argument means the same place
        // whatever the parent.
        go->GetTransform()->SetPosition(at);
        auto* bead = go->GetComponent<BeadSortObject>();
        bead->SetID(id);
        return bead;
    }

    static MaterialProperties Colour(float r, float g, float b) {
        MaterialProperties c;
        c.tintColor = engine::Color(r, g, b, 1.0f);
        // Half of each colour channel with full alpha: a red of 1.0 gets a shade of 0.5.
        c.shadeColor = engine::Color(r * 0.5f, g * 0.5f, b * 0.5f, 1.0f);
        return c;
    }

    // A board of the kind, cloned from its template as a stage gets it.
    BeadSortContainersSet* Board(BeadSortContainersSetType type, engine::Transform* parent = nullptr) {
        // The kind is part of the path, so boards of different kinds do not share a template.
        const std::string path = "test/board" + EnumToString(type);
        // The kind is captured by value, so the registered builder does not depend on this call's
        // argument.
        engine::Assets::RegisterTemplate(path, [type](engine::GameObject& root) { content::BuildBeadSortBoard(root, type); });
        return engine::Instantiate(engine::Assets::Load<engine::GameObject>(path), parent)
            ->GetComponent<BeadSortContainersSet>();
    }

    // A record for the kind: colours colours, one info, the matrix rows.
    BeadSortRecipeSettings Record(BeadSortContainersSetType type, int colours, int typesCount, int count,
                                  std::vector<std::vector<float>> matrix) {
        BeadSortRecipeSettings settings;
        settings.type = type;
        settings.key = "test";
        settings.infos.push_back({typesCount, count});
        ColorsSet set;
        // Red climbs and blue falls by 0.2 a step: index 0 gives (0, 0.5, 1) and index 5 gives (1,
        // 0.5, 0). A seventh colour would leave the range from 0 to 1.
        for (int i = 0; i < colours; ++i) set.colors.push_back(Colour(0.2f * i, 0.5f, 1.0f - 0.2f * i));
        settings.colorsSets.push_back(set);
        BeadSortRecipeMatrix m;
        m.type = type;
        m.sortMatrix = std::move(matrix);
        settings.beadSortRecipeMatrices.push_back(m);
        return settings;
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step();
    }
    // A frame counts as a sixtieth of a second. Adding 0.5 rounds to the nearest frame, so 0.55 s
    // gives 33 frames even if the product falls slightly below 33.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

}  // namespace kitchen::testing
