#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Renderer;

class RendererListTest : public kitchen::testing::EngineTest {};

// The enabled renderers are what a frame draws, in the order they were
// enabled. Long runs of switching objects and renderers off and on, cloning
// and destroying them, read back as a plain list kept beside them says, in
// between and at the end; the list is read at random moments, so holes are
// closed up both by the list itself and by the reading.
TEST_F(RendererListTest, TheEnabledListFollowsEverySwitchInEnableOrder) {
    for (const unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        engine::Engine::Reset();
        std::mt19937 draw(seed);
        std::vector<MeshRenderer*> live;
        std::vector<Renderer*> model;
        const auto drop = [&](Renderer* renderer) {
            model.erase(std::remove(model.begin(), model.end(), renderer), model.end());
        };
        for (int i = 0; i < 40; ++i) {
            live.push_back(GameObject::Create("r" + std::to_string(i))->AddComponent<MeshRenderer>());
            model.push_back(live.back());
        }
        for (int step = 0; step < 3000; ++step) {
            MeshRenderer* r = live[draw() % live.size()];
            GameObject* go = r->GetGameObject();
            switch (draw() % 6) {
                case 0:  // the object off and on
                    if (go->ActiveSelf())
                        drop(r);
                    else if (r->IsEnabled())
                        model.push_back(r);
                    go->SetActive(!go->ActiveSelf());
                    break;
                case 1:  // the renderer itself off and on
                    if (r->IsEnabled())
                        drop(r);
                    else if (go->ActiveSelf())
                        model.push_back(r);
                    r->SetEnabled(!r->IsEnabled());
                    break;
                case 2:  // a clone enables after everything there is
                    if (go->ActiveSelf() && live.size() < 80) {
                        auto* copy = engine::Instantiate(go)->GetComponent<MeshRenderer>();
                        live.push_back(copy);
                        if (copy->IsEnabled()) model.push_back(copy);
                    }
                    break;
                case 3:  // destroyed at once
                    if (live.size() > 10) {
                        drop(r);
                        live.erase(std::find(live.begin(), live.end(), r));
                        engine::DestroyImmediate(go);
                    }
                    break;
                default:
                    if (draw() % 8 == 0) {
                        ASSERT_EQ(Renderer::AllEnabled(), model) << "at step " << step;
                    }
                    break;
            }
        }
        EXPECT_EQ(Renderer::AllEnabled(), model);
    }
}

}  // namespace
