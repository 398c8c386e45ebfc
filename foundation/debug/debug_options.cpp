/*
 * Turns the cheats into console options and forwards each press to the action linked for it. The
 * first call to Current puts the shared object on the console's panel, so the options are missing
 * there until something calls it; SetActions does so too.
 */
#include "foundation/debug/debug_options.h"

#include "engine/core/engine.h"

namespace kitchen {

DebugOptions& DebugOptions::Current() {
    static DebugOptions current;
    static const bool registered = [] {
        DebugConsole::AddOptionContainer(&current);
        // The reset writes the field directly, so no change is announced, and drops all listeners.
        // The linked actions are left as they are.
        engine::Engine::AddResetHook([] {
            current.recipeType = "empty";
            current.PropertyChanged.Clear();
        });
        return true;
    }();
    (void)registered;
    return current;
}

void DebugOptions::SetActions(Actions actions) { Current().actions = std::move(actions); }

namespace {

void Run(const std::function<void()>& action) {
    // Calling an empty std::function throws, so an action that was not linked is skipped.
    if (action) action();
}

}  // namespace

void DebugOptions::NextLevel() { Run(actions.nextLevel); }

void DebugOptions::PreviousLevel() { Run(actions.previousLevel); }

void DebugOptions::AddMoney() { Run(actions.addMoney); }

void DebugOptions::AddGems() { Run(actions.addGems); }

void DebugOptions::OpenAll() { Run(actions.openAll); }

void DebugOptions::SetRecipeType(std::string value) {
    // Stored before the event is raised, so listeners read the new value. Setting an equal value
    // raises it as well.
    recipeType = std::move(value);
    OnPropertyChanged("RecipeType");
}

void DebugOptions::OnPropertyChanged(std::string_view name) { PropertyChanged.Invoke(this, name); }

std::vector<DebugOption> DebugOptions::GetOptions() {
    // The press callback holds only the member pointer and goes through Current, so a returned
    // option stays usable after the list is gone.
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
