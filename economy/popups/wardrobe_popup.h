#pragma once

#include <optional>
#include <vector>

#include "economy/items/item_type.h"
#include "economy/popups/wardrobe_popup_purchase_button.h"
#include "economy/popups/wardrobe_popup_tab.h"
#include "economy/popups/wardrobe_popup_tab_button.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/reactive/disposable.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/popups/popup.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "world/customers/cook_controller.h"

namespace kitchen {

// The wardrobe: a tab per skin type of the wardrobe catalogue. A selected
// skin is put on the player's cook at once; open skins are equipped, closed
// ones show the purchase block for their price.
class WardrobePopup : public Popup {
public:
    void ShowTab(ItemType itemType);
    // The question look (New layout, a coin or gem skin selected) or the default one.
    void UpdateFadePosition(WardrobePopupCell::StateType state);
    // Equips an open item; a closed one is only tried on.
    void TryEquipItem(const ShopItemBase* item);

    std::vector<WardrobePopupTab*> Tabs() const;
    std::vector<WardrobePopupTabButton*> TabButtons() const;
    std::optional<ItemType> CurrentItemType() const { return _currentItemType; }
    WardrobePopupTab* CurrentTab() const;

    engine::Ref<UIAnimatedButtonWrapper> backButton;
    engine::Ref<WardrobePopupTab> tabTemplate;
    engine::Ref<engine::Transform> tabParent;
    engine::Ref<WardrobePopupTabButton> tabButtonTemplate;
    engine::Ref<engine::Transform> tabButtonParent;
    engine::Ref<WardrobePopupPurchaseButton> purchaseButton;
    engine::Ref<MTweens::MTweenAnimation> questionShowAnimation;
    float interstitialShowDelay = 0.5f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;
    void ShowFinish() override;
    void HideStart() override;

private:
    void OnCellSelect(WardrobePopupCell* cell);
    void OnItemBought(WardrobePopupCell* cell);
    void OnClose();
    void SetBackButtonEnabled(bool enabled);
    Cook* PlayerCook() const;

    std::vector<engine::Ref<WardrobePopupTabButton>> _tabButtons;
    std::vector<engine::Ref<WardrobePopupTab>> _tabs;
    std::optional<ItemType> _currentItemType;
    engine::Ref<CookController> _cookController;
    bool _shouldUpdateCook = false;
    engine::ListenerId _selectListener, _userSelectListener, _purchaseRequestListener, _tabClickListener,
        _purchaseListener;
    engine::DisposableSlot _firstTabFrame;
};

}  // namespace kitchen
