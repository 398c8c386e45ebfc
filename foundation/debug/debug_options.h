#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "foundation/debug/debug_console.h"

namespace kitchen {

// The game's cheats on the debug console: level jumps, coins and gems,
// unlocking every item, and the current recipe's dish kind.
class DebugOptions : public IDebugOptionContainer {
public:
    // What the cheats do. The console sits below the game, so the game links
    // them at boot; an action left empty does nothing.
    struct Actions {
        std::function<void()> nextLevel;
        std::function<void()> previousLevel;
        std::function<void()> addMoney;
        std::function<void()> addGems;
        std::function<void()> openAll;
    };

    // The one shared options object; it is on the console's panel. An engine
    // reset restores its start values.
    static DebugOptions& Current();

    // Kept for the whole run, across engine resets.
    static void SetActions(Actions actions);

    DebugOptions(const DebugOptions&) = delete;
    DebugOptions& operator=(const DebugOptions&) = delete;

    // Raised with the options object and the name of the property that changed.
    engine::Action<DebugOptions*, std::string_view> PropertyChanged;

    void NextLevel();
    void PreviousLevel();
    void AddMoney();
    void AddGems();
    // Opens every item of the shop for free, type by type in declaration order.
    void OpenAll();
    void NextColorScheme() {}
    void PreviousLColorScheme() {}

    const std::string& RecipeType() const { return recipeType; }
    // The restaurant writes the current recipe's dish kind here at every order.
    void SetRecipeType(std::string value);

    void OnPropertyChanged(std::string_view name);

    std::vector<DebugOption> GetOptions() override;

private:
    DebugOptions() = default;

    std::string recipeType = "empty";
    Actions actions;
};

}  // namespace kitchen
