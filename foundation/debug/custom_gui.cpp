/*
 * Turns a gesture into an open or closed debug console and keeps an overlay component in step with
 * it. Update polls the input, Toggle flips the shared flag and the console, and the overlay raises
 * onDebugGUI while the flag is set, provided CustomDebug::Enable allows it. The flags and handler
 * lists are static, so they outlast an instance and are put back by a reset hook instead.
 */
#include "foundation/debug/custom_gui.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "foundation/debug/custom_debug.h"
#include "foundation/debug/debug_console.h"

namespace kitchen {

namespace {

constexpr int kToggleTouchCount = 4;
constexpr int kRightMouseButton = 1;

// A new run starts with the console hidden and no handlers.
void EnsureRunReset() {
    // The static's initialiser runs once, so repeated calls from Enable and Awake register a
    // single hook.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] {
            CustomGUI::needShowDebugForced = true;
            CustomGUI::needShowDebugGUI = false;
            CustomGUI::needShowDebugSwitch = false;
            CustomGUI::onDebugGUI.Clear();
            CustomGUI::onDebugGUIEnter.Clear();
            CustomGUI::onDebugGUIExit.Clear();
        });
        return true;
    }();
    (void)hooked;
}

engine::ListenerId AddThroughInstance(engine::Action<>& action, std::function<void()> handler) {
    // Instance is called first because it can create the overlay's object; the handler lists
    // themselves are static.
    if (!CustomGUI::Instance()) return {};
    return action.Add(std::move(handler));
}

void RemoveThroughInstance(engine::Action<>& action, engine::ListenerId id) {
    if (!CustomGUI::Instance()) return;
    action.Remove(id);
}

}  // namespace

bool CustomDebug::Enable() {
    EnsureRunReset();
    return isDevelopmentBuild || CustomGUI::needShowDebugForced;
}

void CustomGUI::GUIDebug::OnGUI() {
    if (!IsActiveAndEnabled()) return;
    // Checked here as well because Update returns early when the debug layer is off, leaving the
    // overlay's enabled state as it was.
    if (NeedShowDebugGUI()) onDebugGUI.Invoke();
}

bool CustomGUI::NeedShowDebugGUI() { return CustomDebug::Enable() && needShowDebugGUI; }

engine::ListenerId CustomGUI::AddOnDebugGUI(std::function<void()> handler) {
    return AddThroughInstance(onDebugGUI, std::move(handler));
}
void CustomGUI::RemoveOnDebugGUI(engine::ListenerId id) { RemoveThroughInstance(onDebugGUI, id); }
engine::ListenerId CustomGUI::AddOnDebugGUIEnter(std::function<void()> handler) {
    return AddThroughInstance(onDebugGUIEnter, std::move(handler));
}
void CustomGUI::RemoveOnDebugGUIEnter(engine::ListenerId id) { RemoveThroughInstance(onDebugGUIEnter, id); }
engine::ListenerId CustomGUI::AddOnDebugGUIExit(std::function<void()> handler) {
    return AddThroughInstance(onDebugGUIExit, std::move(handler));
}
void CustomGUI::RemoveOnDebugGUIExit(engine::ListenerId id) { RemoveThroughInstance(onDebugGUIExit, id); }

void CustomGUI::Awake() {
    SceneSingleton<CustomGUI>::Awake();
    EnsureRunReset();
    GUIDebug* overlay = GetComponent<GUIDebug>();
    if (!overlay) overlay = GetGameObject()->AddComponent<GUIDebug>();
    guiDebug = overlay;
    overlay->SetEnabled(NeedShowDebugGUI());
}

void CustomGUI::Update() {
    if (!CustomDebug::Enable()) return;
    UpdateSwitch();
    // Comes after UpdateSwitch so that the overlay follows a toggle in the same update.
    if (GUIDebug* overlay = guiDebug.Get()) overlay->SetEnabled(NeedShowDebugGUI());
}

void CustomGUI::UpdateSwitch() {
    // A desktop window plays the mouse as a finger, so touch is on there
    // too: the right button toggles beside the four fingers.
    const bool fourFingers = engine::Input::TouchSupported() && engine::Input::TouchCount() == kToggleTouchCount;
    if (fourFingers || engine::Input::GetMouseButtonDown(kRightMouseButton)) {
        // The flag latches while the gesture lasts: four fingers held over many updates toggle
        // once, and the next toggle needs an update without the gesture.
        if (!needShowDebugSwitch) {
            needShowDebugSwitch = true;
            Toggle();
        }
    } else {
        needShowDebugSwitch = false;
    }
}

void CustomGUI::Toggle() {
    // Read before the flip, so the flag already holds its new value when the console is called.
    const bool wasShown = needShowDebugGUI;
    needShowDebugGUI = !needShowDebugGUI;
    if (wasShown)
        DebugConsole::HideConsole();
    else
        DebugConsole::ShowConsole(DebugConsoleTab::Options, true);
}

}  // namespace kitchen
