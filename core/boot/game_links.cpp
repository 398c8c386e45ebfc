#include "core/boot/game_links.h"

#include <vector>

#include "core/progress/player_progress.h"
#include "core/recipes/shop_ingredients.h"
#include "core/game/game_manager.h"
#include "core/settings/game_settings.h"
#include "economy/items/ingredient_shop_item.h"
#include "economy/items/item_type.h"
#include "economy/items/shop_item_base.h"
#include "economy/items/shop_item_catalog.h"
#include "economy/statistics/currency_collect_effect.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/util/log.h"
#include "foundation/debug/debug_options.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/widgets/currency_link.h"

namespace kitchen {

namespace {

// The statistics are made afresh after an engine reset, so every answer asks
// for the current ones.
class StatisticsLinks : public ICurrencyLink, public IPlayerProgress {
public:
    IntPrefsReactiveProperty& CoinsCount() override { return StatisticsManager::Instance()->CoinsCount(); }
    IntPrefsReactiveProperty& GemsCount() override { return StatisticsManager::Instance()->GemsCount(); }
    void OfferCollectEffects(ICurrencyCollectEffect* coins, ICurrencyCollectEffect* gems) override {
        if (coins) CurrencyCollectEffects::Register(CurrencyType::Coins, coins);
        if (gems) CurrencyCollectEffects::Register(CurrencyType::Gems, gems);
    }

    int CurrentLevelNumber() const override { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }
    bool IsNewUser() const override { return StatisticsManager::Instance()->IsNewUser().Value(); }
};

// The shop's ingredient items, asked of the shop catalogue (the shop
// registers itself as it): the open ones, then the closed ones, each in
// catalogue order.
std::vector<ShopIngredient> CatalogueIngredients() {
    std::vector<ShopIngredient> items;
    const IShopItemCatalog* catalog = ShopItemCatalog::Current();
    if (!catalog) return items;
    for (bool opened : {true, false}) {
        std::vector<ShopItemBase*> found;
        if (!catalog->TryGetAll(ItemType::Ingredient, opened, found)) continue;
        for (ShopItemBase* item : found)
            if (auto* ingredient = dynamic_cast<IngredientShopItem*>(item))
                items.push_back({ingredient->ingredientType, ingredient->IsOpen()});
    }
    return items;
}

// The level buttons move the game that runs; they never create a game
// manager of their own.
GameManager* RunningGameManager() {
    GameManager* manager = GameManager::InstanceIfExist();
    if (!manager) engine::Log::Warning("Debug options: no game manager to change the level");
    return manager;
}

void OpenAllItems() {
    const IShopItemCatalog* catalog = ShopItemCatalog::Current();
    if (!catalog) {
        engine::Log::Warning("Debug options: no shop catalogue to open the items of");
        return;
    }
    for (const auto& member : EnumMembers<ItemType>()) {
        // Open items stay as they are, so only the locked ones are asked for.
        std::vector<ShopItemBase*> items;
        if (!catalog->TryGetAll(member.value, false, items)) continue;
        for (ShopItemBase* item : items)
            if (item) item->Open(OpenItemMethodType::Free, nullptr);
    }
}

DebugOptions::Actions Cheats() {
    DebugOptions::Actions actions;
    actions.nextLevel = [] {
        if (GameManager* manager = RunningGameManager()) manager->CreateNextLevel();
    };
    actions.previousLevel = [] {
        if (GameManager* manager = RunningGameManager()) manager->CreatePrevLevel();
    };
    actions.addMoney = [] { StatisticsManager::Instance()->AddCoinsButton(); };
    actions.addGems = [] { StatisticsManager::Instance()->AddGemsButton(); };
    actions.openAll = OpenAllItems;
    return actions;
}

}  // namespace

void InstallGameLinks() {
    static StatisticsLinks statistics;
    CurrencyLink::Set(&statistics);
    PlayerProgress::Set(&statistics);
    PopupManager::UseNewHubScreenWhen([] { return GameSettings::Instance()->useNewHubScreen; });
    DebugOptions::SetActions(Cheats());
    ShopIngredients::Link(CatalogueIngredients);
}

}  // namespace kitchen
