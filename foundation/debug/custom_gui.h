#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "foundation/singletons/scene_singleton.h"

namespace kitchen {

// The debug layer's gesture and overlay: four fingers on a phone or the
// right mouse button toggle the debug console, and while it is open
// the overlay lets other components draw their debug widgets.
class CustomGUI : public SceneSingleton<CustomGUI> {
public:
    // The overlay: in each of the debug window's GUI passes while it is
    // enabled, it raises onDebugGUI.
    class GUIDebug : public engine::Component {
    public:
        void OnGUI();
    };

    // True until the remote configuration gives its debug switch.
    static inline bool needShowDebugForced = true;
    // Whether the console and the overlay are shown; false at the start of a run.
    static inline bool needShowDebugGUI = false;
    // Makes one gesture toggle once.
    static inline bool needShowDebugSwitch = false;
    static inline engine::Action<> onDebugGUI;
    // Never raised; kept for handlers that listen for them.
    static inline engine::Action<> onDebugGUIEnter;
    static inline engine::Action<> onDebugGUIExit;

    engine::Ref<GUIDebug> guiDebug;

    static bool NeedShowDebugGUI();

    // Handlers go through Instance, which creates the overlay's object when
    // missing; with no live instance (at teardown) nothing changes and the
    // id is none.
    static engine::ListenerId AddOnDebugGUI(std::function<void()> handler);
    static void RemoveOnDebugGUI(engine::ListenerId id);
    static engine::ListenerId AddOnDebugGUIEnter(std::function<void()> handler);
    static void RemoveOnDebugGUIEnter(engine::ListenerId id);
    static engine::ListenerId AddOnDebugGUIExit(std::function<void()> handler);
    static void RemoveOnDebugGUIExit(engine::ListenerId id);

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateSwitch();
    void Toggle();
};

}  // namespace kitchen
