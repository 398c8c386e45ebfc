/*
 * Gives the level tests a small kitchen that runs without real assets. SetUp registers stage and
 * table templates under test paths and puts TestLevelLinks in place of the current links;
 * MakeLevel then builds a Level whose stage infos point at those paths. Stages made from the
 * templates are TestStage objects, which report to the fixture's journal through a static pointer
 * and can hold their start and finish steps open until the test completes them. The templates and
 * links have to be in place before a level is made or initialised, and TearDown puts back the
 * earlier links before the base fixture shuts down.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/level/level.h"
#include "core/level/level_links.h"
#include "core/level/level_stage.h"
#include "core/level/table.h"
#include "core/recipes/recipe_new.h"
#include "core/recipes/recipe_stage.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {

// A stage whose three steps complete at once or when the test says so, and
// that writes what happens to it into a shared journal.
class TestStage : public LevelStage {
public:
    LevelStageType kind = LevelStageType::Fridge;
    bool startAtOnce = true;
    bool finishAtOnce = true;

    LevelStageType StageType() const override { return kind; }
    void CompleteStart() { Complete(pendingStart); }
    void CompleteFinish() { Complete(pendingFinish); }
    bool HasPendingStart() const { return static_cast<bool>(pendingStart); }

    // Static because the stages are created by template code that has no access to the fixture. It
    // points at the fixture's vector between SetUp and TearDown; while it is null, Write drops its
    // entries.
    static inline std::vector<std::string>* journal = nullptr;

protected:
    void Awake() override {
        LevelStage::Awake();
        SetRating(std::make_shared<LevelStageRating>(kind));
        // Write reads the kind when the event fires, not when the listener is added, so a kind
        // assigned after Awake still shows in the journal.
        onStageEnter.AddListener([this] { Write("enter"); });
        onStageEntered.AddListener([this] { Write("entered"); });
        onStageExit.AddListener([this] { Write("exit"); });
        onStageExited.AddListener([this] { Write("exited"); });
    }
    void StartStateInternal(ILevelStage*, std::function<void()> done) override {
        Write("start step");
        // Calling done here ends the step inside the caller's own call. Otherwise the callback is
        // parked until CompleteStart, which leaves the stage in the middle of its start for as
        // long as the test wants.
        if (startAtOnce)
            done();
        else
            pendingStart = std::move(done);
    }
    void FinishStateInternal(ILevelStage*, std::function<void()> done) override {
        Write("finish step");
        if (finishAtOnce)
            done();
        else
            pendingFinish = std::move(done);
    }
    // Clearing has no held variant: done runs inside the call, so a test can check the state right
    // after ClearStage.
    void ClearStateInternal(std::function<void()> done) override { done(); }

private:
    void Write(const std::string& what) {
        if (journal) journal->push_back(EnumToString(kind) + " " + what);
    }
    // Empties the slot before running the callback. A callback that leads to another held step can
    // then store a new one without it being wiped afterwards, and a second call finds nothing to
    // run. The explicit null is needed because a moved-from std::function has an unspecified
    // value.
    static void Complete(std::function<void()>& pending) {
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done();
    }
    std::function<void()> pendingStart, pendingFinish;
};

// A recipe stage of any kind.
class KindRecipeStage : public RecipeStage {
public:
    explicit KindRecipeStage(LevelStageType kind) : kind_(kind) {}
    LevelStageType CurrentLevelStageType() const override { return kind_; }

private:
    LevelStageType kind_;
};

// A generated recipe of these stage kinds (None for an unfilled stage) that
// unlocks cheese.
inline std::shared_ptr<RecipeNew> StageRecipe(const std::vector<LevelStageType>& kinds) {
    auto recipe = std::make_shared<RecipeNew>();
    // An unfilled stage keeps its slot as a null pointer, so recipe indexes match the input:
    // {None, Fridge} gives a null at 0 and a fridge at 1.
    for (LevelStageType kind : kinds)
        recipe->stages.push_back(kind == LevelStageType::None ? nullptr : std::make_shared<KindRecipeStage>(kind));
    recipe->unlockIngredient = IngredientType::Cheese;
    return recipe;
}

// What the economy and the stations would answer the level.
class TestLevelLinks : public ILevelLinks {
public:
    int CurrentLevelNumber() override { return levelNumber; }
    std::vector<engine::Object*> CollectCustomization() override { return {}; }
    bool TryGetKitchenTables(const std::vector<engine::Object*>&, KitchenTables& tables) override {
        // Refusing leaves the tables argument untouched. This is how a test plays a level that has
        // no kitchen item.
        if (!hasKitchen) return false;
        tables.common = engine::Assets::Load<Table>("test/tables/common");
        tables.customer = engine::Assets::Load<Table>("test/tables/customer");
        return true;
    }
    // Counted rather than flagged, so a test can tell the clear at a level's creation from the one
    // at its destruction.
    void ClearLiveIngredients() override { ++registryClears; }
    void OpenIngredient(IngredientType type) override { opened.push_back(type); }

    // The row test seeds the random generator with this same number to predict the level's seed;
    // change both together.
    int levelNumber = 4;
    bool hasKitchen = true;
    int registryClears = 0;
    // Keeps call order and repeats, so a test can count how often an ingredient was opened.
    std::vector<IngredientType> opened;
};

// Stage templates of widths 10 (fridge), 15 (frying pan) and 10 (plate), each
// with a table place; tables of width 10 and a customer table of width 12.
class LevelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestStage::journal = &journal;
        // Read before the next line replaces it; in the other order TearDown would restore this
        // fixture's own links, which die with it.
        previousLinks = LevelLinks::Current();
        LevelLinks::Set(&links);
        RegisterStage("test/stages/fridge", LevelStageType::Fridge, 10.0f);
        RegisterStage("test/stages/pan", LevelStageType::FryingPanStage, 15.0f);
        RegisterStage("test/stages/plate", LevelStageType::PlateStage, 10.0f);
        // The template exists but carries no stage component, which is a different case from a
        // kind with no template.
        RegisterStage("test/stages/bowl_without_stage", LevelStageType::Bowl, 0.0f, false);
        RegisterTable("test/tables/common", 10.0f);
        RegisterTable("test/tables/customer", 12.0f);
        ratings = std::make_unique<LevelStageRatingController>();
        ratings->negativeRatingInfos = {{LevelStageNegativeRatingType::UnsuitableFryingIngredient, 1.0f}};
    }
    void TearDown() override {
        // The program's boot links stay for the tests that follow.
        LevelLinks::Set(previousLinks);
        // The journal is a member of the fixture, while the pointer is static and would outlive
        // it.
        TestStage::journal = nullptr;
        EngineTest::TearDown();
    }

    static void RegisterStage(const std::string& path, LevelStageType kind, float width, bool withStage = true) {
        // The lambda is stored and runs when the template is used, after this call has returned,
        // so it captures its values by copy.
        engine::Assets::RegisterTemplate(path, [kind, width, withStage](engine::GameObject& root) {
            root.SetName(EnumToString(kind));
            if (!withStage) return;
            auto* stage = root.AddComponent<TestStage>();
            stage->kind = kind;
            stage->width = width;
            // The table place is a child of the stage, so a table put there moves with the stage
            // and is not a direct child of the level.
            stage->tableParent = engine::GameObject::Create("TableParent", root.GetTransform())->GetTransform();
        });
    }
    static void RegisterTable(const std::string& path, float width) {
        engine::Assets::RegisterTemplate(
            path, [width](engine::GameObject& root) { root.AddComponent<Table>()->width = width; });
    }
    static Level::LevelStageInfo Info(LevelStageType kind, const std::string& path) {
        Level::LevelStageInfo info;
        info.levelStageType = kind;
        info.assetLink.assetPath = path;
        return info;
    }
    static std::shared_ptr<RecipeNew> Recipe(const std::vector<LevelStageType>& kinds) { return StageRecipe(kinds); }
    // A level object with the test stage templates, as a level template would hold them.
    Level* MakeLevel() {
        Level* level = engine::GameObject::Create("Level")->AddComponent<Level>();
        // Fridge is listed twice, with the pan's template second. The row test shows that the
        // first entry wins: its fridge takes up 10 units, not 15. Glass has an empty path and Bowl
        // leads to a template without a stage, so neither can yield a stage.
        level->levelStageInfos = {Info(LevelStageType::Fridge, "test/stages/fridge"),
                                  Info(LevelStageType::FryingPanStage, "test/stages/pan"),
                                  Info(LevelStageType::Fridge, "test/stages/pan"),
                                  Info(LevelStageType::PlateStage, "test/stages/plate"),
                                  Info(LevelStageType::Glass, ""),
                                  Info(LevelStageType::Bowl, "test/stages/bowl_without_stage")};
        // The fixture keeps ownership of the controller; the level holds a plain pointer to it.
        level->ratingController = ratings.get();
        return level;
    }
    // The index counts built stages, not recipe entries. The unchecked cast holds because the
    // stages of these templates are all TestStage.
    static TestStage* Stage(Level* level, int index) {
        LevelStage* stage = nullptr;
        level->TyrGetLevelStage(index, stage);
        return static_cast<TestStage*>(stage);
    }

    std::vector<std::string> journal;
    TestLevelLinks links;
    ILevelLinks* previousLinks = nullptr;
    std::unique_ptr<LevelStageRatingController> ratings;
};

}  // namespace kitchen::testing
