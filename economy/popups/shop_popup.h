#pragma once

#include <optional>
#include <vector>

#include "economy/items/item_type.h"
#include "economy/popups/shop_screen_tab.h"
#include "economy/popups/shop_screen_tab_button.h"
#include "economy/popups/ui_shop_preview.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/reactive/disposable.h"
#include "foundation/ui/popups/popup.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// The shop: a tab per item type of the shop catalogue, the 3D preview of
// the equipped item of the shown type, equips of open items and the coin
// roulette. Closing builds the level again with what is equipped.
class ShopPopup : public Popup {
public:
    const std::vector<ShopScreenTab*> Tabs() const;
    const std::vector<ShopScreenTabButton*> TabButtons() const;
    std::optional<ItemType> CurrentItemType() const { return _currentItemType; }

    // One frame later shows the tab at the index at once (tab 0 for an
    // index outside the tabs).
    void Initialize(int tabIndex);
    void ShowTab(ItemType itemType, bool immediately);

    engine::Ref<UIShopPreview> shopPreview;
    engine::Ref<UIAnimatedButtonWrapper> backButton;
    engine::Ref<ShopScreenTab> tabTemplate;
    engine::Ref<engine::Transform> tabParent;
    engine::Ref<ShopScreenTabButton> tabButtonTemplate;
    engine::Ref<engine::Transform> tabButtonParent;
    float interstitialShowDelay = 0.5f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;
    void ShowFinish() override;
    void HideStart() override;
    void HideFinish() override;

private:
    void ShowCurrentTabPage(ShopScreenTab* tab, bool immediately);
    void OnCellSelected(ShopScreenCell* cell);
    void OnClose();
    void SetBackButtonEnabled(bool enabled);

    std::vector<engine::Ref<ShopScreenTabButton>> tabButtons;
    std::vector<engine::Ref<ShopScreenTab>> tabs;
    std::optional<ItemType> _currentItemType;
    engine::ListenerId _tabClickListener;
    engine::ListenerId _cellListener;
    engine::DisposableSlot _initializeFrame;
};

// Shows the interstitial of the place after delay seconds; the timer holds
// nothing but the place, so it outlives whatever started it.
void ShowInterstitialAfter(float delay, const char* place);

}  // namespace kitchen
