/*
 * Checks that activating a resolver turns the Android objects on and the iOS ones off.
 */
#include "foundation/ui/widgets/platform_labels_resolver.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;

class PlatformLabelsResolverTest : public kitchen::testing::EngineTest {};

TEST_F(PlatformLabelsResolverTest, WakingShowsTheAndroidObjectsAndHidesTheOthers) {
    GameObject* android = GameObject::Create("Android");
    // Both objects start in the state opposite to the expected one, so neither check can pass
    // without the resolver acting.
    android->SetActive(false);
    GameObject* other = GameObject::Create("Other");
    auto* go = GameObject::Create("Resolver");
    go->SetActive(false);
    auto* resolver = go->AddComponent<kitchen::PlatformLabelsResolver>();
    // Null entries, first or last, must be skipped.
    resolver->androidRoots = {nullptr, android};
    resolver->iosRoots = {other, nullptr};
    go->SetActive(true);
    EXPECT_TRUE(android->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());
}

}  // namespace
