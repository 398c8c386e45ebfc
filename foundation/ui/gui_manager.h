#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "foundation/singletons/scene_singleton.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/screens/screen_manager.h"

namespace kitchen {

class UIValueCounter;

// The root of the user interface: the references everyone uses to reach the
// UI, the loading overlay, and the input lock. Any number of components can
// each take the lock; UI input stays off while at least one holds it.
class GUIManager : public SceneSingleton<GUIManager> {
public:
    using ScreenCallback = std::function<void(CustomUI::Screen*)>;
    using PopupCallback = std::function<void(Popup*)>;

    engine::EventSystem* EventSystem() const { return eventSystems.Get(); }
    CustomUI::ScreenManager* ScreenManager() const { return screenManager.Get(); }
    kitchen::PopupManager* PopupManager() const { return popupManager.Get(); }
    engine::Camera* GuiCamera() const { return guiCamera.Get(); }

    void ShowLoading(bool immediately);
    // Without immediately the overlay stays on until its animation has
    // played back to its begin state.
    void HideLoading(bool immediately);

    // The lock counts holders, not calls: a holder that disables twice and
    // enables once has released it. Destroyed holders stop counting.
    void Input(engine::Component* sender, bool enable);
    // Current holders (live ones), in the order they took the lock.
    std::vector<engine::Component*> InputHolders() const;

    static void InputDisable(engine::Component* sender);
    static void InputEnable(engine::Component* sender);
    // Either callback may be none.
    static void ShowScreen(CustomUI::ScreenType screenType, ScreenCallback onShowStart,
                           ScreenCallback onShowComplete);
    // The popup shown, or none.
    static Popup* ShowPopup(PopupType type, PopupCallback onShowCallback, PopupCallback onHideCallback);
    // The coin and gem counters shown above the screens; none without a root.
    static UIValueCounter* CoinsCounter();
    static UIValueCounter* GemsCounter();

    // Authored in the scene.
    engine::Ref<engine::EventSystem> eventSystems;
    engine::Ref<CustomUI::ScreenManager> screenManager;
    engine::Ref<kitchen::PopupManager> popupManager;
    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<MTweens::MTweenAnimation> loadingAnimation;

protected:
    void Awake() override;
    void Update() override;

private:
    // Drops holders that have been destroyed; true when any was dropped.
    bool DropDeadHolders();
    void SwitchDispatcher(bool on);

    // Run-time only: a clone starts with no holders.
    struct Holders {
        std::vector<engine::Ref<engine::Component>> list;
        Holders() = default;
        Holders(const Holders&) {}
        Holders& operator=(const Holders&) { return *this; }
    } disablesInput;
};

}  // namespace kitchen
