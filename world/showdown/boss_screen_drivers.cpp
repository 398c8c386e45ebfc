/*
 * Lets the autoplayer get through the three boss screens. Each driver casts the shown component to
 * its screen, waits until the screen can be used, and then has the finger tap one button until a
 * done condition holds. A screen can close during any wait, so the drivers hold it by Ref and test
 * it again after waiting. The done conditions read the screen's own flags rather than counting
 * taps, so a tap that had no effect doesn't end the step.
 */
#include "world/showdown/boss_screen_drivers.h"

#include <functional>
#include <memory>
#include <string>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/screen_driver.h"
#include "core/level/autoplay/screen_drivers.h"
#include "engine/core/find_objects.h"
#include "world/customers/order_reading.h"
#include "world/showdown/boss_customer_result_screen.h"
#include "world/showdown/boss_customer_screen.h"
#include "world/showdown/boss_hub_scene.h"
#include "world/showdown/boss_recipe_button.h"
#include "world/showdown/showdown_start_screen.h"

namespace kitchen {

namespace {

using CustomUI::ScreenType;

class ShowdownStartScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override {
        engine::Ref<ShowdownStartScreen> screen(dynamic_cast<ShowdownStartScreen*>(&shown));
        co_await ReadOrder(true);
        // The screen may have closed while the order was being read, and startButton below is read
        // through it.
        if (!screen) co_return;
        const std::function<bool()> done = [screen] { return !screen || screen->HasStarted(); };
        co_await context.Finger().TapShownUntil(screen->startButton, done);
    }
};

// The recipe buttons, once the row has played in and every one takes clicks.
bool RecipesReady(const BossCustomerScreen& screen) {
    // A missing row animation doesn't hold things up, but one that hasn't reached its end state
    // does. An empty button list counts as not ready, so the driver always has at least one button
    // to choose from.
    const MTweens::MTweenAnimation* row = screen.recipeButtonShowAnimation.Get();
    if (screen.HasSelected() || screen.RecipeButtons().empty() ||
        (row && row->CurrentState() != MTweens::MTweenState::EndState))
        return false;
    for (const auto& button : screen.RecipeButtons())
        if (!AutoplayFinger::Ready(button.Get())) return false;
    return true;
}

// One of the boss's dishes, drawn by the run's generator, noted in the level's line.
class BossCustomerScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override {
        engine::Ref<BossCustomerScreen> screen(dynamic_cast<BossCustomerScreen*>(&shown));
        // The lambda captures by reference, which works because screen lives in the coroutine
        // frame for as long as the wait does. A closed screen or a choice already made also ends
        // the wait, or the driver would hang here.
        const engine::WaitUntil ready{[&] { return !screen || screen->HasSelected() || RecipesReady(*screen); }};
        co_await ready;
        if (!screen || screen->HasSelected()) co_return;
        const auto& buttons = screen->RecipeButtons();
        // Choose gets the number of buttons and its answer is used directly as an index: with 3
        // buttons it has to be 0, 1 or 2.
        const engine::Ref<BossRecipeButton> pick = buttons[static_cast<size_t>(context.Choose(static_cast<int>(buttons.size())))];
        if (pick && pick->Recipe()) context.Note("boss dish " + pick->Recipe()->RecipeName());
        // The finger is given the button as its base type, the same animated wrapper that the
        // result screen's buttons are passed as.
        const engine::Ref<UIAnimatedButtonWrapper> recipe(pick.Get());
        const std::function<bool()> done = [screen] { return !screen || screen->HasSelected(); };
        co_await context.Finger().TapShownUntil(recipe, done);
    }
};

class BossCustomerResultScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override {
        engine::Ref<BossCustomerResultScreen> screen(dynamic_cast<BossCustomerResultScreen*>(&shown));
        // The way on depends on the outcome, so IsWin is read only after the result is shown.
        const engine::WaitUntil decided{[&] { return !screen || screen->IsResultShown(); }};
        co_await decided;
        if (!screen || screen->HasLeft()) co_return;
        // The key contains the screen's instance id, so playing the same screen again doesn't note
        // its result twice, while another instance gets a note of its own.
        if (context.Once("showdown " + std::to_string(screen->GetInstanceID()))) {
            BossHubScene* boss = engine::FindObjectOfType<BossHubScene>();
            if (boss && boss->CurrentResult()) {
                std::string text = boss->CurrentResult()->ToString();
                // Line breaks become semicolons so that the note stays on one line: a result of
                // two lines "a" and "b" is noted as "a;b".
                for (char& c : text)
                    if (c == '\n') c = ';';
                context.Note("showdown " + text);
            }
        }
        const engine::Ref<UIAnimatedButtonWrapper> wayOn = screen->IsWin() ? screen->continueButton : screen->restartButton;
        const std::function<bool()> done = [screen] { return !screen || screen->HasLeft(); };
        co_await context.Finger().TapShownUntil(wayOn, done);
    }
};

}  // namespace

void RegisterBossScreenDrivers() {
    // The factories are called when a driver is wanted, so registering creates none.
    ScreenDrivers::RegisterScreen(ScreenType::ShowdownStart, [] { return std::make_unique<ShowdownStartScreenDriver>(); });
    ScreenDrivers::RegisterScreen(ScreenType::BossCustomer, [] { return std::make_unique<BossCustomerScreenDriver>(); });
    ScreenDrivers::RegisterScreen(ScreenType::BossCustomerResult,
                                  [] { return std::make_unique<BossCustomerResultScreenDriver>(); });
}

}  // namespace kitchen
