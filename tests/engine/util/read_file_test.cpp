/*
 * Checks that ReadFile takes regular files up to a byte limit, following symlinks, and turns away
 * what could block or never end. Each test works in its own temporary directory, removed
 * afterwards. A failed read has to report a reason and leave the caller's text alone.
 */
#include "engine/util/read_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class ReadFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, which
        // then holds the real name.
        std::string pattern = (fs::temp_directory_path() / "read-file-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before a test reads it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path dir_;
};

TEST_F(ReadFileTest, ReadsRegularFilesUpToTheBound) {
    std::string out = "old";
    // The explicit length of 7 keeps the NUL byte, where a plain literal would end.
    EXPECT_EQ(ReadFile(Write("a.json", std::string("{\"a\":\0}", 7)), out), FileRead::Read);
    EXPECT_EQ(out, std::string("{\"a\":\0}", 7));

    EXPECT_EQ(ReadFile(Write("empty.json", ""), out), FileRead::Read);
    EXPECT_EQ(out, "");

    EXPECT_EQ(ReadFile(Write("ten.json", "0123456789"), out, nullptr, 10), FileRead::Read);
    EXPECT_EQ(out, "0123456789");

    fs::create_symlink(dir_ / "ten.json", dir_ / "link.json");
    EXPECT_EQ(ReadFile(dir_ / "link.json", out), FileRead::Read);
    EXPECT_EQ(out, "0123456789");
}

TEST_F(ReadFileTest, AnythingElseIsRefusedWithoutBlockingAndKeepsTheText) {
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir_ / "folder");
    Write("eleven.json", "01234567890");
    fs::create_symlink(dir_ / "gone.json", dir_ / "dangling.json");
    struct Case {
        fs::path path;
        FileRead expected;
        std::string reason;
    };
    // A name that leads nowhere is Missing, even through a symlink; a path that runs through a
    // regular file is Refused.
    const Case cases[] = {
        {dir_ / "absent.json", FileRead::Missing, "No such file or directory"},
        {dir_ / "dangling.json", FileRead::Missing, "No such file or directory"},
        {dir_ / "fifo", FileRead::Refused, "not a regular file"},  // would block a plain open for ever
        {dir_ / "folder", FileRead::Refused, "not a regular file"},
        {"/dev/zero", FileRead::Refused, "not a regular file"},  // never ends
        {dir_ / "eleven.json", FileRead::Refused, "larger than the limit of 10 bytes"},
        {dir_ / "eleven.json" / "below", FileRead::Refused, "Not a directory"},
    };
    for (const Case& c : cases) {
        std::string out = "kept";
        std::string reason;
        EXPECT_EQ(ReadFile(c.path, out, &reason, 10), c.expected) << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
        EXPECT_EQ(out, "kept") << c.path;
    }
    std::string out;
    EXPECT_EQ(ReadFile(dir_ / "eleven.json", out), FileRead::Read);  // the default bound is far larger
}

}  // namespace
}  // namespace engine
