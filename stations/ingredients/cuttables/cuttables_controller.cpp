/*
 * Keeps one shared, non-owning list of ingredient pointers and one removal event, both created on
 * first use. Registering ignores null and duplicates, and unregistering raises the event only for
 * a pointer that was listed.
 */
#include "stations/ingredients/cuttables/cuttables_controller.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace kitchen {

namespace {

struct Registry {
    std::vector<Cuttable*> cuttables;
    engine::Action<Cuttable*> onRemove;
};

Registry& State() {
    static Registry registry;
    // The static initialiser runs once, so the reset hook is added a single time however often
    // State() is called. The hook drops the listeners as well as the list.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] {
            registry.cuttables.clear();
            registry.onRemove.Clear();
        });
        return true;
    }();
    (void)hooked;
    return registry;
}

}  // namespace

// This is the live list, so a loop that may register or unregister ingredients must walk a copy.
const std::vector<Cuttable*>& CuttablesController::Cuttables() { return State().cuttables; }

engine::Action<Cuttable*>& CuttablesController::OnRemove() { return State().onRemove; }

void CuttablesController::Register(Cuttable* cuttable) {
    auto& list = State().cuttables;
    if (!cuttable || std::find(list.begin(), list.end(), cuttable) != list.end()) return;
    list.push_back(cuttable);
}

void CuttablesController::Unregister(Cuttable* cuttable) {
    auto& list = State().cuttables;
    const auto found = std::find(list.begin(), list.end(), cuttable);
    if (found == list.end()) return;
    list.erase(found);
    // Raised after the erase, so a listener that reads Cuttables() no longer finds the ingredient.
    State().onRemove.Invoke(cuttable);
}

void CuttablesController::Initialize() { State().cuttables.clear(); }

void CuttablesController::Clear() { State().cuttables.clear(); }

}  // namespace kitchen
