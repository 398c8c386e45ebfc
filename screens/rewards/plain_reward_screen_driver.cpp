/*
 * Lets autoplay leave the plain reward screen by tapping continue until the screen reports that it
 * has been left.
 */
#include "screens/rewards/plain_reward_screen_driver.h"

#include <functional>
#include <memory>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/screen_drivers.h"
#include "screens/rewards/plain_reward_screen.h"

namespace kitchen {

engine::Routine PlainRewardScreenDriver::Play(engine::Component& shown, AutoplayContext& context) {
    engine::Ref<PlainRewardScreen> screen(dynamic_cast<PlainRewardScreen*>(&shown));
    // A screen of another class fails the cast, and the routine ends without a tap.
    if (!screen) co_return;
    // A destroyed screen counts as done too; otherwise the tapping would wait on a screen that can
    // no longer answer.
    const std::function<bool()> done = [screen] { return !screen || screen->HasLeft(); };
    co_await context.Finger().TapUntil(screen->continueButton, done);
}

void RegisterPlainRewardScreenDriver() {
    for (const auto type : {CustomUI::ScreenType::RewardCustomer, CustomUI::ScreenType::RewardIngredientsScreen,
                            CustomUI::ScreenType::GetIngredientScreen})
        ScreenDrivers::RegisterScreen(type, [] { return std::make_unique<PlainRewardScreenDriver>(); });
}

}  // namespace kitchen
