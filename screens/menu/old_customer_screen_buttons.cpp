/*
 * Runs the older layout's hub, shop and wardrobe buttons: whether they show, when their badges
 * light and what a click opens. The hub panel works out its badge itself, from the restaurant's
 * upgrades and a subscription to one currency. The other two share BadgedButtonPanel, which drives
 * the sequence and asks the subclass for its threshold, badge event, button and click action.
 * Availability is computed in Awake and again whenever CheckAvailability is called.
 */
#include "screens/menu/old_customer_screen_buttons.h"

#include "core/game/game_manager.h"
#include "core/recipes/recipe_manager.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/badges/badge_controller.h"
#include "economy/statistics/statistics_manager.h"
#include "screens/menu/shop_opening.h"

namespace kitchen {

namespace {

// The stored level number counts from zero, so a value of 0 is order 1.
int OrderNumber() { return StatisticsManager::Instance()->CurrentLevelNumber().Value() + 1; }

// Lighting a badge is animated, while putting it out jumps straight to the begin state.
void PlayBadge(MTweens::MTweenAnimation* badge, bool lit) {
    if (!badge) return;
    if (lit)
        badge->PlayForward();
    else
        badge->SetBeginState();
}

// Shown or hidden, animated and not from the start.
void ShowPanel(BasePanel& panel, bool shown) {
    if (shown)
        panel.Show(false, false, nullptr);
    else
        panel.Hide(false, false, nullptr);
}

}  // namespace

void HubButtonPanel::Awake() {
    CheckAvailability();
    if (engine::Button* b = hubButton.Get()) b->onClick.AddListener([this] { OnClick(); }, this);
    StatisticsManager* stats = StatisticsManager::Instance();
    const CurrencyType currency = GameSettings::Instance()->hubScreenCurrencyType;
    // The balance may change after the panel is gone, so the subscription checks a reference
    // instead of using this.
    engine::Ref<HubButtonPanel> self(this);
    auto check = [self](const int&) {
        if (self) self->CheckAvailableUpgrades();
    };
    // For a currency other than coins or gems the slot stays empty, and the badge is then
    // refreshed just by Start and by direct calls to CheckAvailableUpgrades.
    if (currency == CurrencyType::Coins) _balance.Set(stats->CoinsCount().Subscribe(check));
    if (currency == CurrencyType::Gems) _balance.Set(stats->GemsCount().Subscribe(check));
}

void HubButtonPanel::Start() { CheckAvailableUpgrades(); }

void HubButtonPanel::OnDestroy() {
    _balance.Dispose();
    if (engine::Button* b = hubButton.Get()) b->onClick.RemoveAllListeners();
}

void HubButtonPanel::CheckAvailability() {
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    RecipeManager::Instance()->GetCurrentRecipe(set, day);
    // The day index counts from zero: with requiredDayNumber 2, index 0 gives 1 and hides the
    // button, and index 1 gives 2 and shows it, provided the setting allows it.
    _available = day + 1 >= requiredDayNumber && GameSettings::Instance()->showHubButton;
    ShowPanel(*this, _available);
}

void HubButtonPanel::CheckAvailableUpgrades() {
    IRestaurant* restaurant = GameManager::RestaurantIfAny();
    // Without a restaurant the badge counts as unlit.
    PlayBadge(badgeShowAnimation.Get(), restaurant && restaurant->IsAnyHubUpgradeAvailable());
}

void HubButtonPanel::OnClick() {
    GameFeedbacks::Instance()->PlayButtonFeedback(hubButtonType);
    if (IRestaurant* restaurant = GameManager::RestaurantIfAny()) restaurant->ShowHub(nullptr);
    PlovixManager::Instance()->TrackClick("hub", "main_menu");
}

void BadgedButtonPanel::Awake() {
    CheckAvailability();
    if (engine::Button* b = ClickedButton()) b->onClick.AddListener([this] { OnClick(); }, this);
    // The id is kept because OnDestroy removes this listener alone from an event owned by the
    // controller. BadgeSource must return the same event in both places, or the listener would
    // stay behind with a dangling this.
    if (BadgeController* badges = BadgeController::Instance())
        _badge = BadgeSource(*badges).AddListener([this](bool value) { ProcessBadgeAvailability(value); }, this);
}

void BadgedButtonPanel::OnDestroy() {
    if (engine::Button* b = ClickedButton()) b->onClick.RemoveAllListeners();
    if (BadgeController* badges = BadgeController::InstanceIfExist()) BadgeSource(*badges).RemoveListener(_badge);
}

void BadgedButtonPanel::CheckAvailability() {
    _available = OrderNumber() >= MinOrderNumber();
    ShowPanel(*this, _available);
}

void BadgedButtonPanel::ProcessBadgeAvailability(bool value) { PlayBadge(badgeShowAnimation.Get(), value); }

int ShopButtonPanel::MinOrderNumber() const { return GameSettings::Instance()->minLevelNumberForShopButton; }

engine::Event<bool>& ShopButtonPanel::BadgeSource(BadgeController& badges) const {
    return badges.OnShopAvailabilityChanged;
}

void ShopButtonPanel::OnClick() {
    GameFeedbacks::Instance()->PlayButtonFeedback(shopButtonType);
    // Locked before the popup opens and released by its callback, which does nothing if the panel
    // or its button no longer exists.
    if (engine::Button* b = shopButton.Get()) b->interactable = false;
    engine::Ref<ShopButtonPanel> self(this);
    OpenShopPopup(std::nullopt, [self] {
        if (engine::Button* b = self ? self->shopButton.Get() : nullptr) b->interactable = true;
    });
}

int WardrobeButton::MinOrderNumber() const { return GameSettings::Instance()->minLevelNumberForWardrobeButton; }

engine::Event<bool>& WardrobeButton::BadgeSource(BadgeController& badges) const {
    return badges.OnWardrobeAvailabilityChanged;
}

void WardrobeButton::OnClick() {
    if (IRestaurant* restaurant = GameManager::RestaurantIfAny()) restaurant->ShowWardrobe();
    GameFeedbacks::Instance()->PlayButtonFeedback(buttonType);
    PlovixManager::Instance()->TrackClick("wardrobe", "main_menu");
}

}  // namespace kitchen
