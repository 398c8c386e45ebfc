/*
 * Plays a visit to the shop or the wardrobe as coroutines that act by tapping rectangles on
 * screen. Each waits until the popup can be used, taps a chosen tab, tries one action, notes the
 * outcome and taps back. The popup, a tab or a cell can be destroyed during any co_await, so what
 * is needed afterwards is held in a Ref and tested again.
 */
#include "economy/popups/popup_play.h"

#include <vector>

#include "economy/costs/currency_cost_values.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/ui/rect_transform.h"

namespace kitchen {

namespace {

// These limits count frames, not seconds, so the real time they allow depends on the frame rate.
constexpr int kShowFrames = 300;
constexpr int kSettleFrames = 20;
constexpr int kRouletteFrames = 900;
constexpr int kAdFrames = 1200;

bool Clickable(const UIAnimatedButtonWrapper* button) {
    const engine::Button* b = button ? button->Button() : nullptr;
    return b && b->IsInteractable();
}

void Note(const PopupPlayer& player, const std::string& text) {
    if (player.note) player.note(text);
}

// With one option or none the choice function is not called, so no draw is used up. A result out
// of range falls back to 0: a draw of 4 from 4 options picks index 0.
int Choose(const PopupPlayer& player, int count) {
    if (count <= 1) return 0;
    const int drawn = player.choose ? player.choose(count) : 0;
    return drawn >= 0 && drawn < count ? drawn : 0;
}

const engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? engine::GetRectTransform(component->GetGameObject()) : nullptr;
}

// What a purchase at the price takes, as the notes say it: coins as the
// roulette's "-500", gems with their name, an ad as such.
std::string PriceNote(const CostValue* cost) {
    // The leading space lets the text be appended straight to an item name. A null cost fails all
    // three casts and gives an empty note.
    if (const auto* coins = dynamic_cast<const CoinsCostValue*>(cost)) return " -" + std::to_string(coins->CoinsValue());
    if (const auto* gems = dynamic_cast<const GemsCostValue*>(cost))
        return " -" + std::to_string(gems->GemsValue()) + " gems";
    if (dynamic_cast<const RewardedVideoCostValue*>(cost)) return " for an ad";
    return "";
}

engine::Routine Frames(int count) {
    for (int i = 0; i < count; ++i) co_await engine::NextFrame{};
}

// Taps the tab button the player's choice picks, unless its tab shows.
template <class P>
engine::Routine TapChosenTab(engine::Ref<P> popup, PopupPlayer player) {
    // The raw button pointers are used only up to the tap; after that wait they may no longer be
    // valid.
    const auto buttons = popup->TabButtons();
    if (buttons.empty()) co_return;
    auto* button = buttons[static_cast<size_t>(Choose(player, static_cast<int>(buttons.size())))];
    if (popup->CurrentItemType() != button->ItemType())
        if (const engine::RectTransform* rect = RectOf(button)) co_await player.finger->TapUI(*rect);
    co_await Frames(kSettleFrames);
}

}  // namespace

engine::Routine PlayShop(engine::Ref<ShopPopup> popup, PopupPlayer player) {
    // The back button becomes interactable when the popup's show finishes, and a current type
    // exists once a tab was shown. After 300 frames the visit goes on even if that has not
    // happened.
    for (int i = 0; i < kShowFrames && popup && !(Clickable(popup->backButton.Get()) && popup->CurrentItemType()); ++i)
        co_await engine::NextFrame{};
    if (!popup || !player.finger) co_return;

    co_await TapChosenTab(popup, player);
    if (!popup) co_return;

    ShopScreenTab* tab = nullptr;
    for (ShopScreenTab* candidate : popup->Tabs())
        if (popup->CurrentItemType() == candidate->ItemType()) tab = candidate;
    // Follows the tab through the roulette wait, where the raw pointer could outlive it.
    engine::Ref<ShopScreenTab> shown(tab);
    ShopScreenPage* page = tab && tab->horizontalScrollSnap ? tab->FindPage(tab->horizontalScrollSnap->CurrentPage())
                                                            : nullptr;
    CostValue* cost = nullptr;
    // Fills cost as well as returning the price. Without a page cost stays null, which rules out
    // the roulette branch below.
    const int price = page ? tab->GetRouletteCost(page, cost) : kNoRoulettePrice;
    bool noted = false;
    if (page && page->ContainsClosedItems() && cost &&
        StatisticsManager::Instance()->CoinsCount().Value() >= price && Clickable(tab->activeRouletteButton.Get())) {
        // The closed cells are remembered before the spin, because afterwards a newly won item
        // looks like those that were open already. The ones in this list that are open later are
        // the winnings.
        std::vector<engine::Ref<ShopScreenCell>> closed;
        for (ShopScreenCell* cell : page->Cells())
            if (!cell->ShopItem()->IsOpen()) closed.emplace_back(cell);
        co_await player.finger->TapUI(*RectOf(tab->activeRouletteButton.Get()));
        // Ends when the roulette stops, when the tab is destroyed, or after 900 frames.
        for (int i = 0; i < kRouletteFrames && shown && shown->IsRouletteRunning(); ++i) co_await engine::NextFrame{};
        for (const auto& cell : closed)
            if (cell && cell->ShopItem()->IsOpen()) {
                Note(player, "shop roulette " + cell->ShopItem()->ShopItemName() + " -" + std::to_string(price));
                noted = true;
            }
    } else if (page) {
        for (ShopScreenCell* cell : page->Cells())
            if (cell->ShopItem()->IsOpen() && !cell->IsSelected()) {
                // Copied before the tap, since the cell may be gone when the finger is done.
                const std::string name = cell->ShopItem()->ShopItemName();
                co_await player.finger->TapUI(*RectOf(cell));
                Note(player, "shop equipped " + name);
                noted = true;
                // One equip is enough, and the page's cells must not be walked further after the
                // wait above.
                break;
            }
    }
    // Every visit shows on the line, also one that found nothing to do.
    if (!noted) Note(player, "shop looked");
    co_await Frames(kSettleFrames);
    if (popup && Clickable(popup->backButton.Get())) co_await player.finger->TapUI(*RectOf(popup->backButton.Get()));
}

engine::Routine PlayWardrobe(engine::Ref<WardrobePopup> popup, PopupPlayer player) {
    for (int i = 0; i < kShowFrames && popup && !(Clickable(popup->backButton.Get()) && popup->CurrentTab()); ++i)
        co_await engine::NextFrame{};
    if (!popup || !player.finger) co_return;

    co_await TapChosenTab(popup, player);
    if (!popup) co_return;

    std::vector<WardrobePopupCell*> closed;
    // Candidates are closed cells that have an item and a cost and are active on screen, so the
    // finger has something to hit.
    if (WardrobePopupTab* tab = popup->CurrentTab())
        for (WardrobePopupCell* cell : tab->AllCells())
            if (cell->ShopItem() && !cell->ShopItem()->IsOpen() && cell->CostValue() &&
                cell->GetGameObject()->ActiveInHierarchy())
                closed.push_back(cell);
    if (!closed.empty()) {
        engine::Ref<WardrobePopupCell> cell(closed[static_cast<size_t>(Choose(player, static_cast<int>(closed.size())))]);
        const std::string name = cell->ShopItem()->ShopItemName();
        // The first tap only tries the skin on; buying takes the second tap below.
        co_await player.finger->TapUI(*RectOf(cell.Get()));
        Note(player, "wardrobe tried " + name);
        co_await Frames(kSettleFrames);
        const bool byAd = cell && dynamic_cast<const RewardedVideoCostValue*>(cell->CostValue());
        // Taken before the purchase, so the final note tells the price as it stood before the
        // second tap.
        const std::string price = cell ? PriceNote(cell->CostValue()) : std::string();
        // An ad has no balance to check, so it skips CanPurchase.
        if (cell && (byAd || ShopManager::Instance()->CanPurchase(cell->CostValue(), cell->ShopItem()))) {
            co_await player.finger->TapUI(*RectOf(cell.Get()));
            WardrobePopupPurchaseButton* block = popup ? popup->purchaseButton.Get() : nullptr;
            engine::Ref<WardrobePopupPurchaseButton> waiting(block);
            // Waits only while the purchase is pending and the item still closed. A purchase that
            // settles at once passes straight through, and an ad gets at most 1200 frames.
            for (int i = 0; i < kAdFrames && cell && !cell->ShopItem()->IsOpen() && waiting &&
                            waiting->IsPurchasePending();
                 ++i)
                co_await engine::NextFrame{};
            // Noted only when the item really opened; otherwise the visit leaves just the "tried"
            // note.
            if (cell && cell->ShopItem()->IsOpen()) Note(player, "wardrobe bought " + name + price);
        }
    } else {
        Note(player, "wardrobe looked");
    }
    co_await Frames(kSettleFrames);
    if (popup && Clickable(popup->backButton.Get())) co_await player.finger->TapUI(*RectOf(popup->backButton.Get()));
}

}  // namespace kitchen
