/*
 * Builds a button for each current offer, or removes the panel and moves the next button when
 * there are none.
 */
#include "screens/results/skin_purchase_panel.h"

#include "engine/core/game_object.h"

namespace kitchen {

void SkinPurchasePanel::Initialize() {
    ResultOfferSettings* offers = ResultOfferSettings::Instance();
    std::vector<ResultOfferSettings::ItemInfo> items;
    if (offers->TryGetCurrentItems(items) && !items.empty()) {
        for (const auto& offer : items)
            if (SkinPurchaseButton* button = CreateButton(offer)) _buttons.emplace_back(button);
        // The index moves on once the offers are shown, whether or not one is bought.
        offers->SetCurrentItemIndex(offers->CurrentItemIndex() + 1);
        return;
    }
    GetGameObject()->SetActive(false);
    // Only the height changes: with the default of 240, a button at (120, 80) goes to (120, 240).
    if (engine::RectTransform* next = noButtonTransform.Get())
        next->SetAnchoredPosition(engine::Vector2(next->GetAnchoredPosition().x, noButtonPosByY));
}

SkinPurchaseButton* SkinPurchasePanel::CreateButton(const ResultOfferSettings::ItemInfo& offer) {
    const SkinPurchaseButton* source = buttonTemplate.Get();
    if (!source) return nullptr;
    // Without an authored parent the buttons are placed directly under the panel.
    SkinPurchaseButton* button = engine::Instantiate(source, buttonParent ? buttonParent.Get() : GetTransform());
    button->GetGameObject()->SetActive(true);
    button->Initialize(offer);
    return button;
}

}  // namespace kitchen
