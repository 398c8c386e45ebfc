/*
 * Exercises FilePrefsStorage against real files in a throwaway folder that the fixture makes for
 * each test. A typical test plants or writes a file, loads it through a storage object, then
 * checks three things: the returned entries, the log messages caught by LogCapture, and what is
 * left on disk. Reading back usually goes through a newly built storage, so the result has to come
 * from the file and not from an object's memory. Loading a bad file yields no entries and renames
 * the file with a numbered suffix, while a failed write returns false and leaves the previous file
 * as it was.
 */
#include "engine/prefs/file_prefs_storage.h"

#include <sys/stat.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/util/read_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact, so results can be compared with literals. A file that cannot
// be opened gives an empty string, not a failure.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Directory iteration has no specified order, so the names are sorted to make comparison with a
// fixed list reliable.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FilePrefsStorageTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X characters inside the buffer, so the pattern must be a mutable string
    // and holds the real folder name afterwards. The preferences file itself is not created here;
    // each test decides what lies at path_.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / "prefs.json";
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_, path_;
};

TEST_F(FilePrefsStorageTest, MissingFileIsAFirstLaunch) {
    LogCapture capture;
    FilePrefsStorage storage(path_);
    EXPECT_TRUE(storage.LoadAll().empty());
    EXPECT_EQ(capture.Count(), 0);
    // Loading must leave no trace: neither an empty file nor a folder entry appears until
    // something is written.
    EXPECT_TRUE(Listing(dir_).empty());
}

TEST_F(FilePrefsStorageTest, RoundTripsEveryTypeExactly) {
    // Values where a decimal round trip tends to go wrong: signed zero, the extremes, a denormal
    // and the infinities. The literal 16777217 is 2^24 + 1, which a float cannot hold, so the
    // stored value is already 16777216.
    const std::vector<float> floats{0.1f,
                                    -0.0f,
                                    3.14159265f,
                                    FLT_MAX,
                                    -FLT_MAX,
                                    FLT_MIN,
                                    std::numeric_limits<float>::denorm_min(),
                                    1.0f / 3.0f,
                                    16777217.0f,
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity()};
    PrefsEntries entries{
        {"min", std::numeric_limits<int>::min()},
        {"max", std::numeric_limits<int>::max()},
        {"", std::string("empty key")},
        {"text", std::string("quote \" slash \\ newline \n caf\xC3\xA9")},
        {"blank", std::string()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
    };
    // The floats take the keys f0 to f10, and the index finds each one again after loading.
    for (size_t i = 0; i < floats.size(); ++i) entries["f" + std::to_string(i)] = floats[i];

    LogCapture capture;
    ASSERT_TRUE(FilePrefsStorage(path_).WriteAll(entries));
    PrefsEntries read = FilePrefsStorage(path_).LoadAll();
    EXPECT_EQ(capture.Count(), 0);

    ASSERT_EQ(read.size(), entries.size());
    for (size_t i = 0; i < floats.size(); ++i) {
        // Indexing would insert a missing key, so the size check comes first and the null check
        // then catches an entry that came back with another type.
        const float* f = std::get_if<float>(&read["f" + std::to_string(i)]);
        ASSERT_NE(f, nullptr) << i;
        // Bits are compared because -0.0f == 0.0f is true, so a lost sign would pass an ordinary
        // equality check.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*f), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
    }
    ASSERT_TRUE(std::holds_alternative<float>(read["nan"]));
    EXPECT_TRUE(std::isnan(std::get<float>(read["nan"])));
    // NaN is unequal to itself, so one such entry would make the maps differ even after a perfect
    // round trip. It is checked above and then removed from both sides.
    read.erase("nan");
    entries.erase("nan");
    EXPECT_EQ(read, entries);
}

TEST_F(FilePrefsStorageTest, WritesTheDocumentedFormat) {
    ASSERT_TRUE(FilePrefsStorage(path_).WriteAll({{"coins", 5}, {"name", std::string("Ann")}, {"fill", 0.25f}}));
    // The exact text pins the key order too: "name" is passed before "fill" but written after it,
    // and "entries" comes before "version". The type tag "t" is what tells an int from a float on
    // reading.
    EXPECT_EQ(ReadText(path_),
              R"({"entries":{"coins":{"t":"int","v":5},"fill":{"t":"float","v":0.25},)"
              R"("name":{"t":"string","v":"Ann"}},"version":1})");
}

TEST_F(FilePrefsStorageTest, ReplacesTheFileOnlyByRename) {
    FilePrefsStorage storage(path_);
    ASSERT_TRUE(storage.WriteAll({{"a", 1}}));
    std::string first = ReadText(path_);
    std::ifstream oldFile(path_, std::ios::binary);  // keeps the first file's inode open
    struct stat before {};
    ASSERT_EQ(::stat(path_.c_str(), &before), 0);

    ASSERT_TRUE(storage.WriteAll({{"a", 2}, {"b", 3}}));
    struct stat after {};
    ASSERT_EQ(::stat(path_.c_str(), &after), 0);
    // The open stream keeps the first inode in use, so its number cannot be reused for the new
    // file. Different numbers therefore prove that a new file took over the name.
    EXPECT_NE(before.st_ino, after.st_ino);
    std::stringstream oldContent;
    oldContent << oldFile.rdbuf();
    EXPECT_EQ(oldContent.str(), first);  // never truncated in place
    EXPECT_EQ(FilePrefsStorage(path_).LoadAll(), (PrefsEntries{{"a", 2}, {"b", 3}}));
    // No temporary file may remain beside the result after a successful write.
    EXPECT_EQ(Listing(dir_), std::vector<std::string>{"prefs.json"});
}

TEST_F(FilePrefsStorageTest, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
    // The cases move inwards: text that does not parse, a wrong root, a missing or unsupported
    // version, wrong containers, then bad entries. 3000000000 is a whole number but exceeds the
    // int maximum of 2147483647. The case with "ok" shows that one bad entry rejects the whole
    // file, so its valid neighbour is not returned either.
    const std::vector<std::string> cases{
        "",
        "not json",
        R"({"version":1,"entries":)",
        "[1,2]",
        R"({"version":1})",
        R"({"entries":{}})",
        R"({"version":2,"entries":{}})",
        R"({"version":1,"entries":[]})",
        R"({"version":1,"entries":{"a":5}})",
        R"({"version":1,"entries":{"a":{"t":"bool","v":true}}})",
        R"({"version":1,"entries":{"a":{"t":"int","v":1.5}}})",
        R"({"version":1,"entries":{"a":{"t":"int","v":3000000000}}})",
        R"({"version":1,"entries":{"a":{"t":"int"}}})",
        R"({"version":1,"entries":{"a":{"t":"float","v":"x"}}})",
        R"({"version":1,"entries":{"a":{"t":"string","v":4}}})",
        R"({"version":1,"entries":{"ok":{"t":"int","v":1},"a":{"t":"float","v":null}}})",
        // Nested past any bound: refused, never built, walked or written out.
        R"({"version":1,"entries":{"a":{"t":"string","v":)" + std::string(100000, '[') + std::string(100000, ']') +
            "}}}",
        R"({"entries":{},"version":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    for (const std::string& text : cases) {
        // A fresh folder for each case frees the suffix 1. Otherwise the file left by the previous
        // case would push this one to damaged-2.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        WriteText(path_, text);
        fs::path aside = dir_ / "prefs.json.damaged-1";

        LogCapture capture;
        FilePrefsStorage storage(path_);
        EXPECT_TRUE(storage.LoadAll().empty()) << text;
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << text;
        EXPECT_TRUE(capture.HasSubstring(path_.string() + " is damaged")) << text;
        EXPECT_TRUE(capture.HasSubstring("moved it to " + aside.string())) << text;
        EXPECT_FALSE(fs::exists(path_)) << text;
        EXPECT_EQ(ReadText(aside), text);

        // After the move the same storage object must still be usable: it writes a new file under
        // the original name and leaves the one set aside untouched.
        ASSERT_TRUE(storage.WriteAll({{"new", 1}})) << text;
        EXPECT_EQ(ReadText(aside), text);
        EXPECT_EQ(FilePrefsStorage(path_).LoadAll(), (PrefsEntries{{"new", 1}})) << text;
    }
}

TEST_F(FilePrefsStorageTest, MovingAsideNeverOverwritesAnEarlierDamagedFile) {
    WriteText(dir_ / "prefs.json.damaged-1", "first");
    // Suffix 1 is taken by a file and suffix 2 by a directory. Either kind counts as occupied, so
    // the search has to go on to 3.
    fs::create_directory(dir_ / "prefs.json.damaged-2");
    WriteText(path_, "third");
    LogCapture capture;
    EXPECT_TRUE(FilePrefsStorage(path_).LoadAll().empty());
    EXPECT_EQ(ReadText(dir_ / "prefs.json.damaged-1"), "first");
    EXPECT_TRUE(fs::is_directory(dir_ / "prefs.json.damaged-2"));
    EXPECT_EQ(ReadText(dir_ / "prefs.json.damaged-3"), "third");
    EXPECT_TRUE(capture.HasSubstring("prefs.json.damaged-3"));
}

TEST_F(FilePrefsStorageTest, UnreadablePathIsMovedAside) {
    // This makes prefs.json itself a directory with a child, so the path exists but cannot be read
    // as a file. The move must carry the child along.
    fs::create_directories(path_ / "inside");
    LogCapture capture;
    FilePrefsStorage storage(path_);
    EXPECT_TRUE(storage.LoadAll().empty());
    EXPECT_TRUE(capture.HasSubstring("unreadable"));
    EXPECT_TRUE(fs::is_directory(dir_ / "prefs.json.damaged-1" / "inside"));
    EXPECT_TRUE(storage.WriteAll({{"a", 1}}));
}

TEST_F(FilePrefsStorageTest, PipesAndHugeFilesAreMovedAsideUnread) {
    struct Case {
        const char* label;
        void (*make)(const fs::path&);
        const char* reason;
    };
    // Opening a pipe for reading normally blocks until a writer appears, so the file type has to
    // be found out without such an open or the test would hang. The huge file is one byte over the
    // limit and is grown by resizing, which avoids building that much text in memory.
    const Case cases[] = {
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"huge", [](const fs::path& p) {
             WriteText(p, "{");
             fs::resize_file(p, kMaxReadFileBytes + 1);
         }, "larger than the limit of 16777216 bytes"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        c.make(path_);
        LogCapture capture;
        FilePrefsStorage storage(path_);
        EXPECT_TRUE(storage.LoadAll().empty()) << c.label;
        EXPECT_EQ(capture.Count(), 1) << c.label;
        EXPECT_TRUE(capture.HasSubstring(c.reason)) << c.label;
        EXPECT_TRUE(fs::exists(dir_ / "prefs.json.damaged-1")) << c.label;
        EXPECT_TRUE(storage.WriteAll({{"a", 1}})) << c.label;
    }
}

TEST_F(FilePrefsStorageTest, ADocumentTooLargeToReadBackIsNotWritten) {
    FilePrefsStorage storage(path_);
    ASSERT_TRUE(storage.WriteAll({{"a", 1}}));
    const std::string good = ReadText(path_);
    LogCapture capture;
    // The value alone is as long as the read limit, so the quotes, key and braces around it push
    // the document over. Writing it would replace a good file with one that the next load rejects.
    EXPECT_FALSE(storage.WriteAll({{"a", std::string(kMaxReadFileBytes, 'x')}}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(ReadText(path_), good);
}

TEST_F(FilePrefsStorageTest, MissingFolderIsCreatedOnWrite) {
    fs::path nested = dir_ / "a" / "b" / "prefs.json";
    FilePrefsStorage storage(nested);
    EXPECT_TRUE(storage.LoadAll().empty());
    // Only a write may create folders; the load before it must not. The write then has to create
    // both missing levels.
    EXPECT_FALSE(fs::exists(dir_ / "a"));
    ASSERT_TRUE(storage.WriteAll({{"a", 1}}));
    EXPECT_EQ(FilePrefsStorage(nested).LoadAll(), (PrefsEntries{{"a", 1}}));
}

TEST_F(FilePrefsStorageTest, UnwritableLocationLogsAnError) {
    WriteText(dir_ / "plain-file", "x");
    // A regular file stands where a folder is needed, so creating anything below it fails whatever
    // permissions the test runs with. The capture covers both the load and the write, and a single
    // error is expected in total.
    fs::path impossible = dir_ / "plain-file" / "prefs.json";
    LogCapture capture;
    FilePrefsStorage storage(impossible);
    EXPECT_TRUE(storage.LoadAll().empty());
    EXPECT_FALSE(storage.WriteAll({{"a", 1}}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.HasSubstring("Failed to write preferences to " + impossible.string()));
}

TEST_F(FilePrefsStorageTest, FailedWriteKeepsThePreviousFile) {
    FilePrefsStorage storage(path_);
    ASSERT_TRUE(storage.WriteAll({{"a", 1}}));
    std::string good = ReadText(path_);
    // The child keeps the directory from being empty, so a plain remove cannot clear the name
    // either.
    fs::create_directories(dir_ / "prefs.json.tmp" / "blocker");  // the temporary cannot be created

    LogCapture capture;
    EXPECT_FALSE(storage.WriteAll({{"a", 2}}));
    EXPECT_TRUE(capture.HasSubstring("Failed to write preferences to " + path_.string()));
    EXPECT_EQ(ReadText(path_), good);
}

}  // namespace
}  // namespace engine
