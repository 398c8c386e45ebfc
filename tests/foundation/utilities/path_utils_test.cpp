/*
 * Checks the text rules of PathUtils and then the loading of MutableEnum assets from disk. The
 * path functions are tested on plain strings, apart from the streaming-asset helpers, which build
 * on the current asset root. The MutableEnum test writes its own asset tree to a temporary folder,
 * points the asset root at it and only then makes the first lookup, because that lookup fills the
 * table for the rest of the process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/util/log.h"
#include "foundation/utilities/mutable_enum.h"
#include "foundation/utilities/path_utils.h"

namespace kitchen {
namespace {

TEST(PathUtilsTest, RemovePathExtension) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The part after the last dot is dropped, and text with no dot leaves nothing. A trailing dot
    // does not open a part of its own: "a.b." consists of a and b, so "a" remains, and "name."
    // becomes empty.
    const Case cases[] = {
        {"file.txt", "file"},   {"file", ""},         {"a.b.", "a"},   {"name.", ""},
        {".hidden", ""},        {"a", ""},            {"", ""},        {"dir/file.tar.gz", "dir/file.tar"},
        {"x.y", "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(PathUtils::RemovePathExtension(c.text), c.expected) << c.text;
}

TEST(PathUtilsTest, RemoveLastPathComponent) {
    EXPECT_EQ(PathUtils::RemoveLastPathComponent("a/b/c"), "a/b");
    // A trailing slash adds no component, so b is the one removed.
    EXPECT_EQ(PathUtils::RemoveLastPathComponent("a/b/"), "a");
    EXPECT_EQ(PathUtils::RemoveLastPathComponent("/a"), "");
    EXPECT_EQ(PathUtils::RemoveLastPathComponent("abc"), "");
}

TEST(PathUtilsTest, JoinsAndPrefixes) {
    EXPECT_EQ(PathUtils::AppendPathComponent("a", "b"), "a/b");
    EXPECT_EQ(PathUtils::AppendPathComponent("a/", "b"), "a/b");
    // A second path that starts with a slash replaces the first instead of being joined to it.
    EXPECT_EQ(PathUtils::AppendPathComponent("a", "/b"), "/b");
    EXPECT_EQ(PathUtils::AppendPathExtension("a/b", "png"), "a/b.png");
    EXPECT_EQ(PathUtils::AppendWwwFilePrefix("/data/x"), "file:///data/x");
    // The prefix is looked for anywhere in the text, not just at its start, so this text stays
    // unchanged.
    EXPECT_EQ(PathUtils::AppendWwwFilePrefix("see file://x"), "see file://x");
    EXPECT_EQ(PathUtils::AppendWwwJarPrefix("x.apk"), "jar:x.apk");
    EXPECT_EQ(PathUtils::AppendWwwJarPrefix("jar:x.apk"), "jar:x.apk");
    EXPECT_EQ(PathUtils::ShellString("a b"), "\"a b\"");
    const std::string root = PathUtils::GetDataRoot();
    EXPECT_EQ(root, engine::Assets::Root());
    EXPECT_EQ(PathUtils::GetStreamingAssetsCsv("table"), root + "/table.csv");
    EXPECT_EQ(PathUtils::GetStreamingAssetsPng("icon"), root + "/icon.png");
    EXPECT_EQ(PathUtils::GetStreamingAssetsCaf("sound"), root + "/sound.caf");
    // An empty extension adds no trailing dot.
    EXPECT_EQ(PathUtils::GetStreamingAssetsFile("plain", ""), root + "/plain");
}

TEST(PathUtilsTest, ValidatePathSeparators) {
    // Backslashes become slashes and empty parts vanish. That includes the part before a leading
    // slash, so a rooted path comes out relative.
    EXPECT_EQ(PathUtils::ValidatePathSeparators("a\\b//c/"), "a/b/c");
    EXPECT_EQ(PathUtils::ValidatePathSeparators("/x\\y"), "x/y");
    EXPECT_EQ(PathUtils::ValidatePathSeparators(""), "");
    EXPECT_EQ(PathUtils::ValidatePathSeparators("//"), "");
}

TEST(PathUtilsTest, DirectoryPattern) {
    // The pattern is matched from its end: b against the directory itself, then a against its
    // parent. An empty pattern asks for nothing and matches.
    EXPECT_TRUE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", "a/b"));
    EXPECT_TRUE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b/", "b"));
    EXPECT_TRUE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", ""));
    EXPECT_FALSE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", "x/b"));
    EXPECT_FALSE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", "A/b"));
    EXPECT_FALSE(PathUtils::IsDirectoryInDirectoriesPattern("/a/b", "q/r/a/b"));  // runs out of parents
    // The root's own name is "/", never the empty part before a leading slash.
    EXPECT_FALSE(PathUtils::IsDirectoryInDirectoriesPattern("/a/b", "/a/b"));
    // The empty part between the two slashes is compared like a name, and no directory has an
    // empty name.
    EXPECT_FALSE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", "a//b"));
}

// The mutable-enum table is built once per process: this is the one test
// that looks it up.
TEST(MutableEnumTest, LoadsEveryAssetAndRefusesDuplicateNamesOnce) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "kitchen_mutable_enum_assets";
    // Clears what an interrupted earlier run may have left, which would otherwise be loaded too.
    fs::remove_all(dir);
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b" / "deep");
    // The two Colors files clash on purpose, with different elements so that the surviving one can
    // be told apart.
    std::ofstream(dir / "a" / "Colors.mutable_enum.json") << R"({"elements": ["Red", "Green"]})";
    std::ofstream(dir / "b" / "Colors.mutable_enum.json") << R"({"elements": ["Blue"]})";
    std::ofstream(dir / "b" / "deep" / "Sizes.mutable_enum.json") << R"({"elements": ["S", "M", "L"]})";
    std::ofstream(dir / "b" / "Broken.mutable_enum.json") << R"({"elements": )";
    // Lacks the .mutable_enum.json ending, so it must not become an entry.
    std::ofstream(dir / "b" / "other.json") << R"({"elements": ["no"]})";

    const std::string oldRoot = engine::Assets::Root();
    // Has to come before the first lookup; a table built from the old root would not contain these
    // files.
    engine::Assets::SetRoot(dir.string());
    engine::LogCapture cap;
    const MutableEnum* list = nullptr;
    // The lookup that builds the table fails because of the duplicate name, even though Sizes
    // itself is fine. The same call succeeds below, once the table exists.
    EXPECT_FALSE(MutableEnum::TryGetMutableEnum("Sizes", list));
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "Two MutableEnum assets are named Colors"));
    EXPECT_TRUE(cap.HasSubstring("Broken.mutable_enum.json is malformed"));

    ASSERT_TRUE(MutableEnum::TryGetMutableEnum("Sizes", list));
    EXPECT_EQ(list->Elements(), (std::vector<std::string>{"S", "M", "L"}));
    ASSERT_TRUE(MutableEnum::TryGetMutableEnum("Colors", list));
    // The asset from folder a was kept and the second Colors was dropped.
    EXPECT_EQ(list->Elements(), (std::vector<std::string>{"Red", "Green"}));
    EXPECT_FALSE(MutableEnum::TryGetMutableEnum("other", list));
    EXPECT_FALSE(MutableEnum::TryGetMutableEnum("Broken", list));

    MutableEnumAttribute attribute("Sizes");
    EXPECT_FALSE(attribute.IsLoaded());
    attribute.Load();
    EXPECT_TRUE(attribute.IsLoaded());
    ASSERT_NE(attribute.CurrentMutableEnum(), nullptr);
    EXPECT_EQ(attribute.CurrentMutableEnum()->Elements().size(), 3u);
    MutableEnumAttribute missing("Nope");
    missing.Load();
    // Loaded means that the lookup was made, not that it found something, so callers still have to
    // check the pointer for null.
    EXPECT_TRUE(missing.IsLoaded());
    EXPECT_EQ(missing.CurrentMutableEnum(), nullptr);
    EXPECT_EQ(MutableEnum::DEFAULT_VALUE, "DefaultValue");

    engine::Assets::SetRoot(oldRoot);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kitchen
