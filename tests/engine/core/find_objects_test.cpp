/*
 * Checks which component FindObjectOfType returns when several exist. Candidates that must be
 * passed over are created ahead of the expected one, so a missing filter would return the wrong
 * object.
 */
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

// Not a component itself: it stands for an interface, which the search must be able to find
// through the component that implements it.
class Landmark {
public:
    virtual ~Landmark() = default;
};

class Tower : public engine::Component, public Landmark {};

class FindObjectsTest : public kitchen::testing::EngineTest {};

TEST_F(FindObjectsTest, FirstLiveEnabledComponentOfAClassOrInterface) {
    engine::Assets::RegisterTemplate("test/tower", [](engine::GameObject& root) { root.AddComponent<Tower>(); });
    ASSERT_NE(engine::Assets::Load("test/tower"), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Tower>(), nullptr) << "a template is not in the scene";

    // Three towers come before the live one, ruled out in turn by an inactive object, a disabled
    // component and a pending Destroy.
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->AddComponent<Tower>();
    hidden->SetActive(false);
    auto* switchedOff = engine::GameObject::Create("Off")->AddComponent<Tower>();
    switchedOff->SetEnabled(false);
    auto* dying = engine::GameObject::Create("Dying");
    dying->AddComponent<Tower>();
    engine::Destroy(dying);
    auto* parent = engine::GameObject::Create("Parent");
    auto* live = engine::GameObject::Create("Child", parent->GetTransform())->AddComponent<Tower>();
    engine::GameObject::Create("Later")->AddComponent<Tower>();

    EXPECT_EQ(engine::FindObjectOfType<Tower>(), live);
    EXPECT_EQ(engine::FindObjectOfType<Landmark>(), static_cast<Landmark*>(live));
    engine::Engine::Step();
    // The live tower sits on a child, so switching off its parent is enough to hide it, and the
    // search moves on to "Later".
    parent->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Tower>()->GetGameObject()->GetName(), "Later");
}

}  // namespace
