/*
 * Drives one shop cell's icon, selection frame and roulette highlight. Initialize binds the item
 * and sets the starting look, then a tap or a call from the tab or page reaches Select, which
 * raises the static OnSelected for listeners outside the cell. Unselect raises nothing, so a
 * change of selection is announced once, by the newly selected cell.
 */
#include "economy/popups/shop_screen_cell.h"

#include "economy/popups/shop_screen_tab.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

void PlayBurst(const engine::ParticleSystem* effectTemplate, engine::Transform* parent) {
    if (!effectTemplate) return;
    engine::ParticleSystem* burst = engine::Instantiate(effectTemplate, parent);
    if (!burst) return;
    burst->Simulate(0.0f, true, true);
    burst->Play();
}

void ShopScreenCell::Awake() {
    if (engine::Button* button = selectButton.Get()) button->onClick.AddListener([this] { OnClick(); }, this);
}

void ShopScreenCell::OnDestroy() {
    if (engine::Button* button = selectButton.Get()) button->onClick.RemoveAllListeners();
}

void ShopScreenCell::Initialize(ShopItemBase* item, ShopScreenTab* tab) {
    _shopItem = item;
    // A null item takes the closed look, but ContainsClosedItems does not count it, so the
    // roulette never draws such a cell.
    SetIsOpened(item && item->IsOpen());
    if (auto* frame = showAnimation.Get()) frame->SetBeginState();
    if (auto* highlight = rouletteSelectAnimation.Get()) highlight->SetBeginState();
    if (engine::Image* icon = openIconImage.Get()) icon->SetSprite(item ? item->OpenIcon() : nullptr);
    _tab = tab;
}

void ShopScreenCell::OnClick() {
    ShopItemBase* item = _shopItem.Get();
    // A closed item ignores the tap; the page opens it through BuyCell instead.
    if (!item || !item->IsOpen()) return;
    Select(true);
    GameFeedbacks::Instance()->PlayButtonFeedback(selectButtonType);
}

void ShopScreenCell::Select(bool immediately) {
    if (isSelected) return;
    // Set before OnSelected is raised, so a listener that selects this cell again hits the check
    // above and raises no second event.
    isSelected = true;
    if (auto* frame = showAnimation.Get()) {
        if (immediately)
            frame->SetEndState();
        else
            frame->PlayForwardFromStart();
    }
    OnSelected.Invoke(this);
}

void ShopScreenCell::Unselect(bool immediately) {
    if (!isSelected) return;
    isSelected = false;
    if (auto* frame = showAnimation.Get()) {
        if (immediately)
            frame->SetBeginState();
        else
            frame->PlayBackward();
    }
}

void ShopScreenCell::SelectRoulette() {
    if (auto* highlight = rouletteSelectAnimation.Get()) highlight->SetEndState();
    rouletteSelectFeedback.Play();
}

void ShopScreenCell::UnselectRoulette() {
    if (auto* highlight = rouletteSelectAnimation.Get()) highlight->SetBeginState();
}

void ShopScreenCell::PlaySkinOpen() {
    if (auto* open = skinOpenAnimation.Get()) open->SetEndState();
    PlayBurst(purchaseEffectTemplate.Get(), purchaseEffectParent.Get());
    rouletteOpenFeedback.Play();
}

// Changes the look only; whether the item is open stays with the item itself.
void ShopScreenCell::SetIsOpened(bool opened) {
    if (engine::GameObject* open = iconImageEnable.Get()) CommonUtility::SetObjectActive(open, opened);
    if (engine::GameObject* closed = iconImageDisable.Get()) CommonUtility::SetObjectActive(closed, !opened);
}

void ShopScreenCell::SetIsInteractable(bool interactable) {
    if (engine::Button* button = selectButton.Get()) button->interactable = interactable;
}

}  // namespace kitchen
