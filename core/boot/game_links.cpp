#include "core/boot/game_links.h"

#include <vector>

#include "core/application/application_manager.h"
#include "core/game/time_scale_link.h"
#include "core/level/level_links.h"
#include "core/level/table.h"
#include "core/progress/player_progress.h"
#include "core/recipes/shop_ingredients.h"
#include "core/game/game_manager.h"
#include "core/settings/game_settings.h"
#include "economy/items/ingredient_shop_item.h"
#include "economy/items/item_type.h"
#include "economy/items/kitchen_shop_item.h"
#include "economy/items/shop_equipped_items.h"
#include "economy/items/shop_item_base.h"
#include "economy/items/shop_item_catalog.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/currency_collect_effect.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/util/log.h"
#include "foundation/debug/debug_options.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/widgets/currency_link.h"
#include "world/showdown/boss_hub_scene.h"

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

// The kitchen of the boss hub when the day's hub is the boss's.
KitchenShopItem* BossKitchen() {
    GameManager* game = GameManager::InstanceIfExist();
    IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
    auto* boss = restaurant ? dynamic_cast<BossHubScene*>(restaurant->CurrentHubScene()) : nullptr;
    return boss ? boss->GetKitchenShopItem() : nullptr;
}

// The level's view of the economy and the stations: the equipped items, the
// kitchen's tables, the live ingredients and the ingredient items.
class EconomyLevelLinks : public ILevelLinks {
public:
    int CurrentLevelNumber() override { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }

    std::vector<engine::Object*> CollectCustomization() override {
        std::vector<engine::Object*> items;
        const ShopManager* shop = ShopManager::Instance();
        const ShopEquippedItems& equipped = StatisticsManager::Instance()->CurrentShopEquippedItems();
        for (const auto& member : EnumMembers<ItemType>()) {
            std::string key;
            equipped.TryGetEquippedItem(member.value, key);
            ShopItemBase* item = nullptr;
            if (shop->TryGetCurrentOrDefaultShopItem(key, member.value, item) && item) items.push_back(item);
        }
        return items;
    }

    // On the boss hub its own kitchen stands in for the equipped one.
    bool TryGetKitchenTables(const std::vector<engine::Object*>& customization, KitchenTables& tables) override {
        KitchenShopItem* kitchen = BossKitchen();
        for (auto it = customization.begin(); !kitchen && it != customization.end(); ++it)
            kitchen = dynamic_cast<KitchenShopItem*>(*it);
        if (!kitchen) return false;
        engine::GameObject* common = kitchen->CommonTableTemplate();
        engine::GameObject* customer = kitchen->CustomerTableTemplate();
        tables.common = common ? common->GetComponent<Table>() : nullptr;
        tables.customer = customer ? customer->GetComponent<Table>() : nullptr;
        return true;
    }

    void ClearLiveIngredients() override { CuttablesController::Clear(); }

    void OpenIngredient(IngredientType type) override {
        for (IngredientShopItem* item : ShopManager::Instance()->IngredientsShopItems())
            if (item && item->ingredientType == type) {
                item->Open(OpenItemMethodType::Free, nullptr);
                return;
            }
    }
};

// The shop's ingredient items, asked of the shop catalogue (the shop
// registers itself as it): the open ones, then the closed ones, each in
// catalogue order.
std::vector<ShopIngredient> CatalogueIngredients() {
    std::vector<ShopIngredient> items;
    for (const IngredientShopItem* item : CatalogueIngredientItems()) items.push_back({item->ingredientType, item->IsOpen()});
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

// Time-scale requests of the stations reach the application manager.
class ApplicationTimeScale : public ITimeScale {
public:
    void ChangeTimeScale(const TimeScaleDesc& desc) override {
        ApplicationManager::Instance()->ChangeTimeScale(desc.resultTimeScale, desc.duration, desc.curve,
                                                        desc.priority, desc.isForced);
    }
};

}  // namespace

void InstallGameLinks() {
    static ApplicationTimeScale timeScale;
    TimeScaleLink::Set(&timeScale);
    static StatisticsLinks statistics;
    static EconomyLevelLinks level;
    LevelLinks::Set(&level);
    CurrencyLink::Set(&statistics);
    PlayerProgress::Set(&statistics);
    PopupManager::UseNewHubScreenWhen([] { return GameSettings::Instance()->useNewHubScreen; });
    DebugOptions::SetActions(Cheats());
    ShopIngredients::Link(CatalogueIngredients);
}

}  // namespace kitchen
