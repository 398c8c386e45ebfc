/*
 * Drives an ApplicationManager through start, pause, resume, low memory and quit, and checks the
 * order of its events together with the moment at which the preferences are flushed. The fixture's
 * listeners all append to one list of "name@flushes" entries, so one comparison covers both. The
 * last test builds a manager of its own to see what waking does to the screen orientation and to
 * the authored managers.
 */
#include "core/application/application_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "foundation/persistence/custom_prefs.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;

// Records the lifecycle events and how many flushes the store had seen at each.
class ApplicationManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = GameObject::Create("Application")->AddComponent<ApplicationManager>();
        // The listeners are in place before the first Engine::Step, the step in which loaded and
        // start are raised.
        Record(ApplicationManager::OnGamePause, [](bool paused) { return paused ? "pause" : "resume"; });
        ApplicationManager::OnGameUnload.Add([this] { Log("unload"); }, manager);
        ApplicationManager::OnGameMemoryWarning.Add([this] { Log("memory"); }, manager);
        ApplicationManager::OnGameLoaded.Add([this] { Log("loaded"); }, manager);
        ApplicationManager::OnGameStart.Add([this] { Log("start"); }, manager);
    }
    template <class F>
    void Record(engine::Action<bool>& action, F name) {
        action.Add([this, name](bool v) { Log(name(v)); }, manager);
    }
    // The count is read while the event is being raised, so "pause@1" means that the flush was
    // already done when the listeners ran.
    void Log(const std::string& what) { events.push_back(what + "@" + std::to_string(prefs->FlushCount())); }

    ApplicationManager* manager = nullptr;
    std::vector<std::string> events;
};

TEST_F(ApplicationManagerTest, StartAnnouncesLoadedThenStart) {
    Engine::Step();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded@0", "start@0"}));
}

TEST_F(ApplicationManagerTest, ProgressReachesTheStoreAroundTheLifecycleEvents) {
    Engine::Step();
    // Drops the loaded and start entries, so that the list below holds just the four events raised
    // by hand.
    events.clear();
    CustomPrefs::SetInt("coins_count", 40);
    manager->OnApplicationPause(true);
    manager->OnApplicationPause(false);
    manager->MemoryWarningCallback();
    manager->OnApplicationQuit();
    // The flush comes before the pause, after the warning and after the unload;
    // resuming does not flush.
    EXPECT_EQ(events, (std::vector<std::string>{"pause@1", "resume@1", "memory@1", "unload@2"}));
    // The count goes 0 to 1 before pause is logged, 1 to 2 after memory and 2 to 3 after unload,
    // whose listener still saw 2.
    EXPECT_EQ(prefs->FlushCount(), 3);
    EXPECT_TRUE(prefs->Contents().count("coins_count"));
}

TEST_F(ApplicationManagerTest, WakeAllowsPortraitOnlyAndCreatesTheManagers) {
    // Starts over without the manager from SetUp, since Instance() is expected at the end to be
    // the one built here.
    Engine::Reset();
    GameObject* authored = GameObject::Create("SoundManager");
    authored->SetActive(false);
    GameObject* host = GameObject::Create("Application");
    // The host stays inactive while the component is added, which leaves time to fill the managers
    // list before activation wakes it.
    host->SetActive(false);
    auto* created = host->AddComponent<ApplicationManager>();
    created->managers.emplace_back(authored);
    host->SetActive(true);

    using engine::Screen;
    using engine::ScreenOrientation;
    EXPECT_TRUE(Screen::IsAutorotateAllowed(ScreenOrientation::Portrait));
    EXPECT_TRUE(Screen::IsAutorotateAllowed(ScreenOrientation::PortraitUpsideDown));
    EXPECT_FALSE(Screen::IsAutorotateAllowed(ScreenOrientation::LandscapeLeft));
    EXPECT_FALSE(Screen::IsAutorotateAllowed(ScreenOrientation::LandscapeRight));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::AutoRotation);
    ASSERT_EQ(created->LoadedManagers().size(), 1u);
    GameObject* manager = created->LoadedManagers()[0].Get();
    ASSERT_NE(manager, nullptr);
    // The loaded manager is recognised by the authored name and must hang below the host. The
    // authored list is used up by then, which the check for an empty list confirms.
    EXPECT_EQ(manager->GetName(), "SoundManager");
    EXPECT_EQ(manager->GetTransform()->GetParent(), host->GetTransform());
    EXPECT_TRUE(created->managers.empty());
    EXPECT_EQ(ApplicationManager::Instance(), created);
}

}  // namespace
}  // namespace kitchen
