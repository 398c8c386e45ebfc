/*
 * Loads the authored fridge compartments and the fridge stage and compares them with the records
 * that refer to them. The first test walks the resource table, where a record pairs an asset link
 * with the compartment data it stands for, so path, loaded component and record are checked
 * against one another. The second walks the special compartments listed by the stage's controller.
 * Both read shared templates without instantiating them, so a new check here must not change what
 * it loads.
 */
#include "content/fridge_templates.h"
#include "content/stage_templates.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/ingredient_templates.h"
#include "content/register_all.h"
#include "core/assets/resource_manager.h"
#include "engine/core/assets.h"
#include "stations/ingredients/fridge/fridge_container.h"
#include "stations/ingredients/fridge/special_fridge_controller.h"
#include "stations/ingredients/fridge/fridge_level_stage.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

class FridgeTemplatesTest : public testing::EngineTest {
protected:
    // The tests load by path, so the content has to be registered before a test body starts.
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
    }
};

TEST_F(FridgeTemplatesTest, EveryCompartmentTheResourceTableNamesIsAuthoredOfItsKind) {
    const auto& infos = ResourceManager::Instance()->fridgeContainerInfos;
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(infos.empty());
    for (const auto& info : infos) {
        SCOPED_TRACE(info.asset.path);
        // The path is computed again from the record's data, so a record whose data and link have
        // drifted apart fails here even if its asset still loads.
        EXPECT_EQ(info.asset.path, content::FridgeContainerPath(info.data));
        auto* object = engine::Assets::Load<engine::GameObject>(info.asset.path);
        ASSERT_NE(object, nullptr);
        auto* container = object->GetComponent<FridgeContainer>();
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->CurrentFridgeContainerData(), info.data);
        EXPECT_EQ(container->SizeByX(), info.data.size.x);
        const auto& authored = content::AuthoredIngredientTypes();
        // A type without a look of its own is never drawn into a fridge and stays empty.
        if (std::find(authored.begin(), authored.end(), info.data.ingredientType) != authored.end()) {
            // The cast matches the signed count of the record and avoids comparing signed with
            // unsigned.
            EXPECT_EQ(int(container->Ingredients().size()), info.ingredientsCount);
        }
        for (const auto& ingredient : container->Ingredients()) {
            ASSERT_TRUE(ingredient);
            EXPECT_EQ(ingredient->IngredientType(), info.data.ingredientType);
        }
        EXPECT_NE(container->coverAnimation.Get(), nullptr);
    }
}

TEST_F(FridgeTemplatesTest, TheStageHasItsFridgeSpawnersAndASpecialCompartmentPerKind) {
    auto* stage = engine::Assets::Load<FridgeLevelStage>(content::StagePath(LevelStageType::Fridge));
    ASSERT_NE(stage, nullptr);
    EXPECT_NE(stage->fridgeNew.Get(), nullptr);
    EXPECT_NE(stage->ingredientsSpawnController.Get(), nullptr);
    EXPECT_NE(stage->skewerIngredientsSpawnController.Get(), nullptr);
    ASSERT_NE(stage->specialFridgeController.Get(), nullptr);
    for (auto& info : stage->specialFridgeController->containerInfos) {
        SCOPED_TRACE(EnumToString(info.fridgeType));
        SpecialFridgeContainer* special = info.asset.LoadTemplate();
        ASSERT_NE(special, nullptr);
        // Fatal, because element 0 is read on the next line.
        ASSERT_FALSE(special->Ingredients().empty());
        EXPECT_EQ(special->Ingredients()[0]->IngredientType(), content::SpecialFridgeIngredient(info.fridgeType));
    }
}

}  // namespace
}  // namespace kitchen
