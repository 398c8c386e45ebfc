/*
 * Checks how a hub manager finds an asset link by hub type, creates the hub from it under a
 * parent, and loads it with a callback. The fixture fills a manager's table with templates
 * registered in code, so these tests need no authored hub. The last test instead reads the shared
 * instance and its authored table.
 */
#include "world/hubs/hub_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/util/log.h"
#include "engine/util/math.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

class TestHubScene : public HubScene {
public:
    void UpdateCustomers() override {}
    void SetVisual(VisualType) override {}
    bool IsAnyUpgradeAvailable() const override { return false; }
};

class HubManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* path : {"test/hub_first", "test/hub_second"})
            engine::Assets::RegisterTemplate(path, [path](engine::GameObject& root) {
                // Both templates have the same hub type, so the path as root name is what tells
                // which one was created.
                root.SetName(path);
                root.AddComponent<TestHubScene>()->hubType = HubType::Beach;
            });
        // Covers three lookups: Beach has two links, North has a link to a path not registered
        // here, and Asia has no entry.
        hubs.hubInfos = {{HubType::Beach, Link("test/hub_first")},
                         {HubType::Beach, Link("test/hub_second")},
                         {HubType::North, Link("test/no_such_hub")}};
    }
    static AssetLink Link(const std::string& path) {
        AssetLink link;
        link.assetPath = path;
        return link;
    }
    HubManager hubs;
};

TEST_F(HubManagerTest, AHubIsCreatedFromTheFirstLinkOfItsTypeAtTheParentsPose) {
    engine::GameObject* parent = engine::GameObject::Create("HubParent");
    parent->GetTransform()->SetPosition(engine::Vector3(5, 0, -3));
    parent->GetTransform()->SetRotation(engine::Quaternion(engine::Vector3(0, 1.0f, 0)));

    HubScene* hub = nullptr;
    ASSERT_TRUE(hubs.TryCreateHub(HubType::Beach, parent->GetTransform(), hub));
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(hub->GetGameObject()->GetName().find("test/hub_first"), std::string::npos);
    EXPECT_EQ(hub->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_NEAR(glm::distance(hub->GetTransform()->GetPosition(), engine::Vector3(5, 0, -3)), 0.0f, 1e-5f);
    // The dot product of two equal unit quaternions is 1.
    EXPECT_NEAR(glm::dot(hub->GetTransform()->GetRotation(), parent->GetTransform()->GetRotation()), 1.0f, 1e-5f);
}

TEST_F(HubManagerTest, AMissingHubLinkIsLoggedAndCreatesNothing) {
    engine::LogCapture log;
    HubScene* hub = nullptr;
    EXPECT_FALSE(hubs.TryCreateHub(HubType::Asia, nullptr, hub));
    EXPECT_EQ(hub, nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Failed to get AssetLink for Asia"));

    AssetLink* link = nullptr;
    EXPECT_FALSE(hubs.TryGetAssetLink(HubType::Asia, link));
    EXPECT_EQ(link, nullptr);
    EXPECT_FALSE(hubs.TryCreateHub(HubType::North, nullptr, hub)) << "a link to nothing creates nothing";
    EXPECT_EQ(hub, nullptr);
}

TEST_F(HubManagerTest, LoadingCallsBackOnceTheAssetIsLoadedOrAtOnceWithoutALink) {
    int calls = 0;
    hubs.LoadHubAsync(HubType::Asia, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "no link: at once";

    // Beach isn't loaded yet, so the count stays at 1 until the engine steps.
    hubs.LoadHubAsync(HubType::Beach, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    engine::Engine::Step();
    EXPECT_EQ(calls, 2);
    AssetLink* link = nullptr;
    ASSERT_TRUE(hubs.TryGetAssetLink(HubType::Beach, link));
    EXPECT_TRUE(link->IsLoaded());
    hubs.LoadHubAsync(HubType::Beach, [&] { ++calls; });
    EXPECT_EQ(calls, 3) << "already loaded: at once";

    // North comes first and leads to no template, so Beach must load in spite of it.
    hubs.orderedHubTypes = {HubType::North, HubType::Beach};
    // The calls above left this link loaded; without the unload the last check would pass even if
    // LoadOrderedHubs did nothing.
    hubs.hubInfos[0].assetLink.Unload();
    hubs.LoadOrderedHubs();
    engine::Engine::Step();
    EXPECT_TRUE(hubs.hubInfos[0].assetLink.IsLoaded());
}

TEST_F(HubManagerTest, TheAuthoredTableHasALinkForEveryOrderedHub) {
    HubManager* authored = HubManager::Instance();
    // An empty list would let the loop below pass without checking a single hub.
    ASSERT_FALSE(authored->OrderedHubTypes().empty());
    for (HubType type : authored->OrderedHubTypes()) {
        SCOPED_TRACE(EnumToString(type));
        AssetLink* link = nullptr;
        EXPECT_TRUE(authored->TryGetAssetLink(type, link));
        // A failed EXPECT lets the loop go on, so the null test guards the call.
        EXPECT_TRUE(link && link->IsAssetExist());
    }
}

}  // namespace
}  // namespace kitchen
