/*
 * Feeds mutated copies of the shipped settings assets to the asset loader and checks that each
 * load either yields an object or fails with a single message. The fixture points the asset root
 * at a temporary directory, the test writes one damaged file at a time there, and a type-erased
 * loader reads it back. The shipped files are only read, as seeds for the mutations.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/assets/resource_manager.h"
#include "core/customer_screen/customer_screen_settings.h"
#include "core/day/day_progress_controller.h"
#include "core/day/day_recipe_manager.h"
#include "core/recipes/recipe_book.h"
#include "core/recipes/recipe_manager.h"
#include "core/settings/game_settings.h"
#include "core/settings/level_result_settings.h"
#include "engine/core/assets.h"
#include "engine/util/log.h"
#include "engine/util/read_file.h"
#include "foundation/feedback/game_feedbacks.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/json_mutator.h"

namespace kitchen::testing {
namespace {

namespace fs = std::filesystem;

struct SettingsType {
    const char* name;
    // Loads the asset afresh; true when it was read.
    std::function<bool()> load;
};

// Hides T behind a plain function, so different settings classes fit in one table. Unloading at
// once makes the next call read the file again instead of meeting an asset from an earlier case.
template <class T>
SettingsType Type(const char* name) {
    return {name, [name] {
                T* asset = engine::Assets::LoadSettings<T>(name);
                engine::Assets::Unload(asset);
                return asset != nullptr;
            }};
}

class SettingsFuzzTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The shipped root must be saved before SetRoot replaces it; the seeds are read from it
        // and TearDown restores it.
        shipped = engine::Assets::Root();
        std::string pattern = (fs::temp_directory_path() / "settings-fuzz-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs a writable buffer, and
        // afterwards the string holds the real directory name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Opening an output stream doesn't create missing directories, so the subfolder has to
        // exist before the first write.
        fs::create_directory(root / "settings");
        engine::Assets::SetRoot(root.string());
    }
    void TearDown() override {
        // The root moves back before the temporary directory is deleted, so it never names a
        // directory that is gone.
        engine::Assets::SetRoot(shipped);
        fs::remove_all(root);
        EngineTest::TearDown();
    }

    std::string shipped;
    fs::path root;
};

// Damaged copies of the shipped settings assets: each is read or refused
// with one warning that names it, and none brings the game down.
TEST_F(SettingsFuzzTest, DamagedAssetsAreReadOrRefusedWithOneWarning) {
    const SettingsType types[] = {
        Type<GameSettings>("GameSettings"),
        Type<RecipeBook>("RecipeBook"),
        Type<RecipeManager>("RecipeManager"),
        Type<ResourceManager>("ResourceManager"),
        Type<DayProgressController>("DayProgressController"),
        Type<DayRecipeManager>("DayRecipeManager"),
        Type<LevelResultSettings>("LevelResultSettings"),
        Type<CustomerScreenSettings>("CustomerScreenSettings"),
        Type<GameFeedbacks>("GameFeedbacks"),
    };
    JsonMutator mutator(1229);
    int read = 0;
    int tooDeep = 0;
    for (const SettingsType& type : types) {
        const std::string file = "settings/" + std::string(type.name) + ".json";
        std::string seed;
        ASSERT_EQ(engine::ReadFile(fs::path(shipped) / file, seed), engine::FileRead::Read) << type.name;
        for (int i = 0; i < 40; ++i) {
            const std::string text = mutator.Mutate(seed);
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file before the load.
            std::ofstream(root / file, std::ios::binary | std::ios::trunc) << text;
            engine::LogCapture capture;
            if (type.load()) {
                // A mutation can leave a readable asset; such a load is counted, and its messages
                // are not checked.
                ++read;
                continue;
            }
            EXPECT_EQ(capture.Count(), 1) << type.name << " case " << i;
            EXPECT_TRUE(capture.HasSubstring(type.name)) << type.name << " case " << i;
            if (capture.HasSubstring("nested deeper than the limit")) ++tooDeep;
        }
    }
    // Over the 360 loads, both outcomes must occur at least once: a successful read, and a refusal
    // for nesting too deeply. Otherwise the loop could pass without having reached those paths.
    EXPECT_GT(read, 0);
    EXPECT_GT(tooDeep, 0);
}

}  // namespace
}  // namespace kitchen::testing
