#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "foundation/ui/popups/popup.h"
#include "foundation/ui/popups/popup_type.h"
#include "foundation/ui/screens/screen.h"
#include "foundation/ui/screens/screen_type.h"

namespace kitchen::content {

// The UI root: GUIManager with the event system, the UI camera, the screen
// manager, the popup manager, the fade and boss covers and the loading
// overlay. Placed once in the main scene.
inline const std::string kGuiRootPath = "UI/GUI";

// Where the template of each screen and popup type lives ("UI/Screens/<Type>",
// "UI/Popups/<Type>"); the UI root links every type to its path.
std::string ScreenPath(CustomUI::ScreenType type);
std::string PopupPath(PopupType type);

// Shared set-up of screen and popup templates, for the screens and popups
// of the game: a full-screen rectangle with its own canvas, raycaster and
// canvas group.
void PrepareScreenObject(engine::GameObject& root);
void PreparePopupObject(engine::GameObject& root);
// Links the screen to its canvas and raycaster; with animated, adds a fade
// and scale-in show and a fade-out hide.
void ConfigureScreen(CustomUI::Screen& screen, CustomUI::ScreenType type, bool animated);
// Adds a fade and scale-in show animation and, with withHide, a fade-out
// hide (without it the popup closes by playing its show back).
void ConfigurePopup(Popup& popup, PopupType type, bool withHide);

template <class T>
T* BuildScreen(engine::GameObject& root, CustomUI::ScreenType type, bool animated) {
    PrepareScreenObject(root);
    T* screen = root.AddComponent<T>();
    ConfigureScreen(*screen, type, animated);
    return screen;
}

template <class T>
T* BuildPopup(engine::GameObject& root, PopupType type, bool withHide) {
    PreparePopupObject(root);
    T* popup = root.AddComponent<T>();
    ConfigurePopup(*popup, type, withHide);
    return popup;
}

// Registers the UI root and the screen and popup templates authored so far.
void RegisterUiTemplates();

}  // namespace kitchen::content
