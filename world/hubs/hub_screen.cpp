/*
 * Binds a row of hubs to one scroll value: paging moves the camera sideways, and the hub on show,
 * the location strip, the locked panel and the upgrade buttons follow it. Awake wires the close
 * buttons, the gems button and the balance of the screen's currency, while Initialize supplies the
 * hubs and makes the buttons, and camera moves are ignored until it has run. _hubButtons runs
 * parallel to _hubScenes, so one index serves both. A balance change schedules a pass on the next
 * frame that chooses at most one rewarded offer for each hub.
 */
#include "world/hubs/hub_screen.h"

#include <climits>

#include "core/camera/camera_controller.h"
#include "core/game/game_manager.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/find_objects.h"
#include "engine/reactive/rx.h"
#include "engine/render/camera.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "world/hubs/hub_days.h"
#include "world/hubs/hub_screen_slots.h"

namespace kitchen {

void HubScreen::Awake() {
    Popup::Awake();
    _cachedCameraController = engine::FindObjectOfType<CameraController>();
    if (engine::RectTransform* parent = buttonsParent.Get()) {
        const engine::Vector3 forward = parent->Forward();
        const float length = glm::length(forward);
        // A forward vector of almost no length gives a zero normal instead of a division by zero.
        // The distance below is the negated dot product, so that points on the plane satisfy
        // dot(normal, point) + distance = 0.
        _buttonsPlane.normal = length > 1e-5f ? forward / length : engine::Vector3(0.0f);
        _buttonsPlane.distance = -glm::dot(_buttonsPlane.normal, parent->GetPosition());
    }
    for (const auto& close : closeButtons) {
        if (!close) continue;
        close->Show(true);
        if (close->Button()) close->OnClick().AddListener([this] { OnClose(); }, this);
        if (engine::Text* label = close->Label()) label->SetText(HubCloseLabel());
    }
    if (UIAnimatedButtonWrapper* gems = getGemsADButton.Get(); gems && gems->Button())
        gems->OnClick().AddListener([this] { OnGetGems(); }, this);

    // Kept in a field so that OnDestroy hides the gems counter under the same condition that
    // showed it here, whatever the settings say by then.
    _currency = GameSettings::Instance()->hubScreenCurrencyType;
    engine::Ref<HubScreen> self(this);
    // Holds a Ref and tests it, since a balance can change when this screen is already gone. The
    // value itself is ignored: the pass reads the state of the buttons again.
    auto delivered = [self](const int&) {
        if (self) self->ScheduleReEvaluation();
    };
    if (_currency == CurrencyType::Coins) _subscriptions.Add(StatisticsManager::Instance()->CoinsCount().Subscribe(delivered));
    if (_currency == CurrencyType::Gems) {
        _subscriptions.Add(StatisticsManager::Instance()->GemsCount().Subscribe(delivered));
        if (UIValueCounter* counter = GUIManager::GemsCounter()) counter->Show(false, true);
    }
    // Everything is switched off before anything is switched on, so an object listed under two
    // currencies still ends up active when one of them matches. Only the first entry for the
    // currency is applied.
    for (const HubInfo& info : hubInfos)
        for (const auto& object : info.activeObjects)
            if (object) object->SetActive(false);
    for (const HubInfo& info : hubInfos)
        if (info.currencyType == _currency) {
            for (const auto& object : info.activeObjects)
                if (object) object->SetActive(true);
            break;
        }
    if (HubScreenLocationsPanel* panel = locationsPanel.Get())
        panel->OnHubSelect().AddListener(
            [self](kitchen::HubType type) {
                if (!self || !self->scroll) return;
                // The position in _hubScenes doubles as the scroll's page number, because
                // Initialize gives the scroll the same count. A type that matches no hub leaves
                // the page as it is.
                for (size_t i = 0; i < self->_hubScenes.size(); ++i)
                    if (self->_hubScenes[i] && self->_hubScenes[i]->HubType() == type) {
                        self->scroll->GoToScreen(static_cast<int>(i), false);
                        return;
                    }
            },
            this);
    if (HubLockedPanel* locked = lockedPanel.Get())
        if (MTweens::MTweenAnimation* show = locked->showAnimation.Get()) show->SetBeginState();
}

void HubScreen::OnDestroy() {
    _subscriptions.Dispose();
    _reEvaluation.Dispose();
    if (UIAnimatedButtonWrapper* gems = getGemsADButton.Get(); gems && gems->Button()) gems->OnClick().RemoveAllListeners();
    for (const auto& close : closeButtons)
        if (close && close->Button()) close->OnClick().RemoveAllListeners();
    if (_currency == CurrencyType::Gems)
        if (UIValueCounter* counter = GUIManager::GemsCounter()) counter->Hide(false);
    if (HubScreenScroll* s = scroll.Get()) s->OnContentMove().RemoveAllListeners();
    if (HubScreenLocationsPanel* panel = locationsPanel.Get()) panel->OnHubSelect().RemoveAllListeners();
}

void HubScreen::ShowStart() {
    Popup::ShowStart();
    TrackHubScreenShown();
}

void HubScreen::OnClose() {
    // The interstitial comes after the popup is gone: the timer keeps
    // nothing of it.
    engine::Rx::Timer(interstitialShowDelay).Subscribe([] {
        // Asks for an existing instance only, because the manager may be gone by the time the
        // delay has passed.
        if (PlovixManager* sdk = PlovixManager::InstanceIfExist()) sdk->ShowInterstitial("ad_interstitial_hub_close");
    });
    // The popup does not hide itself: the restaurant is asked to do it, and without a restaurant
    // this step is skipped.
    if (IRestaurant* restaurant = GameManager::RestaurantIfAny()) restaurant->HideHub(nullptr);
}

void HubScreen::OnGetGems() {
    GemsShopItem* item = gemsShopItem.Get();
    if (!item) return;
    // Read before the purchase starts, since the balance may already contain the reward when the
    // result arrives. With 120 gems and an item of 10, the tracked income is 10 on top of 120. The
    // callback copies both numbers and does not touch the screen, so it can outlive it.
    const int before = StatisticsManager::Instance()->GemsCount().Value();
    const int gems = item->gemsCount;
    ShopManager::Instance()->Buy(item, rewardedVideoCostValue.Get(), [before, gems](const PurchaseResult& result) {
        if (result.purchaseResultState == PurchaseResult::PurchaseResultState::OK)
            PlovixManager::Instance()->TrackHardIncome(gems, before, "hub_screen");
    });
}

// Sets up the hubs in a fixed order: the button lists are sized before buttons are made, and the
// camera's start and the row's width are known before the scroll can report a move. A null hub at
// the index is refused like an index out of range, and an empty list refuses every index. A
// refused call returns before changing any field.
void HubScreen::Initialize(const std::vector<engine::Ref<HubScene>>& hubScenes, int currentHubIndex) {
    const int n = static_cast<int>(hubScenes.size());
    if (currentHubIndex < 0 || currentHubIndex >= n || !hubScenes[static_cast<size_t>(currentHubIndex)]) {
        engine::Log::Error("Hub screen: no hub at index " + std::to_string(currentHubIndex) + " of " + std::to_string(n));
        return;
    }
    _hubScenes = hubScenes;
    _hubButtons.assign(_hubScenes.size(), {});
    // Paging never changes this index. It stays the hub that _cameraStart belongs to, and
    // OnContentMove measures its offsets from it.
    _currentHubIndex = currentHubIndex;
    _shownHubScene = _hubScenes[static_cast<size_t>(currentHubIndex)];
    const CurrencyType c = GameSettings::Instance()->hubScreenCurrencyType;
    IRestaurant* restaurant = GameManager::RestaurantIfAny();
    // The restaurant's own camera takes precedence over the one Awake found in the scene.
    if (restaurant && restaurant->RestaurantCamera()) _cachedCameraController = restaurant->RestaurantCamera();
    for (const auto& scene : _hubScenes) {
        // Closed hubs get no buttons but keep their empty list, so the indices of _hubButtons
        // still match those of _hubScenes.
        if (!scene || !scene->IsOpened()) continue;
        for (const auto& content : scene->HubContents())
            if (content) CreateHubUpgradeButton(scene.Get(), content.Get(), c);
    }
    const int gems = gemsShopItem ? gemsShopItem->gemsCount : 0;
    for (const auto& label : gemsAdLabels)
        if (label) label->SetText("+" + std::to_string(gems));
    // The distance from the first hub to the last, which is one step fewer than there are hubs: 4
    // hubs of width 12 span 36, and a single hub spans 0.
    _hubsWidth = (restaurant ? restaurant->HubWidth() : 0.0f) * static_cast<float>(n - 1);
    if (engine::Transform* start = restaurant ? restaurant->HubCameraTransform() : nullptr)
        _cameraStart = start->GetPosition();
    else if (CameraController* camera = _cachedCameraController.Get(); camera && camera->CurrentCamera())
        _cameraStart = camera->CurrentCamera()->GetTransform()->GetPosition();
    _initialized = true;
    if (HubScreenLocationsPanel* panel = locationsPanel.Get()) {
        panel->Initialize(_hubScenes);
        if (MTweens::MTweenAnimation* show = panel->showAnimation.Get()) show->SetEndState();
    }
    if (HubScreenScroll* s = scroll.Get()) {
        // The listener is added after the scroll is set up, so a move raised during that setup
        // does not reach OnContentMove.
        s->Initialize(n, currentHubIndex);
        s->OnContentMove().AddListener([this](float m) { OnContentMove(m); }, this);
    }
    if (HubScreenLocationsPanel* panel = locationsPanel.Get()) panel->SelectLocation(_shownHubScene->HubType(), true);
    // As in the new popup: the offer is worked out over the buttons made here.
    ScheduleReEvaluation();
}

// The pointers are borrowed from _hubButtons and should not be kept past the buttons' lifetime. A
// hub that is not in the list gives an empty result.
std::vector<HubUpgradeButton*> HubScreen::ButtonsOf(const HubScene* hub) const {
    std::vector<HubUpgradeButton*> buttons;
    for (size_t i = 0; i < _hubScenes.size(); ++i)
        if (_hubScenes[i].Get() == hub)
            for (const auto& button : _hubButtons[i])
                if (button) buttons.push_back(button.Get());
    return buttons;
}

// Clones the template for one content, files the button under its hub and gives it a first
// position and price state. Without a camera, an anchor, a template or a parent it makes nothing.
// The caller must have filled _hubScenes and sized _hubButtons.
void HubScreen::CreateHubUpgradeButton(HubScene* hubScene, HubContent* hubContent, CurrencyType currencyType) {
    CameraController* controller = _cachedCameraController.Get();
    engine::Camera* cam = controller ? controller->CurrentCamera() : nullptr;
    engine::Transform* anchor = hubContent->UITransform();
    engine::GameObject* source = hubUpgradeButtonTemplate.Get();
    engine::RectTransform* parent = buttonsParent.Get();
    if (!cam || !anchor || !source || !parent) return;
    const engine::Vector3 p = cam->WorldToScreenPoint(anchor->GetPosition());
    const engine::Vector3 origin = cam->GetTransform()->GetPosition();
    const engine::Ray ray(origin, p - origin);
    float enter = 0.0f;
    // Tested before the template is cloned, so a ray that misses the plane creates no object.
    if (!_buttonsPlane.Raycast(ray, enter)) return;
    engine::GameObject* made = engine::Instantiate(source, parent);
    made->GetTransform()->SetPosition(ray.GetPoint(enter));
    made->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
    auto* button = made->GetComponent<HubUpgradeButton>();
    if (!button) return;
    button->Initialize(hubContent, this, currencyType);
    for (size_t i = 0; i < _hubScenes.size(); ++i)
        if (_hubScenes[i].Get() == hubScene) _hubButtons[i].emplace_back(button);
    // Comes after the button's Initialize, because the position is worked out from the content the
    // button reports.
    UpdateButtonPosition(button);
    button->Show(false, nullptr);
    button->CheckCost(false);
    engine::Ref<HubScreen> self(this);
    // Runs the pass within the event's own call, unlike a balance change, which waits for the next
    // frame.
    button->OnRewardedShown().AddListener(
        [self] {
            if (self) self->ReEvaluate();
        },
        this);
}

void HubScreen::UpdateButtonPosition(HubUpgradeButton* button) {
    CameraController* controller = _cachedCameraController.Get();
    engine::Camera* cam = controller ? controller->CurrentCamera() : nullptr;
    HubContent* content = button ? button->CachedHubContent() : nullptr;
    engine::RectTransform* parent = buttonsParent.Get();
    auto* rect = button ? button->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!cam || !content || !content->UITransform() || !parent || !rect) return;
    const engine::Vector3 v = cam->WorldToViewportPoint(content->UITransform()->GetPosition());
    const engine::Rect r = parent->GetRect();
    // The viewport runs from 0 to 1 from a corner, while the anchored position is taken from the
    // middle of the parent, hence the half size subtracted. On a parent 1000 wide, a viewport x of
    // 0.75 gives 750 - 500 = 250, and 0.5 gives 0.
    rect->SetAnchoredPosition(engine::Vector2(v.x * r.width - r.width / 2.0f, v.y * r.height - r.height / 2.0f));
}

// The shown hub is updated before the panels that display it, and the camera before the buttons
// that are projected through it.
void HubScreen::OnContentMove(float m) {
    if (!_initialized) return;
    const int n = static_cast<int>(_hubScenes.size());
    CameraController* controller = _cachedCameraController.Get();
    // One hub stays where it is: there is no step between hubs to divide by.
    const float offset = n > 1 ? _hubsWidth * (m - static_cast<float>(_currentHubIndex) / static_cast<float>(n - 1)) : 0.0f;
    if (controller && controller->CurrentCamera()) {
        const engine::Quaternion rotation = controller->CurrentCamera()->GetTransform()->GetRotation();
        // Only x follows the scroll; y, z and the rotation are kept. With 3 hubs of width 10,
        // opened on index 1, the row is 20 wide, so m = 1 moves the camera by 20 * (1 - 0.5) = 10,
        // one hub to the right.
        controller->TranslateTo(engine::Vector3(_cameraStart.x + offset, _cameraStart.y, _cameraStart.z), rotation, nullptr,
                                true);
    }
    // An elastic overscroll goes past the ends; the hub shown stays in the row.
    const int j = std::clamp(engine::math::RoundToInt(static_cast<float>(n - 1) * m), 0, n - 1);
    _shownHubScene = _hubScenes[static_cast<size_t>(j)];
    if (HubScreenLocationsPanel* panel = locationsPanel.Get()) {
        if (_shownHubScene) panel->SelectLocation(_shownHubScene->HubType(), false);
        panel->SetFactor(m);
    }
    if (HubLockedPanel* locked = lockedPanel.Get()) locked->UpdateHubScene(_shownHubScene.Get());
    // Buttons of every hub are moved, not just those of the hub on show, since neighbours are in
    // view while the row slides.
    for (const auto& list : _hubButtons)
        for (const auto& button : list)
            if (button) UpdateButtonPosition(button.Get());
}

// Puts the pass off by a frame, so that it runs after the call that asked for it has finished and
// can see buttons or balances changed later in the same frame.
void HubScreen::ScheduleReEvaluation() {
    engine::Ref<HubScreen> self(this);
    _reEvaluation.Set(engine::Rx::NextFrame().Subscribe([self] {
        if (self) self->ReEvaluate();
    }));
}

// Goes hub by hub and offers the cheapest upgrade the player cannot buy. A button takes part only
// if its content is not open, it cannot be bought now and its opening level has been reached by
// the current day index.
void HubScreen::ReEvaluate() {
    const int day = CurrentHubDayIndex();
    for (const auto& list : _hubButtons) {
        std::vector<HubUpgradeButton*> candidates;
        for (const auto& button : list) {
            HubContent* content = button ? button->CachedHubContent() : nullptr;
            if (content && !content->IsOpen() && !button->CanBuy() && content->OpenLevel() <= day)
                candidates.push_back(button.Get());
        }
        HubUpgradeButton* pick = nullptr;
        TryGetCheapestButton(candidates, pick);
        // The chosen button is left out of the price check, and the others are refreshed first, so
        // an offer from an earlier pass is reconsidered before the new one is shown. With no
        // candidate, every button gets the plain check.
        for (const auto& button : list)
            if (button && button.Get() != pick) button->CheckCost(true);
        if (pick) pick->ShowRewarded();
    }
}

// The out parameter is null and the result false for an empty list. On equal costs the earlier
// button wins: 300, 200, 200 picks the second.
bool HubScreen::TryGetCheapestButton(const std::vector<HubUpgradeButton*>& buttons, HubUpgradeButton*& cheapest) {
    cheapest = nullptr;
    int lowest = INT_MAX;
    for (HubUpgradeButton* button : buttons) {
        HubContent* content = button->CachedHubContent();
        const auto* price = dynamic_cast<const UpgradableCostValue*>(button->CostValue());
        // A button without an upgradable price counts as the most expensive. It can still be
        // chosen when nothing priced is in the list, because the first button is taken whatever
        // its cost.
        const int cost = price && content ? price->GetCost(content->CurrentLevel()) : INT_MAX;
        if (!cheapest || cost < lowest) {
            cheapest = button;
            lowest = cost;
        }
    }
    return cheapest != nullptr;
}

}  // namespace kitchen
