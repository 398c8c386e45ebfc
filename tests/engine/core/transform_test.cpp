/*
 * Checks that an object's world matrix, rotation and position stay right after a change higher up
 * its parent chain. For each Edit the test builds the same four objects, reads their world poses
 * once so that anything the engine keeps is filled in, applies the edit, and compares the results
 * with poses worked out again from the local values. The comparison is exact, with no tolerance,
 * so the helpers here and the engine must multiply in the same order.
 */
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Transform;

// Replaces an object's plain Transform when added.
class TaggedTransform : public Transform {};

// The world matrix built from the local poses up the chain, as it was before
// anything was kept.
glm::mat4 FromScratch(const Transform* t) {
    // Read from the right: scale, then turn, then move. Middle's origin, local (0, 1, 0), under
    // Root at (1, 2, 3) with scale (2, 1, 0.5) lands at (1, 3, 3).
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t->GetLocalPosition()) *
                            glm::mat4_cast(t->GetLocalRotation()) * glm::scale(glm::mat4(1.0f), t->GetLocalScale());
    return t->GetParent() ? FromScratch(t->GetParent()) * local : local;
}
// Multiplied from the quaternions alone, as Root's uneven scale over a turned Middle skews the
// matrix and a rotation could not be read back from it.
glm::quat RotationFromScratch(const Transform* t) {
    return t->GetParent() ? RotationFromScratch(t->GetParent()) * t->GetLocalRotation() : t->GetLocalRotation();
}

// Root (with a second root beside it) over Middle over Leaf.
struct Chain {
    GameObject* root;
    GameObject* other;
    GameObject* middle;
    GameObject* leaf;
};

struct Edit {
    // Becomes the end of the test's name in GoogleTest, so it must be unique and free of spaces.
    const char* name;
    std::function<GameObject*(Chain&)> apply;  // the object whose pose to check after it
    friend void PrintTo(const Edit& e, std::ostream* os) { *os << e.name; }
};

class WorldPose : public kitchen::testing::EngineTest, public ::testing::WithParamInterface<Edit> {
protected:
    Chain MakeChain() {
        Chain c{GameObject::Create("Root"), GameObject::Create("Other"), GameObject::Create("Middle"),
                GameObject::Create("Leaf")};
        c.root->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
        c.root->GetTransform()->SetLocalScale({2.0f, 1.0f, 0.5f});
        c.other->GetTransform()->SetPosition({-4.0f, 0.0f, 1.0f});
        c.other->GetTransform()->SetRotation(engine::math::Euler({0.0f, 90.0f, 0.0f}));
        // Passing false keeps the local values. With true, Middle would take on a local scale that
        // undoes Root's.
        c.middle->GetTransform()->SetParent(c.root->GetTransform(), false);
        c.middle->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        c.middle->GetTransform()->SetLocalRotation(engine::math::Euler({30.0f, 0.0f, 10.0f}));
        c.leaf->GetTransform()->SetParent(c.middle->GetTransform(), false);
        c.leaf->GetTransform()->SetLocalPosition({0.5f, 0.0f, -1.0f});
        return c;
    }
};

TEST_P(WorldPose, FollowsEveryChangeAboveIt) {
    Chain chain = MakeChain();
    // Read first, so whatever is kept from this read must not outlive the edit.
    for (GameObject* go : {chain.root, chain.other, chain.middle, chain.leaf}) {
        (void)go->GetTransform()->WorldToLocalMatrix();
        (void)go->GetTransform()->GetRotation();
    }
    GameObject* checked = GetParam().apply(chain);
    for (GameObject* go : {checked, chain.leaf}) {
        const Transform* t = go->GetTransform();
        EXPECT_EQ(t->LocalToWorldMatrix(), FromScratch(t)) << go->GetName();
        EXPECT_EQ(t->WorldToLocalMatrix(), glm::inverse(FromScratch(t))) << go->GetName();
        EXPECT_EQ(t->GetRotation(), RotationFromScratch(t)) << go->GetName();
        const glm::vec3 position = t->GetParent()
                                       ? glm::vec3(FromScratch(t->GetParent()) * glm::vec4(t->GetLocalPosition(), 1.0f))
                                       : t->GetLocalPosition();
        EXPECT_EQ(t->GetPosition(), position) << go->GetName();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, WorldPose,
    ::testing::Values(
        Edit{"RootMoved",
             [](Chain& c) {
                 c.root->GetTransform()->SetPosition({0.0f, -1.0f, 5.0f});
                 return c.leaf;
             }},
        Edit{"RootScaled",
             [](Chain& c) {
                 c.root->GetTransform()->SetLocalScale({1.0f, 3.0f, 1.0f});
                 return c.middle;
             }},
        Edit{"MiddleTurned",
             [](Chain& c) {
                 c.middle->GetTransform()->Rotate({0.0f, 45.0f, 0.0f});
                 return c.middle;
             }},
        Edit{"MiddleMovedUnderTheOtherRootKeepingItsPlace",
             [](Chain& c) {
                 // Keeps Middle where it is by changing its local pose. Moving Other from (-4, 0,
                 // 1) afterwards shows whether Middle now follows its new parent.
                 c.middle->GetTransform()->SetParent(c.other->GetTransform(), true);
                 c.other->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
                 return c.middle;
             }},
        Edit{"LeafMovedUnderTheOtherRootKeepingItsLocalPose",
             [](Chain& c) {
                 c.leaf->GetTransform()->SetParent(c.other->GetTransform(), false);
                 return c.leaf;
             }},
        Edit{"MiddleMadeARoot",
             [](Chain& c) {
                 // The local position (0, 1, 0) is now the world position, where it was (1, 3, 3)
                 // before.
                 c.middle->GetTransform()->SetParent(nullptr, false);
                 return c.middle;
             }},
        Edit{"MiddlesTransformReplaced",
             [](Chain& c) {
                 // Leaf hangs on the Transform that is swapped out, so the move after it reaches
                 // Leaf only if the children pass to the new one.
                 c.middle->AddComponent<TaggedTransform>();
                 c.middle->GetTransform()->SetLocalPosition({0.0f, 4.0f, 0.0f});
                 return c.middle;
             }},
        Edit{"CloneMovedAndTheOriginalNot",
             [](Chain& c) {
                 GameObject* copy = engine::Instantiate(c.middle, c.other->GetTransform(), false);
                 (void)copy->GetTransform()->GetChild(0)->GetPosition();
                 // The copy's child was read just before, so moving Other tests whether that
                 // result is dropped. The leaf in the test body is the original's, which is why
                 // the copy's child is compared here.
                 c.other->GetTransform()->SetPosition({7.0f, 0.0f, 0.0f});
                 EXPECT_EQ(copy->GetTransform()->GetChild(0)->LocalToWorldMatrix(),
                           FromScratch(copy->GetTransform()->GetChild(0)));
                 return copy;
             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
