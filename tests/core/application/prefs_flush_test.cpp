/*
 * Checks which application events write the preferences to the store once FlushPrefsOnLifecycle
 * has been called: pause, quit and low memory do, resume does not. Outside those events a value
 * that has been set stays out of the store's contents.
 */
#include "core/application/prefs_flush.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/prefs/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Application;
using engine::PlayerPrefs;

class PrefsFlushTest : public testing::EngineTest {};

TEST_F(PrefsFlushTest, LifecycleEventsThatMayEndTheRunFlushTheStore) {
    struct Case {
        std::string name;
        std::function<void()> raise;
        bool flushes;
    };
    const std::vector<Case> cases = {
        {"pause", [] { Application::Pause(true); }, true},
        {"resume", [] { Application::Pause(false); }, false},
        {"quit", [] { Application::Quit(); }, true},
        {"memory warning", [] { Application::RaiseLowMemory(); }, true},
    };
    // A second install must not flush twice.
    FlushPrefsOnLifecycle();
    FlushPrefsOnLifecycle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetInt("coins_count", 40);
        // The count runs on from case to case, so only the difference is compared. Expecting
        // exactly 1 also shows that the second install added no flush of its own.
        const int before = prefs->FlushCount();
        c.raise();
        EXPECT_EQ(prefs->FlushCount() - before, c.flushes ? 1 : 0);
        if (c.flushes) {
            EXPECT_TRUE(prefs->Contents().count("coins_count"));
        }
        // Each case starts without the previous one's preferences, and it reads its own starting
        // count afterwards.
        PlayerPrefs::DeleteAll();
    }
}

TEST_F(PrefsFlushTest, WritesWaitForTheNextFlush) {
    FlushPrefsOnLifecycle();
    const int before = prefs->FlushCount();
    PlayerPrefs::SetInt("gems_count", 3);
    // Setting a value changes neither the flush count nor the contents; the pause below brings it
    // in.
    EXPECT_EQ(prefs->FlushCount(), before);
    EXPECT_FALSE(prefs->Contents().count("gems_count"));
    Application::Pause(true);
    EXPECT_TRUE(prefs->Contents().count("gems_count"));
}

}  // namespace
}  // namespace kitchen
