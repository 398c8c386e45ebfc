/*
 * Checks two kinds of singleton: managers that are components on scene objects, and settings that
 * are loaded as assets. A manager registers itself when it wakes, is created on demand if there
 * has been none, and is not created again after its last object dies. Settings are looked up under
 * their short type name and fall back to one default instance with a warning. Log capture is part
 * of most checks, since a silent call shows that an existing instance was reused. Both kinds keep
 * static state beyond a single test, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/util/log.h"
#include "foundation/singletons/scene_singleton.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

// Registries live for the whole process, so each test that depends on a
// registry's state has a manager type of its own.
class AutoManager : public SceneSingleton<AutoManager> {};
class PlacedManager : public SceneSingleton<PlacedManager> {};
class DyingManager : public SceneSingleton<DyingManager> {};
// No test may create this one, because its test checks that no object of that name exists.
class NeverCreated : public SceneSingleton<NeverCreated> {};
class SecondRootUser : public SceneSingleton<SecondRootUser> {};
class ExtraDestroyManager : public SceneSingleton<ExtraDestroyManager> {
public:
    // Makes the protected handler callable, so the count of live objects can be lowered without
    // destroying the object.
    void DestroyAgain() { OnDestroy(); }
};

// A manager whose own wake and destroy handlers call the base first.
class CountingManager : public SceneSingleton<CountingManager> {
public:
    static inline int awakes = 0;
    static inline bool registeredInAwake = false;

protected:
    void Awake() override {
        SceneSingleton::Awake();
        ++awakes;
        // The check sits right after the base call, so it shows that the base registers the object
        // during Awake and a derived manager can already be found from its own handler. Calling
        // the base later would leave it unregistered at this point.
        registeredInAwake = InstanceIfExist() == this;
    }
};

// Asks for a manager while it is being torn down.
class TeardownManager : public SceneSingleton<TeardownManager> {};
class TeardownUser : public engine::Component {
public:
    // The results are static because the component is being destroyed when it writes them and
    // cannot be read afterwards.
    static inline bool asked = false;
    static inline bool gotNone = false;

protected:
    void OnDestroy() override {
        asked = true;
        gotNone = TeardownManager::InstanceIfExist() == nullptr;
    }
};

class SingletonTest : public testing::EngineTest {};

TEST_F(SingletonTest, FirstInstanceCreatesRootAndChildOnce) {
    LogCapture cap;
    AutoManager* first = AutoManager::Instance();
    ASSERT_NE(first, nullptr);
    // Creating on demand is announced with a warning, which helps to find code that asks for a
    // manager the scene did not place.
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "Create singleton : AutoManager"));
    EXPECT_EQ(first->GetGameObject()->GetName(), "AutoManager");
    GameObject* root = first->GetGameObject()->ParentObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "AutoSingletons");

    // The log is cleared so that the count below covers just the repeated lookups, which must find
    // the same object without a word.
    cap.Clear();
    EXPECT_EQ(AutoManager::Instance(), first);
    EXPECT_EQ(AutoManager::InstanceIfExist(), first);
    EXPECT_EQ(cap.Count(), 0);

    // Another type finds the same root by name.
    SecondRootUser* other = SecondRootUser::Instance();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetGameObject()->ParentObject(), root);
}

TEST_F(SingletonTest, AutoCreatedSingletonsSurviveSceneLoads) {
    // The next scene is empty, so a manager still found after the load must have survived from
    // before it.
    engine::SceneManager::RegisterScene("singleton_next", [] {});
    CountingManager* m = CountingManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(CountingManager::awakes, 1);
    EXPECT_TRUE(CountingManager::registeredInAwake);
    engine::SceneManager::LoadScene("singleton_next");
    engine::Engine::Step();
    EXPECT_EQ(CountingManager::InstanceIfExist(), m);
}

TEST_F(SingletonTest, SecondObjectStaysUnregistered) {
    LogCapture cap;
    // The first object to wake holds the registration. The second only causes a warning: it is
    // neither registered nor destroyed, and the test removes it by hand.
    auto* a = GameObject::Create("A")->AddComponent<PlacedManager>();
    auto* b = GameObject::Create("B")->AddComponent<PlacedManager>();
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "More than one awake of SceneSingleton PlacedManager"));
    EXPECT_EQ(PlacedManager::Instance(), a);

    // Destroying the unregistered object must not clear the registration of the first. Otherwise
    // the lookup below would create a new manager, which the last check rules out.
    engine::Destroy(b->GetGameObject());
    engine::Engine::Step();
    EXPECT_EQ(PlacedManager::Instance(), a);
    EXPECT_FALSE(cap.HasSubstring("Create singleton"));
}

TEST_F(SingletonTest, AfterLastDestroyNothingIsCreated) {
    auto* only = GameObject::Create("Only")->AddComponent<DyingManager>();
    EXPECT_EQ(DyingManager::Instance(), only);
    // Destroy takes effect during the step, so the step is needed before asking again.
    engine::Destroy(only->GetGameObject());
    engine::Engine::Step();

    LogCapture cap;
    // Having lost its last object is not the same as never having had one: here Instance returns
    // null and creates nothing, so callers must be ready for null.
    EXPECT_EQ(DyingManager::Instance(), nullptr);
    EXPECT_EQ(DyingManager::InstanceIfExist(), nullptr);
    EXPECT_EQ(GameObject::Find("DyingManager"), nullptr);
    EXPECT_EQ(cap.Count(), 0);
}

TEST_F(SingletonTest, InstanceIfExistNeverCreates) {
    EXPECT_EQ(NeverCreated::InstanceIfExist(), nullptr);
    EXPECT_EQ(GameObject::Find("NeverCreated"), nullptr);
    // The shared root must be missing too, so a root made by an earlier test may not be left over
    // when this one starts.
    EXPECT_EQ(GameObject::Find("AutoSingletons"), nullptr);
}

TEST_F(SingletonTest, TeardownCodeGetsNoneAndCreatesNothing) {
    auto* manager = GameObject::Create("Manager")->AddComponent<TeardownManager>();
    GameObject::Create("User")->AddComponent<TeardownUser>();
    // The manager goes first and the user stays, so the user's handler later runs at a time when
    // there is no manager to find.
    engine::Destroy(manager->GetGameObject());
    engine::Engine::Step();

    LogCapture cap;
    engine::Engine::Reset();  // the user's destroy handler runs now
    // asked is checked separately, so a handler that did not run can be told from one that still
    // found a manager.
    EXPECT_TRUE(TeardownUser::asked);
    EXPECT_TRUE(TeardownUser::gotNone);
    EXPECT_FALSE(cap.HasSubstring("Create singleton"));
}

TEST_F(SingletonTest, DestroyWithoutAwakeObjectIsRefused) {
    auto* m = GameObject::Create("M")->AddComponent<ExtraDestroyManager>();
    // This call brings the count from one to zero and is legitimate. The capture opens after it,
    // so the warning can only come from the second call, which finds nothing left to count.
    m->DestroyAgain();  // the one counted object
    LogCapture cap;
    m->DestroyAgain();
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "More than one destroy of SceneSingleton ExtraDestroyManager"));
}

// Settings singletons.
class MissingSettings : public ScriptableSingleton<MissingSettings> {
public:
    static inline int created = 0;
    int value = 7;

protected:
    // Runs when the singleton slot is filled, for a default instance as well as for a loaded
    // asset, and not on later lookups.
    void OnInstanceCreated() override { ++created; }
};
class ProbedSettings : public ScriptableSingleton<ProbedSettings> {};
class RegisteredSettings : public ScriptableSingleton<RegisteredSettings> {
public:
    static inline int created = 0;

protected:
    void OnInstanceCreated() override { ++created; }
};
class FileSettings : public ScriptableSingleton<FileSettings> {
public:
    int speed = 1;
    // A missing key keeps the current value, so a file only needs to list what differs from the
    // defaults.
    void FromJson(const nlohmann::json& data) override { speed = data.value("speed", speed); }
};
class OtherAsset : public engine::ScriptableObject {};
class WrongTypeSettings : public ScriptableSingleton<WrongTypeSettings> {};

TEST_F(SingletonTest, SettingsFileNameIsShortTypeName) {
    EXPECT_EQ(MissingSettings::FileName(), "MissingSettings");
    // The namespace and the template arguments are both cut off, so std::vector<int> becomes
    // vector. Two types that differ only in those parts would therefore share one name.
    EXPECT_EQ(ShortTypeName<std::vector<int>>(), "vector");
}

TEST_F(SingletonTest, MissingSettingsGiveOneDefaultInstance) {
    // Counted from here: another case of the program may have made one before.
    const int before = MissingSettings::created;
    LogCapture cap;
    MissingSettings* first = MissingSettings::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value, 7);
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "No instance of MissingSettings found, using default values"));
    EXPECT_EQ(MissingSettings::created, before + 1);

    cap.Clear();
    EXPECT_EQ(MissingSettings::Instance(), first);
    EXPECT_EQ(cap.Count(), 0);
    EXPECT_EQ(MissingSettings::created, before + 1);
    // The default counts as an existing instance once it has been made, although no asset stands
    // behind it.
    EXPECT_TRUE(MissingSettings::DoesInstanceExist());
}

// A run that found no asset must not hand its default to the next run,
// which has the asset.
TEST_F(SingletonTest, TheDefaultOfAMissingAssetEndsWithTheRun) {
    MissingSettings* missing = MissingSettings::Instance();
    ASSERT_NE(missing, nullptr);
    // Three values tell the sources apart: 7 is the built-in default, 9 marks the instance of the
    // first run and 3 the registered asset. Reading 9 after the reset would mean the old default
    // was kept.
    missing->value = 9;
    engine::Engine::Reset();
    auto* shipped = static_cast<MissingSettings*>(
        engine::Assets::RegisterAsset("MissingSettings", std::make_unique<MissingSettings>()));
    shipped->value = 3;
    EXPECT_EQ(MissingSettings::Instance(), shipped);
    EXPECT_EQ(MissingSettings::Instance()->value, 3);
}

TEST_F(SingletonTest, DoesInstanceExistDoesNotMakeDefault) {
    LogCapture cap;
    // Asked twice, because a first call that quietly made a default would let the second one
    // return true.
    EXPECT_FALSE(ProbedSettings::DoesInstanceExist());
    EXPECT_FALSE(ProbedSettings::DoesInstanceExist());
    EXPECT_EQ(cap.Count(), 0);
}

TEST_F(SingletonTest, RegisteredAssetIsLoadedAndHookRunsOnFill) {
    auto* asset = static_cast<RegisteredSettings*>(
        engine::Assets::RegisterAsset("RegisteredSettings", std::make_unique<RegisteredSettings>()));
    LogCapture cap;
    EXPECT_EQ(RegisteredSettings::Instance(), asset);
    EXPECT_EQ(RegisteredSettings::Instance(), asset);
    // Two lookups but one hook call: the hook belongs to filling the slot. The exact count works
    // because no other test uses this type.
    EXPECT_EQ(RegisteredSettings::created, 1);
    EXPECT_EQ(cap.Count(), 0);
}

TEST_F(SingletonTest, AssetOfAnotherTypeCountsAsMissing) {
    // The name matches but the type does not. The lookup has to check the type and fall back to a
    // default instead of casting the wrong object.
    engine::Assets::RegisterAsset("WrongTypeSettings", std::make_unique<OtherAsset>());
    LogCapture cap;
    EXPECT_NE(WrongTypeSettings::Instance(), nullptr);
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "No instance of WrongTypeSettings found, using default values"));
}

TEST_F(SingletonTest, SettingsReadFromFileNamedAfterType) {
    const auto dir = std::filesystem::temp_directory_path() / "kitchen_singleton_assets";
    std::filesystem::create_directories(dir / "settings");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything tries to load it.
    std::ofstream(dir / "settings" / "FileSettings.json") << R"({"speed": 5})";
    const std::string oldRoot = engine::Assets::Root();
    engine::Assets::SetRoot(dir.string());
    FileSettings* s = FileSettings::Instance();
    // The old root is restored and the folder removed before the first assertion. A failing ASSERT
    // leaves the test at once, and later tests would otherwise load from a changed root.
    engine::Assets::SetRoot(oldRoot);
    std::filesystem::remove_all(dir);
    ASSERT_NE(s, nullptr);
    // The default speed is 1, so 5 can only have come from the file.
    EXPECT_EQ(s->speed, 5);
}

}  // namespace
}  // namespace kitchen
