/*
 * Runs the wardrobe popup. ShowStart builds a button and a tab per catalogue entry, and ShowTab
 * switches between them. Choices arrive as events from the cells: a selection goes to
 * OnCellSelect, which dresses the cook, hands the cell to the purchase block and equips open
 * items; a purchase request goes to the block, whose OnPurchase comes back to OnItemBought.
 * CurrentTab depends on _currentItemType, so ShowTab sets that before it touches the tabs.
 */
#include "economy/popups/wardrobe_popup.h"

#include <string>

#include "core/game/game_manager.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/popups/shop_popup.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/reactive/rx.h"
#include "world/customers/wardrobe_controller.h"

namespace kitchen {

// Leaves out null refs, so callers use the pointers without checking them.
std::vector<WardrobePopupTab*> WardrobePopup::Tabs() const {
    std::vector<WardrobePopupTab*> out;
    for (const auto& tab : _tabs)
        if (tab) out.push_back(tab.Get());
    return out;
}

std::vector<WardrobePopupTabButton*> WardrobePopup::TabButtons() const {
    std::vector<WardrobePopupTabButton*> out;
    for (const auto& button : _tabButtons)
        if (button) out.push_back(button.Get());
    return out;
}

// Null until the first ShowTab, which runs a frame after ShowStart, and also when no tab has the
// current type.
WardrobePopupTab* WardrobePopup::CurrentTab() const {
    if (!_currentItemType) return nullptr;
    for (WardrobePopupTab* tab : Tabs())
        if (tab->ItemType() == *_currentItemType) return tab;
    return nullptr;
}

// Null without a restaurant or its cook controller; each caller checks for that and carries on
// without a cook.
Cook* WardrobePopup::PlayerCook() const {
    const CookController* controller = _cookController.Get();
    return controller ? controller->Cook() : nullptr;
}

void WardrobePopup::Awake() {
    Popup::Awake();
    if (IRestaurant* restaurant = GameManager::RestaurantIfAny())
        _cookController = restaurant->PlayerCookController();
    if (UIAnimatedButtonWrapper* back = backButton.Get()) back->OnClick().AddListener([this] { OnClose(); }, this);
    if (WardrobePopupPurchaseButton* block = purchaseButton.Get())
        _purchaseListener = block->OnPurchase.Add([this](WardrobePopupCell* cell) { OnItemBought(cell); }, this);
    // The cell and tab button events are static, so one listener hears cells and buttons created
    // later too. They also outlive the popup, which is why OnDestroy takes these listeners off.
    _selectListener = WardrobePopupCell::OnSelect.Add([this](WardrobePopupCell* cell) { OnCellSelect(cell); }, this);
    _userSelectListener = WardrobePopupCell::OnUserSelect.Add(
        [this](WardrobePopupCell*) {
            // Raised after OnSelect within the same tap, so the cook has already been given the
            // item when the switch animation plays. The flag makes the next tab switch update the
            // cook.
            _shouldUpdateCook = true;
            if (Cook* cook = PlayerCook()) cook->PlaySwitchItemAnimation();
        },
        this);
    _purchaseRequestListener = WardrobePopupCell::OnPurchaseRequest.Add(
        [this](WardrobePopupCell*) {
            // No cell is passed on: the block works with the one OnCellSelect gave it, and a cell
            // selects itself before it raises a request.
            if (WardrobePopupPurchaseButton* block = purchaseButton.Get()) block->TryPurchase();
        },
        this);
    _tabClickListener = WardrobePopupTabButton::OnClick.Add([this](ItemType type) { ShowTab(type); }, this);
    if (MTweens::MTweenAnimation* question = questionShowAnimation.Get()) question->SetBeginState();
}

void WardrobePopup::OnDestroy() {
    WardrobePopupCell::OnSelect.Remove(_selectListener);
    WardrobePopupCell::OnUserSelect.Remove(_userSelectListener);
    WardrobePopupCell::OnPurchaseRequest.Remove(_purchaseRequestListener);
    WardrobePopupTabButton::OnClick.Remove(_tabClickListener);
}

void WardrobePopup::ShowStart() {
    Popup::ShowStart();
    PlovixManager::Instance()->TrackScreen("wardrobe");
    const WardrobeShopInfo& catalogue = ShopManager::Instance()->WardrobeShopInfo();
    if (WardrobePopupTabButton* source = tabButtonTemplate.Get())
        for (const auto& entry : catalogue.data)
            if (WardrobePopupTabButton* button = engine::Instantiate(source, tabButtonParent.Get(), false)) {
                button->Initialize(entry.type);
                _tabButtons.emplace_back(button);
            }
    if (WardrobePopupTab* source = tabTemplate.Get())
        for (const auto& entry : catalogue.data)
            if (WardrobePopupTab* tab = engine::Instantiate(source, tabParent.Get(), false)) {
                tab->Initialize(entry);
                _tabs.emplace_back(tab);
            }
    if (!catalogue.data.empty()) {
        const ItemType first = catalogue.data.front().type;
        // The type is captured by value, so the delayed call does not reach back into the
        // catalogue. An empty catalogue books nothing, and no tab becomes current.
        _firstTabFrame.Set(engine::Rx::NextFrame().Subscribe([this, first] { ShowTab(first); }).AddTo(this));
    }
    // Until ShowFinish a tap on the back button cannot start OnClose while the popup is still
    // appearing.
    SetBackButtonEnabled(false);
}

void WardrobePopup::ShowFinish() {
    Popup::ShowFinish();
    SetBackButtonEnabled(true);
}

void WardrobePopup::HideStart() {
    Popup::HideStart();
    if (WardrobePopupPurchaseButton* block = purchaseButton.Get()) block->Hide(true);
    if (MTweens::MTweenAnimation* question = questionShowAnimation.Get()) question->PlayBackward();
}

void WardrobePopup::SetBackButtonEnabled(bool enabled) {
    UIAnimatedButtonWrapper* back = backButton.Get();
    if (engine::Button* button = back ? back->Button() : nullptr) button->interactable = enabled;
}

void WardrobePopup::ShowTab(ItemType itemType) {
    // A tap on the tab already shown stops here, so it neither resets the selection nor gets
    // tracked again.
    if (_currentItemType && *_currentItemType == itemType) return;
    _currentItemType = itemType;
    // The cook may still wear a closed item that was only tried on in the previous tab. The update
    // comes before the page below is shown, so an item selected there is put on last.
    if (_shouldUpdateCook) {
        if (CookController* controller = _cookController.Get()) controller->UpdateCook(controller->Cook());
        _shouldUpdateCook = false;
    }
    for (WardrobePopupTabButton* button : TabButtons()) button->SetActive(button->ItemType() == itemType);
    for (WardrobePopupTab* tab : Tabs()) tab->Hide();
    bool selected = false;
    if (WardrobePopupTab* tab = CurrentTab()) {
        tab->Show();
        std::string key;
        StatisticsManager::Instance()->CurrentShopEquippedItems().TryGetEquippedItem(itemType, key);
        ShopItemBase* item = nullptr;
        if (ShopManager::Instance()->TryGetCurrentOrDefaultShopItem(key, itemType, item) && item) {
            // Select raises nothing on a cell that is already selected. On a return to a visited
            // tab the cells must be deselected first, or OnCellSelect would not run and the block
            // would keep the other tab's cell.
            tab->DeselectCells();
            tab->ShowPage(item);
            for (WardrobePopupCell* cell : tab->AllCells()) selected = selected || cell->IsSelected();
        }
    }
    // A tab with no selected cell hides the block, so it never sells an item of another tab.
    if (!selected)
        if (WardrobePopupPurchaseButton* block = purchaseButton.Get()) {
            block->ProcessCell(nullptr);
            block->Hide(false);
        }
    const std::string name = "wardrobe_tab_" + EnumToString(itemType);
    PlovixManager::Instance()->TrackClick(name, "wardrobe");
    PlovixManager::Instance()->TrackScreen(name);
}

void WardrobePopup::OnCellSelect(WardrobePopupCell* cell) {
    // Open or closed, the item goes on the cook; only TryEquipItem below tells the two apart.
    if (Cook* cook = PlayerCook()) cook->SetShopItem(cell->ShopItem());
    if (WardrobePopupPurchaseButton* block = purchaseButton.Get()) block->ProcessCell(cell);
    TryEquipItem(cell->ShopItem());
    // Deselect raises no event, so this loop cannot lead back into OnCellSelect. Cells of other
    // tabs are left alone; ShowTab deals with them when their tab is shown.
    if (WardrobePopupTab* tab = CurrentTab())
        for (WardrobePopupCell* other : tab->AllCells())
            if (other != cell) other->Deselect(true);
    UpdateFadePosition(cell->State());
}

void WardrobePopup::TryEquipItem(const ShopItemBase* item) {
    // Serves both paths: on selection it passes over items still closed, and after a purchase the
    // same call equips the item once it is open.
    if (!item || !item->IsOpen()) return;
    StatisticsManager::Instance()->CurrentShopEquippedItems().EquipItem(item->CurrentItemType(), item->ContentKey());
}

void WardrobePopup::OnItemBought(WardrobePopupCell* cell) {
    TryEquipItem(cell->ShopItem());
    // Has to precede UpdateFadePosition, which reads the cell's state. A Coins cell turns
    // Purchased here, so the question look is then dropped; in the other order it would stay.
    cell->ProcessPurchase();
    if (Cook* cook = PlayerCook()) cook->ProcessPurchase();
    UpdateFadePosition(cell->State());
}

void WardrobePopup::UpdateFadePosition(WardrobePopupCell::StateType state) {
    IRestaurant* restaurant = GameManager::RestaurantIfAny();
    WardrobeController* view = restaurant ? restaurant->WardrobeView() : nullptr;
    MTweens::MTweenAnimation* question = questionShowAnimation.Get();
    // The same condition darkens the icon in WardrobePopupCell::SwitchState, so the two should
    // change together. With the New layout a Gems cell asks, while a RewardedVideo or Purchased
    // one gets the default look.
    const bool asking = GameSettings::Instance()->wardrobePopupType == WardrobePopupType::New &&
                        (state == WardrobePopupCell::StateType::Coins || state == WardrobePopupCell::StateType::Gems);
    if (asking) {
        if (view) view->SetQuestionFadePosition();
        if (question) question->PlayForward();
    } else {
        if (view) view->SetDefaultFadePosition();
        if (question) question->PlayBackward();
    }
}

void WardrobePopup::OnClose() {
    // Turned off first, so a second tap cannot request another interstitial or hide the wardrobe
    // twice.
    SetBackButtonEnabled(false);
    ShowInterstitialAfter(interstitialShowDelay, "ad_interstitial_wardrobe_close");
    if (IRestaurant* restaurant = GameManager::RestaurantIfAny()) restaurant->HideWardrobe();
    PlovixManager::Instance()->TrackClick("close", "wardrobe");
}

}  // namespace kitchen
