#include "foundation/debug/debug_options.h"

#include "core/settings/game_manager.h"
#include "economy/items/item_type.h"
#include "economy/items/shop_item_base.h"
#include "economy/items/shop_item_catalog.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

// The level buttons move the game that runs; they never create a game
// manager of their own.
GameManager* RunningGameManager() {
    GameManager* manager = GameManager::InstanceIfExist();
    if (!manager) engine::Log::Warning("Debug options: no game manager to change the level");
    return manager;
}

}  // namespace

DebugOptions& DebugOptions::Current() {
    static DebugOptions current;
    static const bool registered = [] {
        DebugConsole::AddOptionContainer(&current);
        engine::Engine::AddResetHook([] {
            current.recipeType = "empty";
            current.PropertyChanged.Clear();
        });
        return true;
    }();
    (void)registered;
    return current;
}

void DebugOptions::NextLevel() {
    if (GameManager* manager = RunningGameManager()) manager->CreateNextLevel();
}

void DebugOptions::PreviousLevel() {
    if (GameManager* manager = RunningGameManager()) manager->CreatePrevLevel();
}

void DebugOptions::AddMoney() { StatisticsManager::Instance()->AddCoinsButton(); }

void DebugOptions::AddGems() { StatisticsManager::Instance()->AddGemsButton(); }

void DebugOptions::OpenAll() {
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

void DebugOptions::SetRecipeType(std::string value) {
    recipeType = std::move(value);
    OnPropertyChanged("RecipeType");
}

void DebugOptions::OnPropertyChanged(std::string_view name) { PropertyChanged.Invoke(this, name); }

std::vector<DebugOption> DebugOptions::GetOptions() {
    auto button = [](const char* name, void (DebugOptions::*action)()) {
        DebugOption option;
        option.name = name;
        option.kind = DebugOption::Kind::Button;
        option.press = [action] { (Current().*action)(); };
        return option;
    };
    DebugOption recipe;
    recipe.name = "RecipeType";
    recipe.kind = DebugOption::Kind::Field;
    recipe.get = [] { return Current().RecipeType(); };
    recipe.set = [](std::string value) { Current().SetRecipeType(std::move(value)); };
    return {
        button("NextLevel", &DebugOptions::NextLevel),
        button("PreviousLevel", &DebugOptions::PreviousLevel),
        button("AddMoney", &DebugOptions::AddMoney),
        button("AddGems", &DebugOptions::AddGems),
        button("OpenAll", &DebugOptions::OpenAll),
        recipe,
        button("NextColorScheme", &DebugOptions::NextColorScheme),
        button("PreviousLColorScheme", &DebugOptions::PreviousLColorScheme),
    };
}

}  // namespace kitchen
