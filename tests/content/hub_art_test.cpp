// The authored hubs: every listed hub type stands as a location with its
// own record key, every content is priced in its own gems-upgradable price
// and in both currencies the classic popup can be set to, and its levels
// grow furniture over the plot.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/hub_catalog.h"
#include "content/register_all.h"
#include "economy/costs/cost_type.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"
#include "world/showdown/boss_hub_scene.h"
#include "world/hubs/hub_manager.h"
#include "world/hubs/hub_scene.h"

namespace kitchen {
namespace {

using engine::GameObject;

class HubArtTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
    }
};

// Keys are checked at two scopes: sceneKeys lives for the whole test, so two hubs may not share a
// scene key, while keys starts afresh with a hub, so the same item key may turn up in different
// hubs but not twice in one list.
TEST_F(HubArtTest, EveryOrderedHubIsALocationWithPricedContentsThatGrowLevelByLevel) {
    std::set<std::string> sceneKeys;
    for (HubType type : HubManager::Instance()->OrderedHubTypes()) {
        AssetLink* link = nullptr;
        // Fatal, because the link filled in here is followed on the next line.
        ASSERT_TRUE(HubManager::Instance()->TryGetAssetLink(type, link)) << EnumToString(type);
        const auto* root = engine::Assets::Load<GameObject>(link->assetPath);
        ASSERT_NE(root, nullptr) << EnumToString(type);
        const auto* scene = root->GetComponent<HubScene>();
        ASSERT_NE(scene, nullptr) << EnumToString(type);
        EXPECT_EQ(scene->hubType, type);
        // Comparing two booleans checks both directions: the boss hub must be a BossHubScene, and
        // another hub must not be one.
        EXPECT_EQ(type == HubType::Boss, dynamic_cast<const BossHubScene*>(scene) != nullptr);
        // The insert runs first and reports a repeated key; an empty key gets inserted as well, so
        // it needs the second condition to fail.
        EXPECT_TRUE(sceneKeys.insert(scene->sceneKey).second && !scene->sceneKey.empty()) << EnumToString(type);
        EXPECT_NE(scene->backgroundRenderer.Get(), nullptr);
        EXPECT_EQ(scene->visualInfos.size(), 2u) << "both looks";
        ASSERT_FALSE(scene->hubContents.empty()) << EnumToString(type);
        // The second list is compared by length alone; the detailed checks below walk the first.
        EXPECT_EQ(scene->hubContents.size(), scene->hubContents2.size()) << "both lists";
        std::set<std::string> keys;
        for (const auto& content : scene->hubContents) {
            ASSERT_TRUE(content);
            // Built after the null check because it calls into the content.
            const std::string where = EnumToString(type) + " " + content->ItemKey();
            EXPECT_TRUE(keys.insert(content->ItemKey()).second) << where;
            ASSERT_NE(content->CostValue(), nullptr) << where;
            // The content's own cost must be the gems one; the two lookups by currency then prove
            // that it can also be sold for coins.
            EXPECT_EQ(content->CostValue()->CostType(), CostType::GemsUpgradable) << where;
            ASSERT_NE(content->GetCostValue(CurrencyType::Gems), nullptr) << where;
            ASSERT_NE(content->GetCostValue(CurrencyType::Coins), nullptr) << where;
            EXPECT_EQ(content->GetCostValue(CurrencyType::Coins)->CostType(), CostType::CoinsUpgradable) << where;
            ASSERT_NE(content->UITransform(), nullptr) << where;
            ASSERT_GE(content->MaxLevel(), 2) << where;
            for (const auto& level : content->upgradeLevels) {
                ASSERT_EQ(level.objectsToActivate.size(), 1u) << where;
                // Passing true includes inactive children, so the meshes are found whether or not
                // the level's object is switched on in the template.
                EXPECT_FALSE(level.objectsToActivate[0]->GetComponentsInChildren<engine::MeshRenderer>(true).empty())
                    << where << ": every level adds furniture";
                EXPECT_NE(level.upgradeAnimation.Get(), nullptr) << where;
            }
            // The guests are asked of the last level alone, so an earlier level may add furniture
            // without a spawner.
            EXPECT_FALSE(content->upgradeLevels.back().customerSpawners.empty()) << where << ": guests come";
        }
    }
}

}  // namespace
}  // namespace kitchen
