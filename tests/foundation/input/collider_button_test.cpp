/*
 * Checks that screen touches on box colliders become press, release and click events on their
 * buttons. Every button made here writes its name and event into one shared log, so a test
 * compares both which buttons reacted and in what order. Touches go through a simulated finger and
 * are resolved through the main camera, while a single manager keeps the enabled and pressed
 * buttons.
 */
#include "foundation/input/collider_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "foundation/input/collider_button_manager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/finger.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using kitchen::ColliderButton;
using kitchen::ColliderButtonManager;
using Log = std::vector<std::string>;

// The game camera looks down +z from z = -10 at a 1080 x 1920 screen, so the
// world origin is at the screen centre (540, 960).
class ColliderButtonTest : public kitchen::testing::EngineTest {
protected:
    // The base set-up runs first, then the camera is made the main one, so the tests can aim at
    // world positions through fixed screen points.
    void SetUp() override {
        EngineTest::SetUp();
        auto* camera = GameObject::Create("GameCamera")->AddComponent<engine::Camera>();
        camera->isMainCamera = true;
        camera->GetTransform()->SetPosition(Vector3(0, 0, -10));
    }

    // The layer is a parameter so that a test can build a button which the press must ignore.
    ColliderButton* MakeButton(const std::string& name, const Vector3& position,
                               const char* layer = "ColliderButton") {
        auto* go = GameObject::Create(name);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        go->GetTransform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>();
        return Listen(go->AddComponent<ColliderButton>(), name);
    }

    // Kept apart from MakeButton so that further buttons on an existing object can be logged too.
    // The log listeners are added before a test's own handlers.
    ColliderButton* Listen(ColliderButton* button, const std::string& name) {
        button->OnPress.Add([this, name](ColliderButton*) { log.push_back(name + ":press"); });
        button->OnRelease.Add([this, name](ColliderButton*) { log.push_back(name + ":release"); });
        button->OnClick.Add([this, name](ColliderButton*) { log.push_back(name + ":click"); });
        return button;
    }

    static void Press(const Vector2& p) { kitchen::testing::Finger{}.Press(p); }
    static void Move(const Vector2& p) { kitchen::testing::Finger{}.Move(p); }
    static void Release() { kitchen::testing::Finger{}.Release(); }

    static constexpr Vector2 kCentre{540, 960};
    // A screen point with no button under it.
    static constexpr Vector2 kEmpty{100, 100};
    Log log;
};

// A small move of (5, 5) pixels still leaves the finger over the box, so the release is followed
// by a click.
TEST_F(ColliderButtonTest, ReleasedOverItselfItClicks) {
    MakeButton("A", Vector3(0.0f));
    Press(kCentre);
    EXPECT_EQ(log, (Log{"A:press"}));
    Move(kCentre + Vector2(5, 5));
    Release();
    EXPECT_EQ(log, (Log{"A:press", "A:release", "A:click"}));
}

TEST_F(ColliderButtonTest, ReleasedElsewhereItOnlyReleases) {
    MakeButton("A", Vector3(0.0f));
    // A second enabled button that must stay silent while A is pressed and released.
    MakeButton("B", Vector3(200, 0, 0));
    Press(kCentre);
    Move(kEmpty);
    Release();
    EXPECT_EQ(log, (Log{"A:press", "A:release"}));
}

// All three boxes lie on the centre ray, from the camera at z = -10: Other at -5, Near at 0, Far
// at 5. Other is closest but on another layer, so it neither takes the press nor blocks it, and
// Near wins over Far.
TEST_F(ColliderButtonTest, OnlyTheNearestButtonLayerColliderTakesThePress) {
    MakeButton("Near", Vector3(0, 0, 0));
    MakeButton("Far", Vector3(0, 0, 5));
    MakeButton("Other", Vector3(0, 0, -5), "Default");
    Press(kCentre);
    Release();
    EXPECT_EQ(log, (Log{"Near:press", "Near:release", "Near:click"}));
    log.clear();
    Press(kEmpty);
    Release();
    EXPECT_TRUE(log.empty());
}

// Making the first button is enough for the manager to exist. Disabling a button takes it out of
// the list, and a press on its collider then raises nothing.
TEST_F(ColliderButtonTest, ButtonsRegisterWhileEnabled) {
    ColliderButton* a = MakeButton("A", Vector3(0.0f));
    ASSERT_NE(ColliderButtonManager::Instance(), nullptr);
    EXPECT_EQ(ColliderButtonManager::Instance()->GetGameObject()->GetName(), "ColliderButtonManager");
    EXPECT_EQ(ColliderButtonManager::Instance()->Buttons().size(), 1u);
    a->SetEnabled(false);
    EXPECT_TRUE(ColliderButtonManager::Instance()->Buttons().empty());
    Press(kCentre);
    Release();
    EXPECT_TRUE(log.empty());
    a->SetEnabled(true);
    // Enabling has already registered the button, so this is a second registration and the count
    // must stay at 1.
    ColliderButtonManager::Add(a);
    EXPECT_EQ(ColliderButtonManager::Instance()->Buttons().size(), 1u) << "no duplicates";
}

// Three buttons share one collider and change each other from inside their handlers, so the
// manager must check a button's state again before raising its next event.
TEST_F(ColliderButtonTest, HandlersMaySwitchOffOrDestroyButtonsWhileTheEventsRun) {
    ColliderButton* first = MakeButton("First", Vector3(0.0f));
    // A second button on the same collider, switched off by the first's press.
    ColliderButton* second = Listen(first->GetGameObject()->AddComponent<ColliderButton>(), "Second");
    first->OnPress.Add([second](ColliderButton*) { second->SetEnabled(false); });
    // The first destroys itself on release; its click is then skipped.
    first->OnRelease.Add([](ColliderButton* self) { engine::DestroyImmediate(self); });
    // A button switched on by a press takes no part in that press.
    ColliderButton* late = Listen(first->GetGameObject()->AddComponent<ColliderButton>(), "Late");
    late->SetEnabled(false);
    first->OnPress.Add([late](ColliderButton*) { late->SetEnabled(true); });

    Press(kCentre);
    EXPECT_EQ(log, (Log{"First:press"}));
    Release();
    EXPECT_EQ(log, (Log{"First:press", "First:release"}));
    // The destroyed button must not linger in the pressed list.
    EXPECT_EQ(ColliderButtonManager::Instance()->PressedButtons().size(), 0u);

    log.clear();
    // First is gone and Second is still disabled, so Late, enabled during the previous press, is
    // alone in taking this one.
    Press(kCentre);
    Release();
    EXPECT_EQ(log, (Log{"Late:press", "Late:release", "Late:click"}));
}

}  // namespace
