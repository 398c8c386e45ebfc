#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Camera;
using engine::Vector3;
namespace math = engine::math;

struct CameraCase {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
};

class CameraRoundTrip : public kitchen::testing::EngineTest, public ::testing::WithParamInterface<CameraCase> {
protected:
    Camera* MakeCamera() {
        const CameraCase& c = GetParam();
        auto* go = engine::GameObject::Create("Camera");
        go->GetTransform()->SetPosition(c.position);
        go->GetTransform()->SetEulerAngles(c.euler);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = c.orthographic;
        return cam;
    }
};

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) { return glm::length(a - b) < eps; }

TEST_P(CameraRoundTrip, WorldScreenAndViewportConvertBothWays) {
    Camera* cam = MakeCamera();
    const Vector3 forward = cam->GetTransform()->Forward();
    const Vector3 right = cam->GetTransform()->Right();
    const Vector3 up = cam->GetTransform()->Up();
    const Vector3 world = cam->GetTransform()->GetPosition() + forward * 7.0f + right * 1.5f - up * 0.75f;

    const Vector3 screen = cam->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.z, 7.0f, 1e-4f) << "z is the distance in front of the camera";
    EXPECT_TRUE(Near(cam->ScreenToWorldPoint(screen), world));

    const Vector3 viewport = cam->WorldToViewportPoint(world);
    EXPECT_GT(viewport.x, 0.5f) << "right of the centre";
    EXPECT_LT(viewport.y, 0.5f) << "below the centre";
    EXPECT_TRUE(Near(cam->ViewportToWorldPoint(viewport), world));
    EXPECT_TRUE(Near(cam->ViewportToScreenPoint(viewport), screen));

    // The ray through the screen point passes through the world point.
    const engine::Ray ray = cam->ScreenPointToRay(screen);
    const float along = math::Dot(world - ray.origin, ray.direction);
    EXPECT_TRUE(Near(ray.GetPoint(along), world));
    EXPECT_NEAR(math::Dot(ray.origin - cam->GetTransform()->GetPosition(), forward), cam->nearClipPlane, 1e-4f)
        << "rays start on the near clip plane";

    const engine::Ray centre = cam->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    EXPECT_TRUE(Near(centre.direction, forward));
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraRoundTrip,
                         ::testing::Values(CameraCase{"PerspectiveAtOrigin", false, {0, 0, 0}, {0, 0, 0}},
                                           CameraCase{"PerspectiveTiltedDown", false, {2, 8, -5}, {50, 30, 0}},
                                           CameraCase{"OrthographicRolled", true, {-3, 1, 4}, {10, -20, 15}}),
                         [](const auto& info) { return std::string(info.param.name); });

class CameraTest : public kitchen::testing::EngineTest {};

TEST_F(CameraTest, ProjectionMatchesTheFieldOfViewOnAPortraitScreen) {
    auto* cam = engine::GameObject::Create("Camera")->AddComponent<Camera>();
    cam->fieldOfView = 90.0f;  // tan(45) = 1: the top edge is as high as it is far
    EXPECT_FLOAT_EQ(cam->GetAspect(), 1080.0f / 1920.0f);
    const Vector3 top = cam->WorldToScreenPoint({0, 10, 10});
    EXPECT_NEAR(top.x, 540.0f, 1e-3f);
    EXPECT_NEAR(top.y, 1920.0f, 1e-2f);

    cam->orthographic = true;
    cam->orthographicSize = 4.0f;
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 4, 3}).y, 1.0f, 1e-5f);
    EXPECT_TRUE(Near(cam->ScreenPointToRay({0, 0, 0}).direction, {0, 0, 1}));
}

TEST_F(CameraTest, ATargetTextureSetsThePixelSizeAndRecordsRenders) {
    auto* cam = engine::GameObject::Create("PrizeCamera")->AddComponent<Camera>();
    auto* rt = engine::RenderTexture::New(256, 128, 24);
    cam->targetTexture = engine::Ref<engine::RenderTexture>(rt);
    EXPECT_EQ(cam->GetPixelWidth(), 256);
    EXPECT_FLOAT_EQ(cam->GetAspect(), 2.0f);
    cam->SetAspect(1.0f);
    EXPECT_FLOAT_EQ(cam->GetAspect(), 1.0f);
    cam->ResetAspect();

    EXPECT_FALSE(rt->IsCreated());
    cam->Render();
    EXPECT_TRUE(rt->IsCreated());
    EXPECT_EQ(rt->GetRenderCount(), 1);
    EXPECT_EQ(rt->GetLastCamera(), cam);

    cam->targetTexture = nullptr;
    cam->Render();
    EXPECT_EQ(rt->GetRenderCount(), 1);
    EXPECT_EQ(cam->GetRenderCount(), 2);
    EXPECT_EQ(cam->GetPixelHeight(), engine::Screen::Height());
}

TEST_F(CameraTest, MainCameraIsTheFirstMarkedEnabledOne) {
    EXPECT_EQ(Camera::GetMain(), nullptr);
    auto* ui = engine::GameObject::Create("UICamera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::GetMain(), ui) << "without a mark, the first enabled camera";
    auto* game = engine::GameObject::Create("GameCamera")->AddComponent<Camera>();
    game->isMainCamera = true;
    EXPECT_EQ(Camera::GetMain(), game);
    game->SetEnabled(false);
    EXPECT_EQ(Camera::GetMain(), ui);
    game->SetEnabled(true);
    game->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::GetMain(), ui);
    EXPECT_EQ(Camera::GetAllCameras().size(), 1u);
}

}  // namespace
