/*
 * Keeps the console's state in one function-local object that the static methods read and change.
 * Options are not cached: listing them, pressing a button or reading a field asks the registered
 * containers again, so each call acts on what they offer at that moment. Containers are held as
 * raw pointers and are not owned, so each must be removed before it is destroyed.
 */
#include "foundation/debug/debug_console.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace kitchen {

namespace {

struct ConsoleState {
    bool shown = false;
    DebugConsoleTab tab = DebugConsoleTab::Options;
    bool entryCodeRequested = false;
    std::vector<IDebugOptionContainer*> containers;
};

ConsoleState& State() {
    static ConsoleState state;
    // The initializer runs once, on first use, so the hook is added a single time. It leaves
    // containers alone: DebugOptions registers itself only once and would otherwise be missing
    // from the panel after a reset.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] {
            state.shown = false;
            state.tab = DebugConsoleTab::Options;
            state.entryCodeRequested = false;
        });
        return true;
    }();
    (void)hooked;
    return state;
}

// The result points into options, so callers keep that list in a local while they use it. With
// duplicate names the first match wins.
const DebugOption* Find(const std::vector<DebugOption>& options, std::string_view name, DebugOption::Kind kind) {
    for (const auto& option : options)
        if (option.kind == kind && option.name == name) return &option;
    return nullptr;
}

}  // namespace

void DebugConsole::ShowConsole(DebugConsoleTab tab, bool requireEntryCode) {
    State().shown = true;
    State().tab = tab;
    State().entryCodeRequested = requireEntryCode;
}

void DebugConsole::HideConsole() {
    State().shown = false;
    State().entryCodeRequested = false;
}

bool DebugConsole::IsShown() { return State().shown; }
DebugConsoleTab DebugConsole::CurrentTab() { return State().tab; }
bool DebugConsole::EntryCodeRequested() { return State().entryCodeRequested; }

void DebugConsole::AddOptionContainer(IDebugOptionContainer* container) {
    auto& containers = State().containers;
    // Null is ignored, and a second add of the same container does not double its options.
    if (container && std::find(containers.begin(), containers.end(), container) == containers.end())
        containers.push_back(container);
}

void DebugConsole::RemoveOptionContainer(IDebugOptionContainer* container) {
    auto& containers = State().containers;
    containers.erase(std::remove(containers.begin(), containers.end(), container), containers.end());
}

std::vector<DebugOption> DebugConsole::Options() {
    std::vector<DebugOption> all;
    for (IDebugOptionContainer* container : State().containers) {
        auto options = container->GetOptions();
        all.insert(all.end(), options.begin(), options.end());
    }
    return all;
}

bool DebugConsole::PressButton(std::string_view name) {
    const auto options = Options();
    const DebugOption* option = Find(options, name, DebugOption::Kind::Button);
    // A button without an action counts as not found.
    if (!option || !option->press) return false;
    option->press();
    return true;
}

bool DebugConsole::TryReadField(std::string_view name, std::string& value) {
    const auto options = Options();
    const DebugOption* option = Find(options, name, DebugOption::Kind::Field);
    // On failure value keeps what the caller had in it.
    if (!option || !option->get) return false;
    value = option->get();
    return true;
}

}  // namespace kitchen
