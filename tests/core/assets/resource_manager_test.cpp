#include <gtest/gtest.h>

#include "core/assets/resource_manager.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using Kind = FridgeContainer::FridgeContainerData;

class ResourceManagerTest : public testing::EngineTest {};

TEST_F(ResourceManagerTest, FridgeCompartmentsAreFoundByIngredientAndSize) {
    ResourceManager resources;
    resources.fridgeContainerInfos = {{Kind(IngredientType::Tomato, {1, 1}), 3, {}},
                                      {Kind(IngredientType::Tomato, {2, 1}), 6, {}},
                                      {Kind(IngredientType::Tomato, {1, 1}), 9, {}},
                                      {Kind(IngredientType::Onion, {1, 2}), 4, {}}};
    const struct {
        Kind kind;
        bool found;
        int count;
    } cases[] = {{Kind(IngredientType::Tomato, {1, 1}), true, 3},
                 {Kind(IngredientType::Tomato, {2, 1}), true, 6},
                 {Kind(IngredientType::Onion, {1, 2}), true, 4},
                 {Kind(IngredientType::Onion, {2, 1}), false, -1},
                 {Kind(IngredientType::Cheese, {1, 1}), false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumToString(c.kind.ingredientType) + " " + std::to_string(c.kind.size.x) + "x" +
                     std::to_string(c.kind.size.y));
        ResourceManager::FridgeContainerInfo info;
        info.ingredientsCount = -1;
        EXPECT_EQ(resources.TryGetFridgeContainerInfo(c.kind, info), c.found);
        EXPECT_EQ(info.ingredientsCount, c.count);
    }
}

TEST_F(ResourceManagerTest, AMalformedTableKeepsItsEntries) {
    ResourceManager resources;
    resources.FromJson(nlohmann::json::parse(R"({"fridgeContainerInfos": [
        {"data": {"ingredientType": 5, "size": {"x": 1, "y": 1}}, "ingredientsCount": 3,
         "asset": {"guid": "", "path": "fridge/containers/tomato"}}]})"));
    ASSERT_EQ(resources.fridgeContainerInfos.size(), 1u);
    EXPECT_EQ(resources.fridgeContainerInfos[0].asset.path, "fridge/containers/tomato");

    engine::LogCapture log;
    resources.FromJson(nlohmann::json::parse(R"({"fridgeContainerInfos": [{"ingredientsCount": "three"}]})"));
    EXPECT_TRUE(log.HasSubstring("ResourceManager: fridgeContainerInfos is malformed"));
    ASSERT_EQ(resources.fridgeContainerInfos.size(), 1u);
    EXPECT_EQ(resources.fridgeContainerInfos[0].ingredientsCount, 3);
}

}  // namespace
}  // namespace kitchen
