/*
 * Checks how scenes, object templates and settings files are loaded through the engine's static
 * calls. A test registers a scene or template under a name, or writes a settings file, then asks
 * for it by name. It steps the engine where the result comes later: the activation of an async
 * scene load, the freeing of old objects and load callbacks wait for a step. Marker shows whether
 * a copy carries its data over and how often it woke. The asset root is shared state, so the test
 * that changes it puts the old one back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/util/log.h"
#include "engine/util/read_file.h"
#include "tests/support/engine_fixture.h"

namespace {

class Marker : public engine::Component {
public:
    int authored = 0;
    int wakes = 0;

protected:
    void Awake() override { ++wakes; }
};

class SceneAssetsTest : public kitchen::testing::EngineTest {};

TEST_F(SceneAssetsTest, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    engine::SceneManager::RegisterScene("test_next", [] { engine::GameObject::Create("in_next"); });
    auto* old = engine::GameObject::Create("in_old");
    auto* kept = engine::GameObject::Create("kept");
    engine::DontDestroyOnLoad(kept);
    // The old scene's object is destroyed by the load, so it is followed through a handle, which
    // turns false, and not through its raw pointer.
    engine::Ref<engine::GameObject> oldRef(old), keptRef(kept);

    auto op = engine::SceneManager::LoadSceneAsync("test_next");
    op->SetAllowSceneActivation(false);
    engine::Engine::Step(20);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(oldRef);

    bool completed = false;
    op->completed = [&] { completed = true; };
    op->SetAllowSceneActivation(true);
    engine::Engine::Step(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "test_next");
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(engine::GameObject::Find("in_next"), nullptr);
}

TEST_F(SceneAssetsTest, UnloadedScenesAreFreedOnceNoObjectIsInThem) {
    engine::SceneManager::RegisterScene("test_loop", [] {
        engine::GameObject::Create("root")->AddComponent<Marker>();
        engine::GameObject::Create("other");
    });
    // A long session: memory stays flat however often scenes load or the engine resets.
    for (int i = 0; i < 300; ++i) {
        engine::SceneManager::LoadScene("test_loop");
        engine::Engine::Step();
        EXPECT_LE(engine::SceneManager::SceneCount(), 3u) << "load " << i;
    }
    // A scene just unloaded may still count as the third in the loop; one more step without a load
    // lets it go, so the bound tightens from 3 to 2.
    engine::Engine::Step();
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2u);
    for (int i = 0; i < 100; ++i) engine::Engine::Reset();
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2u);

    // While an object is still in an unloaded scene, the scene stays.
    engine::SceneManager::LoadScene("test_loop");
    // Found without a step in between: LoadScene has run the builder by the time it returns. The
    // second load then unloads the scene that root is in.
    engine::GameObject* root = engine::GameObject::Find("root");
    engine::SceneManager::LoadScene("test_loop");
    EXPECT_EQ(engine::SceneManager::SceneCount(), 3u);
    EXPECT_FALSE(root->GetScene()->IsLoaded());  // destroyed, its memory still there this frame
    engine::Engine::Step(2);
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2u);
}

TEST_F(SceneAssetsTest, AChildTakenOffItsParentStaysInItsParentsScene) {
    engine::SceneManager::RegisterScene("test_next", [] {});
    auto* holder = engine::GameObject::Create("holder");
    engine::DontDestroyOnLoad(holder);
    // Created as a root of the scene that is active now, which the load below unloads. Taking it
    // off holder later must not send it back there.
    auto* once = engine::GameObject::Create("once a root here");
    once->GetTransform()->SetParent(holder->GetTransform());
    EXPECT_EQ(once->GetScene(), engine::SceneManager::PersistentScene());

    engine::SceneManager::LoadScene("test_next");
    engine::Engine::Step(2);
    once->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(once->GetScene(), engine::SceneManager::PersistentScene());
    engine::Ref<engine::GameObject> onceRef(once);
    // A second load is the real proof: had the object landed in the active scene, this would
    // destroy it.
    engine::SceneManager::LoadScene("test_next");
    engine::Engine::Step();
    EXPECT_TRUE(onceRef);
}

TEST_F(SceneAssetsTest, UnknownSceneLogsAndFinishes) {
    engine::LogCapture log;
    auto op = engine::SceneManager::LoadSceneAsync("no_such_scene");
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(SceneAssetsTest, TemplatesAreBuiltOnceNeverRunAndCloneFresh) {
    int builds = 0;
    engine::Assets::RegisterTemplate("test/marker", [&builds](engine::GameObject& root) {
        ++builds;
        root.AddComponent<Marker>()->authored = 3;
        engine::GameObject::Create("child", root.GetTransform());
    });
    auto* tmpl = engine::Assets::Load<Marker>("test/marker");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->wakes, 0);  // a template never runs
    EXPECT_TRUE(tmpl->GetGameObject()->IsTemplate());
    // A second load, even under another type, hands back the same template, so the builder has run
    // once and not twice.
    EXPECT_EQ(engine::Assets::Load("test/marker"), tmpl->GetGameObject());
    EXPECT_EQ(builds, 1);

    auto* parent = engine::GameObject::Create("parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    // Instantiating through a component copies the whole object and returns the copy's matching
    // component. The copy's local position 0 under a parent at 10 gives 10 in the world; keeping
    // the world position would give 0.
    auto* copy = engine::Instantiate(tmpl, parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->authored, 3);
    EXPECT_EQ(copy->wakes, 1);
    EXPECT_FALSE(copy->GetGameObject()->IsTemplate());
    EXPECT_EQ(copy->GetTransform()->GetPosition(), glm::vec3(10, 0, 0));  // local placement kept
    EXPECT_NE(copy->GetTransform()->Find("child"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("child"), copy->GetTransform()->Find("child")->GetGameObject());
}

TEST_F(SceneAssetsTest, InstantiateAtAPoseAndMissingTemplates) {
    engine::Assets::RegisterTemplate("test/plain", [](engine::GameObject&) {});
    auto* tmpl = engine::Assets::Load("test/plain");
    auto* go = engine::Instantiate(dynamic_cast<engine::GameObject*>(tmpl), glm::vec3(1, 2, 3),
                                   glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetTransform()->GetPosition(), glm::vec3(1, 2, 3));

    engine::LogCapture log;
    EXPECT_EQ(engine::Assets::Load("test/none"), nullptr);
    EXPECT_EQ(engine::Instantiate(static_cast<engine::GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(SceneAssetsTest, AsyncLoadCallsBackOnALaterFrameAlsoWhenMissing) {
    engine::Assets::RegisterTemplate("test/async", [](engine::GameObject&) {});
    std::vector<std::string> got;
    engine::Assets::LoadAsync("test/async", [&](engine::Object* o) { got.push_back(o ? "found" : "none"); });
    engine::Assets::LoadAsync("test/missing", [&](engine::Object* o) { got.push_back(o ? "found" : "none"); });
    EXPECT_TRUE(got.empty());
    engine::Engine::Step(1);
    // Both callbacks ran in one step, in the order of the requests; the missing one got null
    // instead of being dropped.
    EXPECT_EQ(got, (std::vector<std::string>{"found", "none"}));
}

class Tuning : public engine::ScriptableObject {
public:
    int speed = 5;
    // A key that is absent leaves speed as it was, since value() falls back on its second
    // argument.
    void FromJson(const nlohmann::json& j) override { speed = j.value("speed", speed); }
};

// Having no file is normal, so it gives null without a log line, unlike the damaged files in the
// next test.
TEST_F(SceneAssetsTest, SettingsByTypeNameAbsentOrMalformedGiveNone) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Assets::LoadSettings<Tuning>("NoSuchSettingsType"), nullptr);
    EXPECT_EQ(log.Count(), 0);
}

TEST_F(SceneAssetsTest, SettingsFilesThatAreDamagedDeepHugeOrNoFileGiveNoneWithOneWarning) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so pattern must be writable and root is
    // taken from it afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const std::string oldRoot = engine::Assets::Root();
    engine::Assets::SetRoot(root.string());
    fs::create_directory(root / "settings");
    const auto file = [&](const std::string& type) { return root / "settings" / (type + ".json"); };
    std::ofstream(file("Good")) << R"({"speed": 9})";
    std::ofstream(file("Broken")) << R"({"speed": )";
    // The brackets balance and speed is readable, so depth alone is what rules this file out.
    std::ofstream(file("Deep")) << R"({"speed": 9, "more": )" << std::string(100000, '[') << std::string(100000, ']')
                                << "}";
    std::ofstream(file("Huge")) << "{";
    // One byte over the limit, the smallest size that must be refused; the file is stretched and
    // not written out.
    fs::resize_file(file("Huge"), engine::kMaxReadFileBytes + 1);
    // Opening a pipe for reading waits for a writer, and none comes here, so a loader that did not
    // check the file type first would hang.
    ASSERT_EQ(::mkfifo(file("Pipe").c_str(), 0600), 0);
    fs::create_directory(file("Folder"));

    const struct {
        const char* type;
        const char* reason;
    } cases[] = {
        {"Broken", "not valid JSON"},
        {"Deep", "nested deeper than the limit of 64 levels"},
        {"Huge", "larger than the limit of 16777216 bytes"},
        {"Pipe", "not a regular file"},
        {"Folder", "not a regular file"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(engine::Assets::LoadSettings<Tuning>(c.type), nullptr) << c.type;
        EXPECT_EQ(log.Count(), 1) << c.type;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.type;
        EXPECT_TRUE(log.HasSubstring(c.type)) << c.type;
        EXPECT_TRUE(log.HasSubstring(c.reason)) << c.type;
    }
    Tuning* good = engine::Assets::LoadSettings<Tuning>("Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->speed, 9);

    engine::Assets::SetRoot(oldRoot);
    fs::remove_all(root);
}

}  // namespace
