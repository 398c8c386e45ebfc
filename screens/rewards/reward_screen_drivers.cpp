/*
 * Connects three screen types to the shared reward autoplay. The Register functions put a driver
 * factory for each type into ScreenDrivers, and each driver's Play hands the shown component to
 * PlayReward, which builds a policy from the context and runs it.
 */
#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/screen_drivers.h"
#include "screens/rewards/get_ingredient_screen_driver.h"
#include "screens/rewards/reward_customer_screen_driver.h"
#include "screens/rewards/reward_ingredients_screen_driver.h"
#include "screens/rewards/reward_screen_autoplay.h"

namespace kitchen {

namespace {

engine::Routine PlayReward(engine::Component& shown, AutoplayContext& context) {
    // The cast gives null for a component that is not a screen, and the routine then ends without
    // a tap.
    engine::Ref<CustomUI::Screen> screen(dynamic_cast<CustomUI::Screen*>(&shown));
    if (!screen) co_return;
    // The policy lives in this routine's frame until the awaited play ends. Its lambdas refer to
    // the context, which must therefore live as long.
    RewardScreenAutoplay policy{context.Finger(), [&context](int count) { return context.Choose(count); },
                                [&context](const std::string& line) { context.Write(line); }};
    co_await RewardScreenAutoplay::Play(screen, policy);
}

// Stores a factory rather than a driver. Nothing checks that Driver fits the type, so the pairs
// below must be kept right by hand.
template <class Driver>
void Register(CustomUI::ScreenType type) {
    ScreenDrivers::RegisterScreen(type, [] { return std::make_unique<Driver>(); });
}

}  // namespace

engine::Routine RewardCustomerScreenDriver::Play(engine::Component& shown, AutoplayContext& context) {
    return PlayReward(shown, context);
}

engine::Routine RewardIngredientsScreenDriver::Play(engine::Component& shown, AutoplayContext& context) {
    return PlayReward(shown, context);
}

engine::Routine GetIngredientScreenDriver::Play(engine::Component& shown, AutoplayContext& context) {
    return PlayReward(shown, context);
}

void RegisterRewardCustomerScreenDriver() { Register<RewardCustomerScreenDriver>(CustomUI::ScreenType::RewardCustomer); }

void RegisterRewardIngredientsScreenDriver() {
    Register<RewardIngredientsScreenDriver>(CustomUI::ScreenType::RewardIngredientsScreen);
}

void RegisterGetIngredientScreenDriver() { Register<GetIngredientScreenDriver>(CustomUI::ScreenType::GetIngredientScreen); }

}  // namespace kitchen
