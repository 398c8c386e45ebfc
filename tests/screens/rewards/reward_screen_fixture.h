/*
 * Common ground for the reward screen tests: boots the game to its first order, then offers
 * helpers to show a screen, advance frames, tap and read the analytics log. The engine moves only
 * when a helper steps it, so delays are exact frame counts. Show returns once a new screen of the
 * wanted type is current, and tests then act through Tap and look at the result.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/level/autoplay/autoplay_finger.h"
#include "core/sdk/plovix_manager.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sdk/plovix.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen::testing {

// The booted game at its first order, with the SDK wrapper logging every
// call; a test then shows a reward screen in place of the order and plays it
// with taps.
class RewardScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BootGame();
        for (int i = 0; i < 600 && !Showing(CustomUI::ScreenType::CustomerScreen); ++i) engine::Engine::Step();
        ASSERT_TRUE(Showing(CustomUI::ScreenType::CustomerScreen));
        // Calls reads the analytics from log lines, so this must be on before a test starts.
        // Without it, checks that expect no calls would pass for the wrong reason.
        PlovixManager::Instance()->showLogs = true;
        SetAd(true);
    }

    // Null while there is no GUI or no current screen, which lets the waiting loops poll it from
    // the first frame.
    static CustomUI::Screen* Shown() {
        GUIManager* gui = GUIManager::InstanceIfExist();
        return gui && gui->ScreenManager() ? gui->ScreenManager()->ActualScreen() : nullptr;
    }
    static bool Showing(CustomUI::ScreenType type) { return Shown() && Shown()->CurrentScreenType() == type; }

    // Waits up to 120 frames for the screen. On failure it records a non-fatal error and returns
    // null, so the caller has to check the result.
    template <class T>
    T* Show(CustomUI::ScreenType type) {
        const engine::Ref<CustomUI::Screen> before(Shown());
        GUIManager::ShowScreen(type, nullptr, nullptr);
        // Both type and instance must differ from what was there: showing a type that is already
        // up counts only once a new screen has replaced the old one.
        auto fresh = [&before] { return dynamic_cast<T*>(Shown()) && Shown() != before.Get(); };
        for (int i = 0; i < 120 && !fresh(); ++i) Step();
        T* shown = fresh() ? dynamic_cast<T*>(Shown()) : nullptr;
        EXPECT_NE(shown, nullptr) << "showing " << EnumToString(Shown() ? Shown()->CurrentScreenType() : type);
        return shown;
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step();
    }
    // Converts at 60 frames a second and rounds to the nearest frame: 0.6 seconds gives 36 frames
    // and 0.25 gives 15.
    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Ads close after a few frames, watched or declined.
    static void SetAd(bool watched) {
        engine::sdk::SdkSettings settings = engine::sdk::Plovix::settings();
        settings.adShowFrames = 3;
        settings.rewardedSuccess = watched;
        engine::sdk::Plovix::setSettings(settings);
    }

    // A finger's tap at the element's centre, as the player gives it.
    static void Tap(const engine::Component* element) {
        // A failed assertion here leaves only Tap; the calling test carries on.
        ASSERT_NE(element, nullptr);
        const auto* rect = engine::GetRectTransform(element->GetGameObject());
        ASSERT_NE(rect, nullptr);
        const engine::Vector2 at = AutoplayFinger::ScreenPointOfUI(*rect);
        engine::Input::TouchDown(0, at);
        // The frame between touch and release lets the game see the press before it ends. With the
        // two frames after it, a tap takes three frames, which tests with tight timing have to
        // count.
        Step();
        engine::Input::TouchUp(0);
        Step(2);
    }
    // A missing wrapper or button counts as not clickable, so expecting false also passes when the
    // button doesn't exist.
    static bool Clickable(const UIAnimatedButtonWrapper* wrapper) {
        return wrapper && wrapper->Button() && wrapper->Button()->IsInteractable();
    }

    // The analytics calls logged so far that contain text.
    std::vector<std::string> Calls(const std::string& text) const {
        // Lines are copied in the order they were logged, so a result stays usable after
        // log.Clear() and its indexes give the order of the calls.
        std::vector<std::string> found;
        for (const auto& line : log.Lines())
            if (line.text.find("-----[Plovix]: ") == 0 && line.text.find(text) != std::string::npos)
                found.push_back(line.text);
        return found;
    }

    static StatisticsManager& Stats() { return *StatisticsManager::Instance(); }

    // Collects log output for Calls. Tests clear it just before the action they want to count.
    engine::LogCapture log;
};

}  // namespace kitchen::testing
