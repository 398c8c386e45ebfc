/*
 * Fills the day-event popup and controls when its continue button works. EventButton calls
 * Initialize with the event and itself; that rebuilds the dish cells, colours the header and picks
 * the reward. The button gets its listener only in ShowFinish, and HideStart takes it away and
 * brings the event button back.
 */
#include "screens/menu/event_popup.h"

#include "economy/items/shop_item_base.h"
#include "engine/core/game_object.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/values/transform_extension.h"
#include "screens/menu/event_button.h"

namespace kitchen {

void EventPopupCell::Initialize(const RecipeResultInfo& info) {
    if (engine::Text* text = label.Get()) text->SetText(info.LocalizationName());
    if (engine::Image* image = icon.Get()) image->SetSprite(info.Icon());
}

void EventPopup::Awake() {
    Popup::Awake();
    isPopupShown = true;
}

void EventPopup::OnDestroy() {
    if (engine::Button* b = continueButton.Get()) b->onClick.RemoveAllListeners();
    isPopupShown = false;
    Popup::OnDestroy();
}

void EventPopup::Initialize(const DayEventInfo& info, EventButton* eventButton) {
    // Kept so that HideStart can show the button that opened the popup.
    _eventButton = eventButton;
    if (engine::Text* text = label.Get()) text->SetText(info.LocalizationName());
    // Reopening shows the event's dishes once, not once per opening.
    for (const auto& cell : _cells)
        if (cell) engine::DestroyImmediate(cell->GetGameObject());
    _cells.clear();
    for (const RecipeResultInfo& dish : info.recipeResultInfos)
        if (EventPopupCell* cell = CreateCell(dish)) _cells.emplace_back(cell);
    if (engine::Image* image = header.Get()) image->SetColor(info.popupHeaderColor);
    if (engine::Image* image = headerBack.Get()) image->SetColor(info.popupHeaderColorBack);
    if (engine::Image* image = labelBack.Get()) image->SetColor(info.popupHeaderColorLabel);
    // Stays null unless the lookup sets it, and ShowCurrentReward then leaves the rewards hidden.
    ShopItemBase* item = nullptr;
    DayRecipeManager::Instance()->TryGetShopItem(info.dayEventType, item);
    ShowCurrentReward(item);
}

// Null when the template or the root is unset, or when the clone has no EventPopupCell; Initialize
// stores no entry for it.
EventPopupCell* EventPopup::CreateCell(const RecipeResultInfo& info) {
    EventPopupCell* source = cellTemplate.Get();
    engine::Transform* parent = cellsRoot.Get();
    if (!source || !parent) return nullptr;
    engine::GameObject* object = engine::Instantiate(source->GetGameObject(), parent);
    object->SetActive(true);
    TransfromExtension::ResetTransform(object->GetTransform());
    auto* cell = object->GetComponent<EventPopupCell>();
    if (cell) cell->Initialize(info);
    return cell;
}

// Switches all reward objects off first, so one shown for an earlier event does not stay on, then
// turns on the first entry whose itemTypes contain the item's type. Later matches are ignored, and
// an item that matches no entry shows nothing.
void EventPopup::ShowCurrentReward(ShopItemBase* item) {
    for (const RewardInfo& reward : rewardInfos)
        if (engine::GameObject* go = reward.gameObject.Get()) go->SetActive(false);
    if (!item) return;
    for (const RewardInfo& reward : rewardInfos) {
        bool matches = false;
        for (ItemType type : reward.itemTypes) matches = matches || type == item->CurrentItemType();
        if (!matches) continue;
        if (engine::GameObject* go = reward.gameObject.Get()) go->SetActive(true);
        // Without an open icon the image keeps the sprite it already has.
        if (engine::Sprite* icon = item->OpenIcon())
            if (engine::Image* image = reward.image.Get()) image->SetSprite(icon);
        return;
    }
}

void EventPopup::ShowFinish() {
    Popup::ShowFinish();
    engine::Button* button = continueButton.Get();
    if (!button) return;
    // Set together with the listener, so CanContinue does not report true before a tap can close
    // the popup.
    _canContinue = true;
    engine::Ref<EventPopup> self(this);
    button->onClick.AddListener(
        [self] {
            EventPopup* popup = self.Get();
            if (!popup) return;
            // Removed on the first tap, so a second tap cannot ask for another hide.
            if (engine::Button* b = popup->continueButton.Get()) b->onClick.RemoveAllListeners();
            popup->_canContinue = false;
            if (PopupManager* popups = PopupManager::InstanceIfExist()) popups->HidePopup(popup->Type(), nullptr);
        },
        this);
}

// Also covers a close that did not come from the continue button: the listener and _canContinue
// are cleared here again.
void EventPopup::HideStart() {
    Popup::HideStart();
    _canContinue = false;
    if (engine::Button* b = continueButton.Get()) b->onClick.RemoveAllListeners();
    if (EventButton* button = _eventButton.Get()) button->Show(false);
}

}  // namespace kitchen
