/*
 * Checks the share of the full amount that a spawn controller reports, and how the skewer variant
 * behaves when the skewer fills up during several flights. The plain share is the sent count over
 * the required plus free counts, kept between 0 and 1. For the skewer, a small test double reports
 * a fill of one fifth per ingredient, and the test sends one ingredient more than fits to see
 * which are threaded and which return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stations/ingredients/fridge/skewer_ingredients_spawn_controller.h"
#include "tests/stations/ingredients/fridge/fridge_fixture.h"

namespace kitchen {
namespace {

using IT = IngredientType;
using engine::Vector3;

class FridgeMassFactorTest : public testing::EngineTest {};

TEST_F(FridgeMassFactorTest, IsZeroWithNothingRequiredAndFollowsTheCountsOnceInitialised) {
    auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<IngredientsSpawnController>();
    EXPECT_EQ(spawner->MassFactor().Value(), 0.0f);
    spawner->CurrentIngredientsCount().SetValue(1);
    // One sent with nothing required would divide by zero, so the share has to be held at 0 here.
    EXPECT_FALSE(std::isnan(spawner->MassFactor().Value()));
    EXPECT_EQ(spawner->MassFactor().Value(), 0.0f) << "nothing required: no share";
    // The count of 1 set before initialising is kept, so the share becomes 1 / 4.
    spawner->Initialize(nullptr, nullptr, nullptr, 4);
    EXPECT_FLOAT_EQ(spawner->MassFactor().Value(), 0.25f) << "initialising computes the share again";
    // Free ingredients enlarge the full amount: 1 / (4 + 4) = 0.125.
    spawner->FreeIngredientsCount().SetValue(4);
    EXPECT_FLOAT_EQ(spawner->MassFactor().Value(), 0.125f);
    // 12 of 8 would be 1.5, so this shows the share being capped at 1.
    spawner->CurrentIngredientsCount().SetValue(12);
    EXPECT_FLOAT_EQ(spawner->MassFactor().Value(), 1.0f);
}

// A skewer that fills by one fifth per ingredient threaded on it.
class TestSkewer : public Skewer {
public:
    engine::ReactiveProperty<float>& FillProgress() override { return fill; }
    engine::Transform* TipTransform() const override { return tip.Get(); }
    void AddIngredient(Cuttable* ingredient, std::function<void()> callback) override {
        threaded.push_back(ingredient);
        // The fill is updated before the callback runs, so the callback already sees the new
        // value. There is no cap: a sixth ingredient would give 1.2.
        fill.SetValue(float(threaded.size()) / 5.0f);
        if (callback) callback();
    }
    void RemoveIngredient(Cuttable* ingredient) override {
        std::erase(threaded, ingredient);
        fill.SetValue(float(threaded.size()) / 5.0f);
    }
    engine::ReactiveProperty<float> fill{0.0f};
    engine::Ref<engine::Transform> tip;
    std::vector<Cuttable*> threaded;
};

class SkewerSpawnTest : public testing::FridgeStageTest {};

TEST_F(SkewerSpawnTest, AFullSkewerStopsSpawningOnceAndSendsBackWhatWasStillFlying) {
    auto* skewerObject = engine::GameObject::Create("Skewer");
    auto* skewer = skewerObject->AddComponent<TestSkewer>();
    skewer->tip = engine::GameObject::Create("Tip", skewerObject->GetTransform())->GetTransform();
    skewer->tip->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));

    auto* compartment = engine::Instantiate(
        engine::Assets::Load<engine::GameObject>(content::FridgeContainerPath(FridgeContainerKind(IT::Onion, {2, 1}))));
    auto* container = compartment->GetComponent<FridgeContainer>();
    ASSERT_EQ(container->Ingredients().size(), 6u);
    auto* fridge = engine::GameObject::Create("Fridge")->AddComponent<Fridge>();
    fridge->AllContainers.emplace_back(container);

    // The spawner is a copy of the one the authored fridge stage refers to, so the flights use its
    // authored settings.
    auto* spawner = engine::Instantiate<SkewerIngredientsSpawnController>(
        engine::Assets::Load<FridgeLevelStage>(content::StagePath(LevelStageType::Fridge))
            ->skewerIngredientsSpawnController.Get());
    engine::Transform* levelTransform = engine::GameObject::Create("Level")->GetTransform();
    spawner->Initialize(fridge, skewer, levelTransform);
    int reached = 0;
    // A counter is used instead of a flag, so a second notification would be noticed.
    spawner->OnTargetMassReached().AddListener([&reached] { ++reached; });

    // Six onions leave together; five fill the skewer and the sixth comes back.
    Cuttable* ingredient = nullptr;
    Vector3 rotation;
    // All six are sent before any step runs, so none has arrived when the last one leaves.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(container->TrySpawnIngredient(levelTransform, ingredient, rotation));
        spawner->StartIngredientSpawnAnimation(ingredient, rotation);
    }
    Steps(120);
    EXPECT_EQ(skewer->threaded.size(), 5u);
    EXPECT_FLOAT_EQ(spawner->MassFactor().Value(), 1.0f);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(spawner->CanSpawnIngredients().Value());
    int back = 0;
    // All six were taken out above, so an available one must have been returned.
    for (const auto& onion : container->Ingredients())
        if (container->GetCuttableData(onion.Get())->isAvailable) ++back;
    EXPECT_EQ(back, 1) << "the one that arrived on a full skewer went back to its compartment";
}

}  // namespace
}  // namespace kitchen
