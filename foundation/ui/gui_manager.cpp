/*
 * Runs the loading overlay and the UI input lock, and passes requests for screens, popups and
 * counters on to the managers the root refers to. The lock is a list of holders: Input adds or
 * removes one, and the event system's object is switched off while the list has entries. Update
 * prunes destroyed holders, so the lock also ends when its last holder dies. The static functions
 * find the root themselves and cope with its absence, so callers need no reference to it.
 */
#include "foundation/ui/gui_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/util/log.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_shared_objects.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

// The overlay starts hidden, whatever state it was saved in within the scene.
void GUIManager::Awake() {
    SceneSingleton<GUIManager>::Awake();
    HideLoading(true);
}

void GUIManager::Update() {
    // A holder destroyed without releasing must not keep UI input off.
    if (DropDeadHolders() && disablesInput.list.empty()) SwitchDispatcher(true);
}

void GUIManager::ShowLoading(bool immediately) {
    // The object is switched on first, so the overlay shows even when there is no animation to
    // play.
    CommonUtility::SetObjectActive(loadingScreen.Get(), true);
    MTweens::MTweenAnimation* animation = loadingAnimation.Get();
    if (!animation) return;
    if (immediately)
        animation->SetEndState();
    else
        animation->PlayForward();
}

void GUIManager::HideLoading(bool immediately) {
    MTweens::MTweenAnimation* animation = loadingAnimation.Get();
    // Clears the listener of an earlier hide that is still playing, so repeated calls leave one
    // listener. Listeners added to this event from elsewhere are removed too.
    if (animation) animation->onSetBeginState.RemoveAllListeners();
    if (immediately || !animation) {
        if (animation) animation->SetBeginState();
        CommonUtility::SetObjectActive(loadingScreen.Get(), false);
        return;
    }
    // The animation may finish after the manager is gone, so the listener holds a Ref and checks
    // it rather than using this.
    engine::Ref<GUIManager> self(this);
    animation->onSetBeginState.AddListener(
        [self, animation]() {
            animation->onSetBeginState.RemoveAllListeners();
            if (GUIManager* gui = self.Get()) CommonUtility::SetObjectActive(gui->loadingScreen.Get(), false);
        },
        animation);
    animation->PlayBackward();
}

bool GUIManager::DropDeadHolders() {
    auto& list = disablesInput.list;
    const size_t before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const engine::Ref<engine::Component>& holder) {
                                  return !holder || holder->IsDestroyRequested();
                              }),
               list.end());
    // Tells Update whether the list changed, so that it switches the dispatcher on at the moment
    // the last holder drops out and not on every frame with an empty list.
    return list.size() != before;
}

void GUIManager::SwitchDispatcher(bool on) {
    // An auto-created root has no dispatcher; the holders are still counted.
    if (engine::EventSystem* events = eventSystems.Get())
        CommonUtility::SetObjectActive(events->GetGameObject(), on);
}

void GUIManager::Input(engine::Component* sender, bool enable) {
    // A component already being destroyed cannot take the lock, since it could not be relied on to
    // release it; an entry it still has is pruned by DropDeadHolders.
    if (!sender || sender->IsDestroyRequested()) return;
    // Pruning comes first so that the empty check below counts live holders alone.
    DropDeadHolders();
    auto& list = disablesInput.list;
    auto found =
        std::find_if(list.begin(), list.end(),
                     [sender](const engine::Ref<engine::Component>& holder) { return holder == sender; });
    if (enable) {
        if (found != list.end()) list.erase(found);
        // If A and B have both disabled input, A's release leaves B in the list and input stays
        // off; B's release empties the list and turns input on.
        if (list.empty()) SwitchDispatcher(true);
    } else {
        // A second disable from the same sender adds no second entry, so one enable is enough to
        // release it.
        if (found == list.end()) list.emplace_back(sender);
        SwitchDispatcher(false);
    }
}

std::vector<engine::Component*> GUIManager::InputHolders() const {
    std::vector<engine::Component*> result;
    // This const method skips dead holders without erasing them; the pointers are valid only as
    // long as the components live.
    for (const auto& holder : disablesInput.list)
        if (holder && !holder->IsDestroyRequested()) result.push_back(holder.Get());
    return result;
}

void GUIManager::InputDisable(engine::Component* sender) {
    if (!sender) return;
    if (GUIManager* gui = Instance()) gui->Input(sender, false);
}

void GUIManager::InputEnable(engine::Component* sender) {
    if (!sender) return;
    // Without a root nobody holds the lock, so there is nothing to release.
    if (GUIManager* gui = InstanceIfExist()) gui->Input(sender, true);
}

namespace {

// Follows root, screen manager and shared objects, giving null at the first missing link. It uses
// InstanceIfExist, so asking for a counter does not bring a root into being.
UISharedObjects* SharedObjects() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    return screens ? screens->UiSharedObjects() : nullptr;
}

}  // namespace

UIValueCounter* GUIManager::CoinsCounter() {
    UISharedObjects* shared = SharedObjects();
    return shared ? shared->CoinsCounter() : nullptr;
}

UIValueCounter* GUIManager::GemsCounter() {
    UISharedObjects* shared = SharedObjects();
    return shared ? shared->GemsCounter() : nullptr;
}

void GUIManager::ShowScreen(CustomUI::ScreenType screenType, ScreenCallback onShowStart,
                            ScreenCallback onShowComplete) {
    GUIManager* gui = Instance();
    CustomUI::ScreenManager* manager = gui ? gui->screenManager.Get() : nullptr;
    // On this path neither callback runs, so a caller must not rely on them to continue.
    if (!manager) {
        engine::Log::Warning("GUIManager has no screen manager to show " + EnumToString(screenType));
        return;
    }
    manager->ShowScreen(screenType, std::move(onShowStart), std::move(onShowComplete));
}

Popup* GUIManager::ShowPopup(PopupType type, PopupCallback onShowCallback, PopupCallback onHideCallback) {
    GUIManager* gui = Instance();
    kitchen::PopupManager* manager = gui ? gui->popupManager.Get() : nullptr;
    // As with screens, the callbacks are dropped here; the null result is how the caller learns
    // that nothing opened.
    if (!manager) {
        engine::Log::Warning("GUIManager has no popup manager to show " + EnumToString(type));
        return nullptr;
    }
    return manager->ShowPopup(type, std::move(onShowCallback), std::move(onHideCallback));
}

}  // namespace kitchen
