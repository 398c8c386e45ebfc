#pragma once

#include <gtest/gtest.h>

#include "core/camera/camera_controller.h"
#include "core/movers/i_mover.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen::testing {

// Hands the primary pointer to a mover the way the game screen does: a
// press comes as a drag, a press and a drag at the same point; a move as a
// drag; a lift as a release. Made before the tool, so its update runs first.
class PointerRelay : public engine::Component {
public:
    IMover* target = nullptr;

protected:
    void Update() override {
        if (!target) return;
        const engine::Vector3 p = engine::Input::MousePosition();
        if (engine::Input::GetMouseButtonDown(0)) {
            target->Drag(p);
            target->PointerDown(p);
            target->Drag(p);
        } else if (engine::Input::GetMouseButtonUp(0)) {
            target->PointerUp(p);
        } else if (engine::Input::GetMouseButton(0) && p != last_) {
            target->Drag(p);
        }
        last_ = p;
    }

private:
    engine::Vector3 last_{0.0f};
};

// A camera 10 units above the table looking straight down (screen up is the
// table's +z), the relay, and one frame stepped so the frame time is set.
class MoverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = engine::GameObject::Create("CameraRig")->AddComponent<CameraController>();
        camera =
            engine::GameObject::Create("Camera", controller->GetTransform())->AddComponent<engine::Camera>();
        camera->GetTransform()->SetPositionAndRotation({0, 10, 0}, engine::math::Euler(90, 0, 0));
        controller->currentCamera = camera;
        relay = engine::GameObject::Create("Relay")->AddComponent<PointerRelay>();
        engine::Engine::Step();
    }

    // The screen point over a table point.
    engine::Vector2 Over(const engine::Vector3& world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Press(const engine::Vector3& world) const { engine::Input::TouchDown(0, Over(world)); }
    void MoveTo(const engine::Vector3& world) const { engine::Input::TouchMove(0, Over(world)); }
    void Lift() const { engine::Input::TouchUp(0); }

    CameraController* controller = nullptr;
    engine::Camera* camera = nullptr;
    PointerRelay* relay = nullptr;
};

}  // namespace kitchen::testing
