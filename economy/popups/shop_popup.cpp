/*
 * Runs the shop popup: it builds one tab and one tab button for each catalogue entry, switches
 * between them and stores what the player equips. ShowStart creates the tabs, and Initialize picks
 * the first one to show a frame later. Taps on tab buttons and cells arrive through static events,
 * which the popup listens to from Awake until OnDestroy. While it is open, the screen behind and
 * the restaurant camera are switched off in stages and restored in reverse.
 */
#include "economy/popups/shop_popup.h"

#include <string>

#include "core/camera/camera_controller.h"
#include "core/game/game_manager.h"
#include "core/sdk/plovix_manager.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/widgets/ui_value_counter.h"

namespace kitchen {

namespace {

// Null when there is no GUI manager; the callers then leave the screen alone.
CustomUI::ScreenManager* Screens() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui ? gui->ScreenManager() : nullptr;
}

void SetRestaurantCamera(bool enabled) {
    IRestaurant* restaurant = GameManager::RestaurantIfAny();
    if (CameraController* camera = restaurant ? restaurant->RestaurantCamera() : nullptr)
        camera->SetIsCameraEnabled(enabled);
}

}  // namespace

// Only the pointer is kept until the timer fires, so place must outlive the delay, as a string
// literal does.
void ShowInterstitialAfter(float delay, const char* place) {
    // Not tied to an owner: it fires after the popup is gone.
    engine::Rx::Timer(delay).Subscribe([place] {
        if (PlovixManager* sdk = PlovixManager::InstanceIfExist()) sdk->ShowInterstitial(place);
    });
}

// Leaves out empty references, so an index here can differ from one into the tabs field.
const std::vector<ShopScreenTab*> ShopPopup::Tabs() const {
    std::vector<ShopScreenTab*> out;
    for (const auto& tab : tabs)
        if (tab) out.push_back(tab.Get());
    return out;
}

const std::vector<ShopScreenTabButton*> ShopPopup::TabButtons() const {
    std::vector<ShopScreenTabButton*> out;
    for (const auto& button : tabButtons)
        if (button) out.push_back(button.Get());
    return out;
}

void ShopPopup::Awake() {
    Popup::Awake();
    if (UIAnimatedButtonWrapper* back = backButton.Get()) back->OnClick().AddListener([this] { OnClose(); }, this);
    // The event is shared by all shop tab buttons and hands over only the type. The returned
    // handle is what OnDestroy needs to remove this listener.
    _tabClickListener = ShopScreenTabButton::OnClick.Add([this](ItemType type) { ShowTab(type, false); }, this);
    _cellListener = ShopScreenCell::OnSelected.Add([this](ShopScreenCell* cell) { OnCellSelected(cell); }, this);
    if (UIValueCounter* coins = GUIManager::CoinsCounter()) coins->Show(false, false);
}

// Both events are static and outlive the popup, so its listeners have to be taken off them.
void ShopPopup::OnDestroy() {
    ShopScreenTabButton::OnClick.Remove(_tabClickListener);
    ShopScreenCell::OnSelected.Remove(_cellListener);
}

void ShopPopup::ShowStart() {
    Popup::ShowStart();
    // Only input to the screen behind is cut here. Its canvas stays on until ShowFinish, so it
    // remains visible while the popup comes in.
    if (CustomUI::ScreenManager* screens = Screens()) screens->SetIsActualScreenRaycasterEnabled(false);
    PlovixManager::Instance()->TrackScreen("shop");
    const ShopInfo& catalogue = ShopManager::Instance()->ShopInfo();
    std::vector<ItemType> types;
    // Buttons and tabs are both made in catalogue order, which keeps their positions matched.
    for (const auto& entry : catalogue.data) types.push_back(entry.type);
    if (UIShopPreview* preview = shopPreview.Get()) preview->Initialize(types);
    if (ShopScreenTabButton* source = tabButtonTemplate.Get())
        for (ItemType type : types)
            if (ShopScreenTabButton* button = engine::Instantiate(source, tabButtonParent.Get(), false)) {
                button->Initialize(type);
                tabButtons.emplace_back(button);
            }
    if (ShopScreenTab* source = tabTemplate.Get())
        for (const auto& entry : catalogue.data)
            if (ShopScreenTab* tab = engine::Instantiate(source, tabParent.Get(), false)) {
                tab->Initialize(entry);
                tabs.emplace_back(tab);
            }
    // Stays off until ShowFinish, so the popup cannot be closed through it halfway through
    // showing.
    SetBackButtonEnabled(false);
}

void ShopPopup::ShowFinish() {
    Popup::ShowFinish();
    if (CustomUI::ScreenManager* screens = Screens()) screens->SetIsActualScreenCanvasEnabled(false);
    SetRestaurantCamera(false);
    SetBackButtonEnabled(true);
}

// The camera and the canvas return before the popup leaves, so the restaurant is there to be seen
// behind it. Input to the screen waits for HideFinish.
void ShopPopup::HideStart() {
    Popup::HideStart();
    SetRestaurantCamera(true);
    if (CustomUI::ScreenManager* screens = Screens()) screens->SetIsActualScreenCanvasEnabled(true);
}

void ShopPopup::HideFinish() {
    Popup::HideFinish();
    if (CustomUI::ScreenManager* screens = Screens()) screens->SetIsActualScreenRaycasterEnabled(true);
}

void ShopPopup::SetBackButtonEnabled(bool enabled) {
    UIAnimatedButtonWrapper* back = backButton.Get();
    if (engine::Button* button = back ? back->Button() : nullptr) button->interactable = enabled;
}

void ShopPopup::Initialize(int tabIndex) {
    // The tabs are read in the next frame, not at the call, so ShowStart can still create them in
    // between. AddTo ties the wait to the popup.
    _initializeFrame.Set(engine::Rx::NextFrame()
                             .Subscribe([this, tabIndex] {
                                 const std::vector<ShopScreenTab*> shown = Tabs();
                                 if (shown.empty()) return;
                                 // With 4 tabs, index 3 is kept, while 4 or -1 falls back to the
                                 // first tab.
                                 const size_t index =
                                     tabIndex >= 0 && tabIndex < static_cast<int>(shown.size()) ? tabIndex : 0;
                                 ShowTab(shown[index]->ItemType(), true);
                             })
                             .AddTo(this));
}

void ShopPopup::ShowTab(ItemType itemType, bool immediately) {
    // Tapping the open tab again does nothing and is not tracked. Before the first tab there is no
    // current type, so the first call gets through.
    if (_currentItemType && *_currentItemType == itemType) return;
    _currentItemType = itemType;
    ShopScreenTab* first = nullptr;
    for (ShopScreenTab* tab : Tabs()) {
        if (tab->ItemType() == itemType) {
            tab->Show();
            // If several tabs share the type, all of them are shown but only the first is turned
            // to the equipped item's page.
            if (!first) first = tab;
        } else {
            tab->Hide();
        }
    }
    for (ShopScreenTabButton* button : TabButtons()) button->SetActive(button->ItemType() == itemType);
    if (first) ShowCurrentTabPage(first, immediately);
    const std::string name = "shop_tab_" + EnumToString(itemType);
    PlovixManager::Instance()->TrackClick(name, "shop");
    PlovixManager::Instance()->TrackScreen(name);
}

void ShopPopup::ShowCurrentTabPage(ShopScreenTab* tab, bool immediately) {
    if (UIShopPreview* preview = shopPreview.Get()) preview->ShowPreview(tab->ItemType(), immediately);
    std::string key;
    // The result is not checked, because the lookup below can fall back to the type's default item
    // when none is equipped.
    StatisticsManager::Instance()->CurrentShopEquippedItems().TryGetEquippedItem(tab->ItemType(), key);
    ShopItemBase* item = nullptr;
    if (ShopManager::Instance()->TryGetCurrentOrDefaultShopItem(key, tab->ItemType(), item) && item)
        tab->ShowPage(item);
}

void ShopPopup::OnCellSelected(ShopScreenCell* cell) {
    ShopItemBase* item = cell ? cell->ShopItem() : nullptr;
    // Selecting a closed item neither equips it nor clears the other cells.
    if (!item || !item->IsOpen()) return;
    // One item is equipped per type, so the selection is cleared across all groups and pages of
    // the tab, not just the visible page.
    if (ShopScreenTab* tab = cell->Tab())
        for (ShopScreenGroup* group : tab->Groups())
            for (ShopScreenPage* page : group->Pages())
                for (ShopScreenCell* other : page->Cells())
                    if (other != cell) other->Unselect(true);
    // Saved under the content key, which ShowCurrentTabPage reads back to find the page to open.
    StatisticsManager::Instance()->CurrentShopEquippedItems().EquipItem(item->CurrentItemType(), item->ContentKey());
}

void ShopPopup::OnClose() {
    // Turned off first, so a second tap during the hide cannot start another ad timer or rebuild
    // the level again.
    SetBackButtonEnabled(false);
    // The timer does not belong to the popup, so it still fires after the hide below.
    ShowInterstitialAfter(interstitialShowDelay, "ad_interstitial_shop_close");
    if (IRestaurant* restaurant = GameManager::RestaurantIfAny()) restaurant->RebuildLevel();
    if (PopupManager* popups = PopupManager::InstanceIfExist()) popups->HidePopup(Type(), nullptr);
    PlovixManager::Instance()->TrackClick("close", "shop");
}

}  // namespace kitchen
