/*
 * Feeds 400 mutated versions of one valid document to FilePrefsStorage, using real files in a
 * temporary folder. Whether the file is still at its path after loading decides which of the two
 * sets of checks applies. Both branches leave the folder ready for the next round.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/file_prefs_storage.h"
#include "engine/util/log.h"
#include "tests/support/json_mutator.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Damaged preference files: each is either read whole, silently, and writes
// back to the same document, or moved aside unchanged with one warning.
TEST(PrefsFuzzTest, DamagedFilesAreReadWholeOrMovedAsideIntact) {
    std::string pattern = (fs::temp_directory_path() / "prefs-fuzz-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path path = dir / "prefs.json";
    const fs::path aside = dir / "prefs.json.damaged-1";
    // The seed holds all three entry types, an infinity spelled as a string, escapes, and a string
    // that itself contains JSON, so mutations can land in each of these.
    const std::string seed =
        R"({"version":1,"entries":{"coins":{"t":"int","v":5},"fill":{"t":"float","v":0.25},)"
        R"("gone":{"t":"float","v":"-Infinity"},"name":{"t":"string","v":"Ann \"A\" \u00e9"},)"
        R"("state":{"t":"string","v":"{\"day\":3,\"items\":[1,[2,{}]]}"}}})";

    kitchen::testing::JsonMutator mutator(20261229);
    int read = 0;
    int tooDeep = 0;
    for (int i = 0; i < 400; ++i) {
        // Each round starts again from the seed text, so damage does not pile up. The unnamed
        // stream below closes at the end of its statement, before the storage opens the file.
        const std::string text = mutator.Mutate(seed);
        { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }
        LogCapture capture;
        FilePrefsStorage storage(path);
        const PrefsEntries entries = storage.LoadAll();
        if (fs::exists(path)) {
            ++read;
            EXPECT_EQ(capture.Count(), 0) << "case " << i;
            ASSERT_TRUE(storage.WriteAll(entries)) << "case " << i;
            const std::string written = Slurp(path);
            ASSERT_TRUE(storage.WriteAll(FilePrefsStorage(path).LoadAll())) << "case " << i;
            // The comparison is with the first rewrite, not the input, since accepted text may be
            // laid out differently from what the writer produces.
            EXPECT_EQ(Slurp(path), written) << "case " << i;
        } else {
            EXPECT_TRUE(entries.empty()) << "case " << i;
            EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << "case " << i;
            // Together with the line above, this rules out further messages at other levels.
            EXPECT_EQ(capture.Count(), 1) << "case " << i;
            EXPECT_EQ(Slurp(aside), text) << "case " << i;
            if (capture.HasSubstring("nested deeper than the limit")) ++tooDeep;
            // Frees suffix 1, which the next rejected case expects to get.
            fs::remove(aside);
        }
    }
    // The damages reach both sides of the reader.
    EXPECT_GT(read, 0);
    EXPECT_GT(tooDeep, 0);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
