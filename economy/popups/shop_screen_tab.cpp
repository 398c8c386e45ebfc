/*
 * Runs one shop tab: it builds the catalogue groups into one scroll, follows the page shown and
 * starts the roulette. Scroll events reach OnPageChanged, which refreshes the group name and
 * button group and ends in CheckRouletteButtonGroup; a change of the coin balance leads there as
 * well. A tap on the roulette button goes through OnActiveRouletteClick to the current page, whose
 * callback unlocks input again. Pages are addressed by one index running across all groups, in the
 * order Initialize added them to the scroll.
 */
#include "economy/popups/shop_screen_tab.h"

#include <string>

#include "economy/costs/currency_cost_values.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/items/shop_equipped_items.h"
#include "economy/popups/page_arrows.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/reactive/rx.h"
#include "engine/sdk/plovix.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

using page_arrows::ShowOrHide;

namespace {

void RemoveShowListeners(UIAnimatedButtonWrapper* button) {
    MTweens::MTweenAnimation* show = button ? button->ShowAnimation() : nullptr;
    if (!show) return;
    show->OnSetBeginState().RemoveAllListeners();
    show->OnSetEndState().RemoveAllListeners();
}

}  // namespace

void ShopScreenTab::Awake() {
    if (engine::ScrollSnap* scroll = horizontalScrollSnap.Get()) {
        // Cells lock in all pages when the scroll starts to move; OnPageChanged unlocks only those
        // of the page it is given.
        scroll->OnSelectionChangeStart.AddListener([this] { SetIsInteractable(false); }, this);
        scroll->OnPageChange.AddListener([this](int index) { OnPageChanged(index, true); }, this);
        scroll->OnSelectionChangeEnd.AddListener([this](int index) { OnPageChanged(index, false); }, this);
    }
    page_arrows::Connect(*this, horizontalScrollSnap, previousPageButton.Get(), nextPageButton.Get());
    if (UIAnimatedButtonWrapper* active = activeRouletteButton.Get())
        active->OnClick().AddListener([this] { OnActiveRouletteClick(); }, this);
    _equipListener = ShopEquippedItems::OnItemEquipped.Add(
        [this](kitchen::ItemType type, const std::string& key) {
            // Equips of other types belong to other tabs. For this type the listener clears the
            // frame of every cell whose item has another key, but selects nothing itself; that is
            // left to Select.
            if (type != ItemType()) return;
            for (ShopScreenGroup* group : Groups())
                for (ShopScreenPage* page : group->Pages())
                    for (ShopScreenCell* cell : page->Cells())
                        if (ShopItemBase* item = cell->ShopItem(); item && item->ContentKey() != key) cell->Unselect(true);
        },
        this);
    ResetButtonGroups();
}

void ShopScreenTab::Start() {
    _coinsSubscription.Set(
        StatisticsManager::Instance()->CoinsCount().Subscribe([this](const int&) { CheckRouletteButtonGroup(); }).AddTo(
            this));
}

void ShopScreenTab::OnDestroy() {
    if (engine::ScrollSnap* scroll = horizontalScrollSnap.Get()) {
        scroll->OnSelectionChangeStart.RemoveAllListeners();
        scroll->OnPageChange.RemoveAllListeners();
        scroll->OnSelectionChangeEnd.RemoveAllListeners();
    }
    page_arrows::RemoveClickListeners(
        {previousPageButton.Get(), nextPageButton.Get(), activeRouletteButton.Get(), inactiveRouletteButton.Get()});
    ShopEquippedItems::OnItemEquipped.Remove(_equipListener);
    // A roulette cut short by the popup's end never keeps the interface locked.
    if (_rouletteRunning) GUIManager::InputEnable(this);
    _rouletteRunning = false;
}

void ShopScreenTab::ResetButtonGroups() {
    for (const ButtonGroupInfo& group : buttonGroupInfos) {
        for (const auto& animation : group.animations)
            if (animation) animation->SetBeginState();
        if (engine::GameObject* root = group.groupRoot.Get()) CommonUtility::SetObjectActive(root, false);
    }
}

void ShopScreenTab::Initialize(const ShopInfo::ShopItemsTypesGroupInfo& info) {
    _info = info;
    for (auto& group : _groups)
        if (group) engine::Destroy(group->GetGameObject());
    _groups.clear();
    engine::ScrollSnap* scroll = horizontalScrollSnap.Get();
    if (ShopScreenGroup* source = groupTemplate.Get())
        for (const ShopInfo::ShopItemsGroupInfo& record : info.costsGroups) {
            ShopScreenGroup* group = engine::Instantiate(source, GetTransform(), false);
            if (!group) continue;
            group->Initialize(record, this, scroll);
            _groups.emplace_back(group);
        }
    // The roulette buttons start hidden; CheckRouletteButtonGroup brings the active one in once
    // the current page has closed items.
    ShowOrHide(activeRouletteButton.Get(), false, true);
    ShowOrHide(inactiveRouletteButton.Get(), false, true);
    if (engine::GameObject* dot = paginationToggleTemplate.Get())
        for (int i = 0; i < PagesCount(); ++i) engine::Instantiate(dot, paginationToggleParent.Get(), false);
    if (PagesCount() == 1) page_arrows::Update(previousPageButton.Get(), nextPageButton.Get(), 0, 1, true);
}

std::vector<ShopScreenGroup*> ShopScreenTab::Groups() const {
    std::vector<ShopScreenGroup*> out;
    for (const auto& group : _groups)
        if (group) out.push_back(group.Get());
    return out;
}

int ShopScreenTab::PagesCount() const {
    int count = 0;
    for (ShopScreenGroup* group : Groups()) count += static_cast<int>(group->Pages().size());
    return count;
}

void ShopScreenTab::SetIsInteractable(bool interactable) {
    for (ShopScreenGroup* group : Groups()) group->SetIsInteractable(interactable);
}

// Walks the groups and subtracts each one's page count until the index falls inside a group. With
// groups of 2 and 3 pages, index 3 becomes 1 and gives the second group's second page, while index
// 5 gives null.
ShopScreenPage* ShopScreenTab::FindPage(int index) const {
    if (index < 0) return nullptr;
    for (ShopScreenGroup* group : Groups()) {
        const std::vector<ShopScreenPage*> pages = group->Pages();
        if (index < static_cast<int>(pages.size())) return pages[static_cast<size_t>(index)];
        index -= static_cast<int>(pages.size());
    }
    return nullptr;
}

ShopScreenGroup* ShopScreenTab::GroupOf(const ShopScreenPage* page) const {
    for (ShopScreenGroup* group : Groups())
        for (ShopScreenPage* candidate : group->Pages())
            if (candidate == page) return group;
    return nullptr;
}

void ShopScreenTab::OnPageChanged(int index, bool withArrows) {
    ShopScreenPage* page = FindPage(index);
    if (!page) return;
    page->SetIsInteractable(true);
    if (ShopScreenGroup* group = GroupOf(page)) {
        if (engine::Text* label = groupNameLabel.Get())
            label->SetText(engine::sdk::Plovix::getLocalizedString(group->Info().groupKey));
        ShowButtonsGroup(group->Info().buttonsGroupType);
    }
    if (withArrows) UpdateArrows(index, false);
}

void ShopScreenTab::UpdateArrows(int index, bool immediately) {
    page_arrows::Update(previousPageButton.Get(), nextPageButton.Get(), index, PagesCount(), immediately);
}

// Counts pages while searching for the item's cell, so index matches the one FindPage takes. A
// null item, or one not in this tab, leaves selection and scroll as they are.
void ShopScreenTab::ShowPage(const ShopItemBase* item) {
    int index = 0;
    for (ShopScreenGroup* group : Groups())
        for (ShopScreenPage* page : group->Pages()) {
            for (ShopScreenCell* cell : page->Cells()) {
                if (!item || cell->ShopItem() != item) continue;
                cell->Select(true);
                engine::Ref<ShopScreenTab> self(this);
                // The page's group name as well, whether or not the jump
                // below changes the scroll's page.
                _showPageFrame.Set(engine::Rx::NextFrame()
                                       .Subscribe([self, index] {
                                           // The tab may be gone by the next frame, which the Ref
                                           // shows. Arrows are left out here because UpdateArrows
                                           // below sets them in the same call as the jump.
                                           if (self) self->OnPageChanged(index, false);
                                       })
                                       .AddTo(this));
                if (engine::ScrollSnap* scroll = horizontalScrollSnap.Get()) {
                    scroll->SetCurrentScreen(index);
                    scroll->UpdateLayout();
                }
                UpdateArrows(index, true);
                return;
            }
            ++index;
        }
}

void ShopScreenTab::Show() { GetGameObject()->SetActive(true); }

void ShopScreenTab::Hide() {
    ResetButtonGroups();
    // Without this a waiting listener could still show the active button after the tab is hidden.
    RemoveRouletteListeners();
    GetGameObject()->SetActive(false);
}

void ShopScreenTab::ShowButtonsGroup(ButtonsGroupType type) {
    for (const ButtonGroupInfo& group : buttonGroupInfos) {
        const bool shown = group.groupType == type;
        for (const auto& animation : group.animations) {
            if (!animation) continue;
            if (shown)
                animation->PlayForward();
            else
                animation->SetBeginState();
        }
        if (engine::GameObject* root = group.groupRoot.Get()) CommonUtility::SetObjectActive(root, shown);
    }
    CheckRouletteButtonGroup();
}

void ShopScreenTab::RemoveRouletteListeners() {
    RemoveShowListeners(activeRouletteButton.Get());
    RemoveShowListeners(inactiveRouletteButton.Get());
}

// A fixed Coins price wins over an upgradable one wherever each stands in the list: with an
// upgradable value first and 100 coins second, the price is 100. The upgradable price depends on
// how many items of the group are open, so it may change after a purchase. On return cost points
// at the value held in the group's info, or is null when kNoRoulettePrice is returned.
int ShopScreenTab::GetRouletteCost(const ShopScreenPage* page, CostValue*& cost) const {
    cost = nullptr;
    const ShopScreenGroup* group = GroupOf(page);
    if (!group) return kNoRoulettePrice;
    for (CostValue* candidate : group->Info().costsValues)
        if (candidate && candidate->CostType() == CostType::Coins) {
            if (auto* coins = dynamic_cast<CoinsCostValue*>(candidate)) {
                cost = coins;
                return coins->CoinsValue();
            }
            // Only the first Coins entry is tried; if it is of another class, the search moves on
            // to upgradable prices.
            break;
        }
    for (CostValue* candidate : group->Info().costsValues)
        if (candidate && candidate->CostType() == CostType::CoinsUpgradable) {
            if (auto* upgradable = dynamic_cast<CoinsUpgradableCostValue*>(candidate)) {
                cost = upgradable;
                return upgradable->GetCost(page->OpenedNotDefaultCount());
            }
            break;
        }
    return kNoRoulettePrice;
}

void ShopScreenTab::CheckRouletteButtonGroup() {
    // This runs on every page and balance change, so the listener of an earlier call is dropped
    // before a new one is added; otherwise they would pile up.
    RemoveRouletteListeners();
    engine::ScrollSnap* scroll = horizontalScrollSnap.Get();
    ShopScreenPage* page = scroll ? FindPage(scroll->CurrentPage()) : nullptr;
    UIAnimatedButtonWrapper* active = activeRouletteButton.Get();
    UIAnimatedButtonWrapper* inactive = inactiveRouletteButton.Get();
    if (!page || !page->ContainsClosedItems()) {
        ShowOrHide(active, false, false);
        ShowOrHide(inactive, false, false);
        return;
    }
    CostValue* cost = nullptr;
    const std::string price = std::to_string(GetRouletteCost(page, cost));
    for (const auto& label : rouletteCostLabels)
        if (label) label->SetText(price);
    MTweens::MTweenAnimation* inactiveShow = inactive ? inactive->ShowAnimation() : nullptr;
    if (!inactiveShow) {
        ShowOrHide(active, true, false);
        return;
    }
    // The active button comes into view once the inactive one is hidden.
    engine::Ref<UIAnimatedButtonWrapper> shown(active);
    engine::Ref<MTweens::MTweenAnimation> hiding(inactiveShow);
    // Added before Hide, so that the event is caught even if Hide reaches the begin state at once.
    inactiveShow->OnSetBeginState().AddListener(
        [shown, hiding] {
            if (hiding) hiding->OnSetBeginState().RemoveAllListeners();
            if (shown) shown->Show(false);
        },
        this);
    inactive->Hide(false);
}

void ShopScreenTab::OnActiveRouletteClick() {
    // A second click during a roulette would overwrite the page's stored callback and could buy a
    // second item.
    if (_rouletteRunning) return;
    engine::ScrollSnap* scroll = horizontalScrollSnap.Get();
    ShopScreenPage* page = scroll ? FindPage(scroll->CurrentPage()) : nullptr;
    if (!page) return;
    CostValue* cost = nullptr;
    const int price = GetRouletteCost(page, cost);
    // The balance must cover the price in full: at a price of 100, 100 coins go on and 99 stop
    // here.
    if (StatisticsManager::Instance()->CoinsCount().Value() < price) return;
    // Flag and lock come before the call, because the page may run the callback before returning,
    // for instance with one closed cell. Set afterwards, they would stay on with nothing left to
    // clear them.
    _rouletteRunning = true;
    GUIManager::InputDisable(this);
    engine::Ref<ShopScreenTab> self(this);
    page->PlayRouletteAnimation(cost, [self] {
        ShopScreenTab* tab = self.Get();
        if (!tab) return;
        tab->_rouletteRunning = false;
        GUIManager::InputEnable(tab);
        // The purchase may have opened the page's last closed item or changed an upgradable price,
        // so buttons and labels are worked out again.
        tab->CheckRouletteButtonGroup();
    });
}

}  // namespace kitchen
