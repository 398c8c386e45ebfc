#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/fridge_templates.h"
#include "content/ingredient_templates.h"
#include "core/recipes/fridge_recipe_stage_new.h"
#include "core/recipes/recipe_new.h"
#include "core/recipes/stages/cutting_board_recipe_stage.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/util/random.h"
#include "foundation/utilities/enum_names.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cutting/cutting_board_level_stage.h"
#include "stations/ingredients/fridge/fridge_container.h"
#include "stations/ingredients/fridge/fridge_level_stage.h"
#include "stations/ingredients/fridge/fridge_new.h"
#include "stations/ingredients/fridge/special_fridge_settings.h"
#include "tests/stations/serving/vessels/vessel_fixture.h"

namespace kitchen {
namespace {

using engine::Vector3;

// The game's fridge stage sending onto the game's cutting board, on the
// diner's tables: each authored ingredient kind, whole, flown on its own from
// its compartment with its page in view, as a tap sends it.
struct Landing {
    int seed;
    bool specialCompartment;
};

class FridgeLandingTest : public testing::StationLevelTest, public ::testing::WithParamInterface<Landing> {
protected:
    static constexpr int kPerPage = content::kFridgeCellsByX * content::kFridgeCellsByZ;

    void SetUp() override {
        StationLevelTest::SetUp();
        EquipTableware();
    }

    // Every authored kind in its own compartment, a full grid to a page.
    static std::shared_ptr<FridgeRecipeStageNew> EveryKind() {
        auto fridge = std::make_shared<FridgeRecipeStageNew>();
        fridge->currentLevelStageType = LevelStageType::Fridge;
        const std::vector<IngredientType>& kinds = content::AuthoredIngredientTypes();
        for (size_t i = 0; i < kinds.size(); ++i) {
            if (i % kPerPage == 0) fridge->fridgeContainersDatas.emplace_back();
            const int cell = int(i % kPerPage);
            fridge->fridgeContainersDatas.back().push_back(
                {FridgeContainerKind(kinds[i], {1, 1}), cell % content::kFridgeCellsByX, cell / content::kFridgeCellsByX});
        }
        return fridge;
    }

    // The fridge, the board and the bowl after it; far more asked for than
    // sent, so the fridge keeps taking taps.
    void StartLevel(bool specialCompartment) {
        SpecialFridgeSettings* settings = SpecialFridgeSettings::Instance();
        settings->isFridgeAvailable = specialCompartment;
        settings->requiredLevelNumber = 1;
        settings->fridgeTypes = {SpecialFridgeType::Crab};
        auto cut = std::make_shared<CuttingBoardRecipeStage>();
        cut->SetSpawnObjects(false);
        cut->cuttingProgressInfos = {{1.0f, 10, 0.0f}};
        auto recipe = std::make_shared<RecipeNew>();
        recipe->stages = {EveryKind(), cut, std::make_shared<testing::KindRecipeStage>(LevelStageType::Bowl)};
        recipe->ingredientInfos = {{IngredientType::Tomato, true}};
        recipe->ingredientCountInfos = {{1000, 10}};
        level = MakeLevel();
        level->InitializeLevel(recipe, camera, player);
        fridge = dynamic_cast<FridgeLevelStage*>(Stage(level, 0));
        board = dynamic_cast<CuttingBoardLevelStage*>(Stage(level, 1));
        ASSERT_NE(fridge, nullptr);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->CuttingBoard(), nullptr);
        ASSERT_EQ(fridge->HasSpecialContainer(), specialCompartment);
        level->StartLevel();
        for (int i = 0; i < 600 && !fridge->IsStarted(); ++i) engine::Engine::Step();
        ASSERT_TRUE(fridge->IsStarted());
    }

    // Flies the compartment's first ingredient and lets it settle; what is
    // wrong with where it ends, or empty.
    std::string FlyAndSettle(BaseFridgeContainer* compartment) {
        IngredientsSpawnController* spawner = fridge->ScalesSpawnController();
        Cuttable* ingredient = nullptr;
        Vector3 rotation(0.0f);
        if (!compartment->TrySpawnIngredient(level->GetTransform(), ingredient, rotation) || !ingredient)
            return "the compartment gave no ingredient";
        spawner->StartIngredientSpawnAnimation(ingredient, rotation);
        const engine::Ref<Cuttable> flying(ingredient);
        for (int i = 0; i < 180 && spawner->SpawningIngredientsCount() > 0; ++i) engine::Engine::Step();
        if (!flying || spawner->SpawningIngredientsCount() > 0) return "the flight did not end";
        engine::Transform* frame = board->CuttingBoard()->GetTransform();
        const Vector3 landed = frame->InverseTransformPoint(flying->Center());

        // At rest: still for a quarter of a second, within four seconds.
        engine::Rigidbody* body = flying->CachedRigidbody();
        int still = 0;
        for (int i = 0; i < 240 && still < 15 && flying; ++i) {
            engine::Engine::Step();
            const bool slow = glm::length(body->GetVelocity()) < 0.05f && glm::length(body->GetAngularVelocity()) < 0.2f;
            still = slow ? still + 1 : 0;
        }
        if (!flying) return "it was destroyed";
        const Vector3 rest = frame->InverseTransformPoint(flying->Center());
        const Vector3 top = BoardTop();
        const float drift = glm::length(Vector3(rest.x - landed.x, 0.0f, rest.z - landed.z));
        std::string wrong;
        if (std::abs(rest.x) > top.x || std::abs(rest.z) > top.z || rest.y < top.y)
            wrong += " off the board";
        if (drift > kMostDrift) wrong += " " + std::to_string(drift) + " away from where it landed";
        if (still < 15) wrong += " still moving";
        engine::Destroy(flying->GetGameObject());
        engine::Engine::Step();
        if (wrong.empty()) return wrong;
        return "at rest at (" + std::to_string(rest.x) + ", " + std::to_string(rest.y) + ", " + std::to_string(rest.z) +
               ") of the board:" + wrong;
    }

    // The half extents of the board's top and its height, in its frame.
    Vector3 BoardTop() const {
        auto* top = board->CuttingBoard()->GetComponent<engine::BoxCollider>();
        const Vector3 size = top ? top->GetSize() : Vector3(0.0f);
        return Vector3(size.x * 0.5f, top ? top->GetCenter().y + size.y * 0.5f - 0.05f : 0.0f, size.z * 0.5f);
    }

    // A landing may roll or slide a little, not across the board.
    static constexpr float kMostDrift = 0.6f;

    Level* level = nullptr;
    FridgeLevelStage* fridge = nullptr;
    CuttingBoardLevelStage* board = nullptr;
};

TEST_P(FridgeLandingTest, EveryKindFlownFromTheFridgeComesToRestOnTheBoardNearWhereItLanded) {
    StartLevel(GetParam().specialCompartment);
    if (HasFatalFailure()) return;
    // The level seeds its own draws as it starts; the flights draw from here.
    engine::Random::InitState(GetParam().seed);
    FridgeNew* pages = fridge->GetFridgeNew();
    const std::vector<FridgeCell*> cells = pages->CreatedCells();
    ASSERT_FALSE(cells.empty());
    std::vector<std::string> wrong;
    for (size_t page = 0; page < cells.size(); ++page) {
        // The player turns to the page before tapping on it.
        pages->MoveContent(cells.size() > 1 ? float(page) / float(cells.size() - 1) : 0.0f);
        engine::Engine::Step();
        for (BaseFridgeContainer* compartment : cells[page]->AllContainers()) {
            auto* plain = dynamic_cast<FridgeContainer*>(compartment);
            if (!plain || plain->IngredientType() == IngredientType::None) continue;
            const std::string seen = FlyAndSettle(plain);
            if (!seen.empty()) wrong.push_back(EnumToString(plain->IngredientType()) + ": " + seen);
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// Seeds draw the flight and the spot on the board; the special compartment
// moves the fridge aside.
INSTANTIATE_TEST_SUITE_P(Seeds, FridgeLandingTest,
                         ::testing::Values(Landing{1, false}, Landing{2, false}, Landing{3, true}, Landing{4, true}),
                         [](const auto& info) {
                             return "Seed" + std::to_string(info.param.seed) +
                                    (info.param.specialCompartment ? "WithSpecialCompartment" : "");
                         });

}  // namespace
}  // namespace kitchen
