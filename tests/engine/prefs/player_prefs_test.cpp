/*
 * Checks PlayerPrefs, a static interface whose values live in process-wide state between calls.
 * Setters and deletions change that state only, and Save passes it to the current storage. Most
 * tests install a MemoryPrefsStorage and watch its contents and flush count to see when data
 * crosses over. The last two cover the choice of data folder and the file storage used by default,
 * which need environment variables and a temporary folder. As the state outlives a test, the
 * fixture replaces the storage before and after each one.
 */
#include "engine/prefs/player_prefs.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/memory_prefs_storage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { storage_ = Use(std::make_unique<MemoryPrefsStorage>()); }
    // Clears any folder override first and installs memory storage last, so the next test inherits
    // neither a custom folder nor a storage backed by a file.
    void TearDown() override {
        PlayerPrefs::SetDataDirectory({});
        PlayerPrefs::UseStorage(std::make_unique<MemoryPrefsStorage>());
    }

    // Ownership goes to PlayerPrefs, so the raw pointer is taken before the move empties the
    // unique_ptr. It is for observation only and must not be used once another storage has been
    // installed.
    static MemoryPrefsStorage* Use(std::unique_ptr<MemoryPrefsStorage> storage) {
        MemoryPrefsStorage* raw = storage.get();
        PlayerPrefs::UseStorage(std::move(storage));
        return raw;
    }

    MemoryPrefsStorage* storage_ = nullptr;
};

TEST_F(PlayerPrefsTest, WritesStayInMemoryUntilSave) {
    PlayerPrefs::SetInt("coins", 12);
    PlayerPrefs::SetFloat("fill", 0.75f);
    PlayerPrefs::SetString("name", "Ann");
    // A key set and deleted again before saving must not reach the storage at all.
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat("fill"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
    EXPECT_EQ(storage_->FlushCount(), 0);
    EXPECT_TRUE(storage_->Contents().empty());

    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(storage_->FlushCount(), 1);
    EXPECT_EQ(storage_->Contents(),
              (PrefsEntries{{"coins", 12}, {"fill", 0.75f}, {"name", std::string("Ann")}}));

    // DeleteAll is deferred like the setters: the keys vanish for readers at once, but the flush
    // count stays at 1 until the next Save.
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(storage_->FlushCount(), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::Save();
    EXPECT_EQ(storage_->FlushCount(), 2);
    EXPECT_TRUE(storage_->Contents().empty());
}

TEST_F(PlayerPrefsTest, AbsentKeysGiveTheDefault) {
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("x", 1010), 1010);
    EXPECT_EQ(PlayerPrefs::GetFloat("x"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("x", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("x"), "");
    EXPECT_EQ(PlayerPrefs::GetString("x", "none"), "none");
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));  // reading does not create the key
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneTypedValue) {
    PlayerPrefs::SetInt("k", 7);
    // No conversion takes place between types: the int 7 read as a float gives the default -1.0f,
    // not 7.0f.
    EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");

    PlayerPrefs::SetString("k", "seven");
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "seven");

    PlayerPrefs::SetFloat("k", 7.5f);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 7.5f);
    PlayerPrefs::Save();
    // The three writes shared one key, so a single entry is saved, with the type and value of the
    // last write.
    EXPECT_EQ(storage_->Contents(), (PrefsEntries{{"k", 7.5f}}));
}

TEST_F(PlayerPrefsTest, UseStorageLoadsItsContentsAndDropsUnsavedWrites) {
    PlayerPrefs::SetInt("unsaved", 1);
    MemoryPrefsStorage* preset =
        Use(std::make_unique<MemoryPrefsStorage>(PrefsEntries{{"level", 4}, {"name", std::string("Bo")}}));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Bo");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    // Installing a storage only reads from it. A flush here would mean that the swap had written
    // to the new storage.
    EXPECT_EQ(preset->FlushCount(), 0);
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied into a string before the change, because the pointer from getenv may
    // become invalid once setenv runs. A null value means that the variable is to be absent, not
    // empty.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Scopes must end in reverse order for nested changes to unwind properly, which local
    // variables do by themselves.
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    // Empty when the variable did not exist, which differs from one that was set to an empty
    // string.
    std::optional<std::string> old_;
};

TEST_F(PlayerPrefsTest, DataDirectoryFollowsTheEnvironmentUnlessSet) {
    // Fixing HOME makes the fallback path predictable on any machine. The directory is asked for
    // again after each change, so the answer must not be cached from the first call.
    ScopedEnv home("HOME", "/home/cook");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(PlayerPrefs::DataDirectory(), fs::path("/data/xdg/kitchen"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/xdg");  // relative values are ignored
        EXPECT_EQ(PlayerPrefs::DataDirectory(), fs::path("/home/cook/.local/share/kitchen"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(PlayerPrefs::DataDirectory(), fs::path("/home/cook/.local/share/kitchen"));
    // An explicit folder wins over the environment and is used as given, with no "kitchen"
    // appended. An empty path removes it again.
    PlayerPrefs::SetDataDirectory("/tmp/elsewhere");
    EXPECT_EQ(PlayerPrefs::DataDirectory(), fs::path("/tmp/elsewhere"));
    PlayerPrefs::SetDataDirectory({});
    EXPECT_EQ(PlayerPrefs::DataDirectory(), fs::path("/home/cook/.local/share/kitchen"));
}

TEST_F(PlayerPrefsTest, DefaultStorageIsAFileInTheDataDirectory) {
    std::string pattern = (fs::temp_directory_path() / "prefs-default-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    fs::path root = pattern;

    // The folder is set before the default storage is requested, so its file opens below the
    // temporary root. Passing null to UseStorage is what selects that default.
    PlayerPrefs::SetDataDirectory(root / "data");
    PlayerPrefs::UseStorage(nullptr);
    PlayerPrefs::SetInt("coins", 3);
    EXPECT_FALSE(fs::exists(root / "data"));  // created on the first write
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::is_regular_file(root / "data" / "prefs.json"));

    // Moving the data folder reopens the default storage there.
    PlayerPrefs::SetDataDirectory(root / "other");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::SetDataDirectory(root / "data");
    // The value returns because it was saved before the folder changed; the file in the first
    // folder was left in place.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);

    // Memory storage takes over before the folder is deleted, so the current storage no longer
    // refers to it.
    PlayerPrefs::UseStorage(std::make_unique<MemoryPrefsStorage>());
    fs::remove_all(root);
}

}  // namespace
}  // namespace engine
