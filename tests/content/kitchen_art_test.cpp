/*
 * Checks the kitchen's models one by one and then the view in which the player sees them. The
 * first test loads a piece by its path and works out the lowest point of its meshes, which shows
 * whether the piece stands on its base. The second creates the whole view and projects known
 * points of the room through the main camera to see where they land in the picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/kitchen_art.h"
#include "content/register_all.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;

class KitchenArtTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
    }
};

TEST_F(KitchenArtTest, EveryPieceDrawsAColouredMeshAndStandsOnItsBase) {
    // The loop variable is a std::string, so the comparison with the hub's path further down
    // compares text and not pointers.
    for (const std::string& path : {content::kTablePath, content::kFridgePath, content::kCuttingBoardPath,
                                    content::kKnifePath, content::kBowlPath, content::kPanPath, content::kHubPath}) {
        const GameObject* art = engine::Assets::Load<GameObject>(path);
        ASSERT_NE(art, nullptr) << path;
        const auto renderers = art->GetComponentsInChildren<engine::MeshRenderer>(true);
        ASSERT_FALSE(renderers.empty()) << path;
        // Starts far above any model so that the first part replaces it.
        float lowest = 1e9f;
        for (const engine::MeshRenderer* r : renderers) {
            // The renderer and its mesh filter are expected on the same object; the filter is
            // followed without a check.
            const engine::Mesh* mesh = r->GetGameObject()->GetComponent<engine::MeshFilter>()->GetSharedMesh();
            ASSERT_NE(mesh, nullptr) << path;
            EXPECT_GT(mesh->GetTriangles().size(), 0u) << path;
            ASSERT_NE(r->GetSharedMaterial(), nullptr) << path;
            EXPECT_TRUE(r->GetSharedMaterial()->HasProperty("_Color")) << path;
            const engine::Transform* t = r->GetTransform();
            // The bottom of a part is its height plus the mesh centre minus half the mesh's
            // height: a part at 0.5 with its centre at 0 and a half height of 0.5 reaches down to
            // 0. Rotation, scale and the offset of a parent in between don't enter the sum, so it
            // holds for unrotated, unscaled parts placed directly under the root.
            lowest = std::min(lowest, t->GetLocalPosition().y + mesh->GetBounds().center.y -
                                          mesh->GetBounds().extents.y);
        }
        // The hub's floor top is the ground; everything else rests on it.
        EXPECT_NEAR(lowest, path == content::kHubPath ? -0.1f : 0.0f, 0.03f) << path;
    }
}

TEST_F(KitchenArtTest, KitchenViewsCameraSeesTheCustomersCounterOnTheFloor) {
    GameObject* view = content::CreateKitchenView();
    ASSERT_NE(view, nullptr);
    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    // The customer's counter runs from x 0 to 12 with its top at y 0; the
    // guest's head is above it, behind.
    for (const engine::Vector3& point : {engine::Vector3(4.5f, 0.0f, 0.0f), engine::Vector3(7.5f, 0.0f, 0.0f),
                                         engine::Vector3(6.0f, -content::kCounterHeight, -3.0f),
                                         engine::Vector3(6.0f, 1.3f, 4.5f)}) {
        // Viewport x and y run from 0 to 1 across the picture and z is the distance in front of
        // the camera. A point behind the camera can still give x and y within range, hence the
        // separate check of z. The limits of 0.05 and 0.95 keep the points off the very edge.
        const engine::Vector3 v = camera->WorldToViewportPoint(point);
        EXPECT_GT(v.z, 0.0f);
        EXPECT_TRUE(v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f) << v.x << ", " << v.y;
    }
    // The floor is under the counters' feet.
    const engine::MeshRenderer* floor = nullptr;
    for (const engine::MeshRenderer* r : view->GetComponentsInChildren<engine::MeshRenderer>())
        if (r->GetGameObject()->GetName() == "Floor") floor = r;
    // The floor is found by its object's name, so renaming that object in the view fails here.
    ASSERT_NE(floor, nullptr);
    // The counter's top is at 0, so its feet are one counter height below, and the upper side of
    // the floor has to meet them there.
    EXPECT_NEAR(floor->GetBounds().max().y, -content::kCounterHeight, 0.01f);
}

}  // namespace
}  // namespace kitchen
