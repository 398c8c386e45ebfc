/*
 * Builds a small prize stage by hand in the test engine and checks where a prize lands, on which
 * layer its parts are drawn, and how the stage renders into a texture. The fixture registers the
 * prize templates and wires the stage before a test runs. One test then swaps prizes on that
 * stage, and the other asks it for textures of several sizes and looks at the state left behind.
 */
#include "world/content/best_prize_scene.h"

#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;

class BestPrizeSceneTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Each template has one child that draws and one that doesn't, so the layer check can tell
        // them apart.
        for (const char* name : {"Pen", "Cup"})
            engine::Assets::RegisterTemplate(std::string("prizes/") + name, [name](GameObject& root) {
                root.SetName(name);
                GameObject::Create("Body", root.GetTransform())->AddComponent<engine::MeshRenderer>();
                GameObject::Create("Tag", root.GetTransform());
            });
        GameObject* root = GameObject::Create("BestPrize");
        // The root stays off until the layer name, anchors and camera are set, so activation finds
        // the stage fully wired.
        root->SetActive(false);
        stage = root->AddComponent<BestPrizeScene>();
        stage->layerName = "BestPrize";
        stage->bestPrizeTransform = GameObject::Create("Anchor", root->GetTransform())->GetTransform();
        penAnchor = GameObject::Create("PenAnchor", root->GetTransform())->GetTransform();
        penAnchor->SetLocalPosition(engine::Vector3(3.0f, 0.0f, 0.0f));
        // Only Pen has an anchor of its own. Cup isn't listed, so it falls back to
        // bestPrizeTransform.
        stage->bestPrizeTransformsExtensions = {{"Pen", penAnchor}};
        stage->camera = GameObject::Create("Camera", root->GetTransform())->AddComponent<engine::Camera>();
        root->SetActive(true);
    }
    static GameObject* Prize(const char* name) { return engine::Assets::Load<GameObject>(std::string("prizes/") + name); }

    BestPrizeScene* stage = nullptr;
    engine::Transform* penAnchor = nullptr;
};

TEST_F(BestPrizeSceneTest, APrizeStandsAtTheAnchorOfItsNameOnTheStagesLayer) {
    const int layer = engine::LayerMask::NameToLayer("BestPrize");
    // Layer 0 is what the Tag child keeps, so a stage layer of 0 would make the Body and Tag
    // checks below meaningless.
    ASSERT_GT(layer, 0);
    EXPECT_EQ(stage->CurrentLayer(), layer);
    stage->SetBestPrize(Prize("Pen"));
    GameObject* pen = stage->CurrentPrize();
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->GetTransform()->GetParent(), penAnchor);
    EXPECT_EQ(pen->GetTransform()->GetLocalPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(pen->GetTransform()->Find("Body")->GetGameObject()->GetLayer(), layer);
    EXPECT_EQ(pen->GetTransform()->Find("Tag")->GetGameObject()->GetLayer(), 0);

    stage->SetBestPrize(Prize("Cup"));
    // The replaced pen is counted out only after a frame has passed. One child across both anchors
    // then means the old prize is gone.
    engine::Engine::Step();
    ASSERT_NE(stage->CurrentPrize(), nullptr);
    EXPECT_EQ(stage->CurrentPrize()->GetTransform()->GetParent(), stage->bestPrizeTransform.Get());
    EXPECT_EQ(stage->bestPrizeTransform->GetChildCount() + penAnchor->GetChildCount(), 1);
    // A null prize leaves the current one standing; Clear is what removes it.
    stage->SetBestPrize(nullptr);
    EXPECT_NE(stage->CurrentPrize(), nullptr);
    stage->Clear();
    EXPECT_EQ(stage->CurrentPrize(), nullptr);
}

TEST_F(BestPrizeSceneTest, TheTextureIsTwiceTheRectangleAtLeast128ClearedAndDrawnOnce) {
    // Sizes are doubled before they become whole pixels, then raised to 128: 50 gives 100 and so
    // 128, 300 gives 600, and 200.5 gives 401 rather than 400.
    const struct {
        float width, height;
        int pixelsWide, pixelsHigh;
    } cases[] = {{50.0f, 300.0f, 128, 600}, {200.5f, 64.0f, 401, 128}, {0.0f, 0.0f, 128, 128}};
    for (const auto& c : cases) {
        GameObject* ui = GameObject::Create("Picture");
        auto* rect = ui->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(engine::Vector2(c.width, c.height));
        // Another target is active beforehand, so the checks below can see that rendering puts it
        // back and also lets go of the camera's target.
        engine::RenderTexture* screenTarget = engine::RenderTexture::New(8, 8);
        engine::RenderTexture::SetActive(screenTarget);
        engine::RenderTexture* texture = stage->CreateRenderTexture(rect);
        EXPECT_EQ(texture->GetWidth(), c.pixelsWide);
        EXPECT_EQ(texture->GetHeight(), c.pixelsHigh);
        EXPECT_EQ(texture->GetDepth(), 24);
        EXPECT_TRUE(texture->IsCreated());
        EXPECT_EQ(texture->GetClearCount(), 1);
        EXPECT_TRUE(texture->WasDepthCleared());
        EXPECT_EQ(texture->GetClearColor(), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_EQ(texture->GetRenderCount(), 1);
        EXPECT_EQ(texture->GetLastCamera(), stage->camera.Get());
        EXPECT_FALSE(stage->camera->targetTexture);
        EXPECT_EQ(engine::RenderTexture::GetActive(), screenTarget);
        engine::RenderTexture::SetActive(nullptr);
    }
}

}  // namespace
}  // namespace kitchen
