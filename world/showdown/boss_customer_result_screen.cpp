/*
 * Shows the ratings and the outcome of a showdown, then takes the player on. The caller fills the
 * rating panels as results come in and ends with ShowResult, which brings up the one button that
 * fits the outcome. Restart leads back to the boss level behind the boss transition, and continue
 * leads to the new location screen. Both share _left, so only the first of them to run takes
 * effect.
 */
#include "world/showdown/boss_customer_result_screen.h"

#include "core/camera/camera_controller.h"
#include "core/game/i_restaurant.h"
#include "engine/core/find_objects.h"
#include "foundation/ui/gui_manager.h"
#include "world/customers/customer_controller.h"
#include "world/showdown/boss_customer.h"
#include "world/showdown/boss_screens_common.h"

namespace kitchen {

namespace {

void Play(const engine::Ref<MTweens::MTweenAnimation>& animation) {
    if (MTweens::MTweenAnimation* a = animation.Get()) a->PlayForwardFromStart();
}

void RemoveListeners(const engine::Ref<UIAnimatedButtonWrapper>& button) {
    // The click event is touched only when the wrapper has a button, the same condition under
    // which Awake added the listener.
    if (UIAnimatedButtonWrapper* b = button.Get(); b && b->Button()) b->OnClick().RemoveAllListeners();
}

}  // namespace

void BossCustomerResultScreen::Awake() {
    if (UIAnimatedButtonWrapper* b = restartButton.Get(); b && b->Button())
        b->OnClick().AddListener([this] { OnRestartClick(); }, this);
    if (UIAnimatedButtonWrapper* b = continueButton.Get(); b && b->Button())
        b->OnClick().AddListener([this] { OnContinueClick(); }, this);
}

void BossCustomerResultScreen::OnDestroy() {
    RemoveListeners(restartButton);
    RemoveListeners(continueButton);
}

void BossCustomerResultScreen::ShowStart() {
    CustomUI::Screen::ShowStart();
    Play(votingShowAnimation);
}

void BossCustomerResultScreen::ShowBossRatingPanel(const std::string& name, engine::Sprite* icon, int rating) {
    ShowdownResultPanel* panel = bossResultPanel.Get();
    if (!panel) return;
    panel->SetCookName(name);
    panel->SetCookIcon(icon);
    panel->Initialize(rating);
    panel->Show();
}

// Sets no name or icon, unlike the boss's panel, whose cook changes from boss to boss.
void BossCustomerResultScreen::ShowPlayerRatingPanel(int rating) {
    ShowdownResultPanel* panel = playerResultPanel.Get();
    if (!panel) return;
    panel->Initialize(rating);
    panel->Show();
}

void BossCustomerResultScreen::ShowResult(bool isWin) {
    _resultShown = true;
    _win = isWin;
    Play(votingHideAnimation);
    Play(isWin ? winShowAnimation : loseShowAnimation);
    // After a win continue shows and the boss's panel plays its lose animation; after a loss
    // restart shows and the player's panel does.
    if (UIAnimatedButtonWrapper* button = (isWin ? continueButton : restartButton).Get()) button->Show(false);
    if (ShowdownResultPanel* loser = (isWin ? bossResultPanel : playerResultPanel).Get()) loser->PlayLoseAnimation();
}

void BossCustomerResultScreen::OnRestartClick() {
    RemoveListeners(restartButton);
    if (_left) return;
    _left = true;
    // The loss is recorded now, while the boss is still the current one, because the transition
    // below removes its customer. The count lives in the boss's settings and so does not depend on
    // this screen: a count of 2 becomes 3.
    if (BossCustomer* boss = showdown::CurrentBoss())
        if (ShowdownSettings* settings = boss->GetShowdownSettings())
            settings->SetCurrentLoseCount(settings->CurrentLoseCount() + 1);
    // Once the restaurant has brought the next customer this screen is gone:
    // the steps behind the cover look everything up again.
    showdown::BossTransition(true, [] {
        CustomerController* customers = showdown::Customers();
        // The camera returns to the counter while covered, so the jump away from the hub stays
        // unseen.
        if (auto* camera = showdown::Camera(); camera && customers)
            camera->TranslateTo(customers->DefaultCameraTransform(), nullptr, true);
        if (customers) customers->HideCustomer(true, nullptr);
        if (IRestaurant* restaurant = showdown::Restaurant()) {
            // The old hub is removed before the next customer is called for.
            restaurant->DestroyHub();
            restaurant->ShowNewCustomer();
        }
        // Runs even when a lookup above found nothing, as otherwise the cover would stay up.
        showdown::BossTransition(false, nullptr);
    });
}

void BossCustomerResultScreen::OnContinueClick() {
    RemoveListeners(continueButton);
    if (_left) return;
    _left = true;
    // The level and the customer are left as they are; the new location screen clears them when it
    // opens the next level.
    GUIManager::ShowScreen(CustomUI::ScreenType::NewLocation, nullptr, nullptr);
}

}  // namespace kitchen
