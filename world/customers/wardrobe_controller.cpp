/*
 * Switches the restaurant between normal play and the wardrobe, and back. ShowWardrobe and
 * HideWardrobe form a pair: the screen, the customer's recipe emojis and the gems counter stay
 * switched over until the closing call restores them. That restoring is a callback handed to
 * TranslateCamera, which gives it to the camera or runs it itself when no move is possible. The
 * fade plane follows its own animation, and HideFade turns the plane off once that animation is
 * back at its start. A missing manager, restaurant or fade object skips its own step and lets the
 * others run.
 */
#include "world/customers/wardrobe_controller.h"

#include "core/camera/camera_controller.h"
#include "core/game/game_manager.h"
#include "core/settings/game_settings.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/widgets/ui_shared_objects.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "world/customers/customer_controller.h"

namespace kitchen {

namespace {

// Null when the GUI manager or its screen manager is absent, so a caller needs one test before it
// uses the result.
CustomUI::ScreenManager* Screens() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui ? gui->ScreenManager() : nullptr;
}

UISharedObjects* Shared() {
    CustomUI::ScreenManager* screens = Screens();
    return screens ? screens->UiSharedObjects() : nullptr;
}

Customer* CurrentCustomer(IRestaurant* restaurant) {
    CustomerController* line = restaurant ? restaurant->Customers() : nullptr;
    return line ? line->CurrentCustomer() : nullptr;
}

}  // namespace

IRestaurant* WardrobeController::Restaurant() {
    return GameManager::RestaurantIfAny();
}

// The immediate path leaves the plane off at its default z with no animation started, whatever
// state it was authored in.
void WardrobeController::Awake() { HideFade(true); }

void WardrobeController::OnDestroy() { HideFade(true); }

void WardrobeController::ShowWardrobe() {
    IRestaurant* restaurant = Restaurant();
    // The screen below is neither drawn nor clickable while the wardrobe is open; the camera
    // callback in HideWardrobe turns both back on.
    if (CustomUI::ScreenManager* screens = Screens()) {
        screens->SetIsActualScreenCanvasEnabled(false);
        screens->SetIsActualScreenRaycasterEnabled(false);
    }
    if (Customer* customer = CurrentCustomer(restaurant)) customer->SwitchRecipeEmojiTransforms(false);
    GUIManager::ShowPopup(PopupType::Wardrobe, nullptr, nullptr);
    if (UISharedObjects* shared = Shared()) {
        if (UIValueCounter* coins = shared->CoinsCounter()) coins->Show(false, false);
        if (UIValueCounter* gems = shared->GemsCounter()) gems->Show(false, true);
    }
    TranslateCamera(cameraTransform.Get(), nullptr);
    if (CookController* cook = restaurant ? restaurant->PlayerCookController() : nullptr)
        cook->CreateTranslateSequence(wardrobeCookTransform.Get(), wardrobeCookAnimation, nullptr);
    ShowFade(false);
}

void WardrobeController::HideWardrobe() {
    IRestaurant* restaurant = Restaurant();
    if (PopupManager* popups = PopupManager::InstanceIfExist()) popups->HidePopup(PopupType::Wardrobe, nullptr);
    CookController* cook = restaurant ? restaurant->PlayerCookController() : nullptr;
    if (cook) {
        cook->UpdateCook(cook->Cook());
        cook->CreateTranslateSequence(cook->DefaultCookTransform(), wardrobeCookAnimation, nullptr);
    }
    // The way back depends on the game's mode: with a player cook the camera returns to that
    // cook's own view, otherwise to the customer line's default view. If the one chosen is absent,
    // target stays null and TranslateCamera runs the callback at once, so the screen still comes
    // back.
    engine::Transform* target = nullptr;
    if (GameSettings::Instance()->isPlayerCookAvailable)
        target = cook ? cook->CameraTransform() : nullptr;
    else if (CustomerController* line = restaurant ? restaurant->Customers() : nullptr)
        target = line->DefaultCameraTransform();
    // The callback captures nothing and looks the screen, customer and counter up again, because
    // any of them may have changed or gone by the time the camera arrives.
    TranslateCamera(target, [] {
        if (CustomUI::ScreenManager* screens = Screens()) {
            screens->SetIsActualScreenRaycasterEnabled(true);
            screens->SetIsActualScreenCanvasEnabled(true);
        }
        if (Customer* customer = CurrentCustomer(Restaurant())) customer->SwitchRecipeEmojiTransforms(true);
        if (UISharedObjects* shared = Shared())
            if (UIValueCounter* gems = shared->GemsCounter()) gems->Hide(false);
    });
    HideFade(false);
}

void WardrobeController::TranslateCamera(engine::Transform* target, std::function<void()> callback) {
    IRestaurant* restaurant = Restaurant();
    CameraController* camera = restaurant ? restaurant->RestaurantCamera() : nullptr;
    if (!camera || !target) {
        // Nothing to move: what waits for the camera happens at once.
        if (callback) callback();
        return;
    }
    // The callback is moved into the camera's call, so it must not be used here afterwards.
    camera->TranslateTo(target, &cameraTranslateSettings, false, std::move(callback));
}

void WardrobeController::ShowFade(bool immediately) {
    engine::GameObject* plane = fadeObject.Get();
    if (!plane) return;
    plane->SetActive(true);
    MTweens::MTweenAnimation* fade = fadeAnimation.Get();
    if (!fade) return;
    // Drops the listener a HideFade still in progress has left, which would otherwise switch the
    // plane off the next time the animation reaches its begin state, even though the fade has been
    // shown again since.
    fade->OnSetBeginState().RemoveAllListeners();
    if (immediately)
        fade->SetEndState();
    else
        fade->PlayForward();
}

void WardrobeController::HideFade(bool immediately) {
    engine::GameObject* plane = fadeObject.Get();
    MTweens::MTweenAnimation* fade = fadeAnimation.Get();
    // Without an animation there is no end to wait for, so a gradual hide falls back to the
    // immediate one.
    if (immediately || !fade) {
        if (fade) fade->SetBeginState();
        if (plane) plane->SetActive(false);
        SetFadeZ(defaultFadePositionByZ);
        return;
    }
    // The listener can run after the component or the animation is gone, so it holds references it
    // can test instead of raw pointers.
    engine::Ref<WardrobeController> self(this);
    engine::Ref<MTweens::MTweenAnimation> animation(fade);
    // The plane has to stay active while the animation plays backward, so switching it off and
    // resetting its z wait for the begin state.
    fade->OnSetBeginState().AddListener(
        [self, animation] {
            if (animation) animation->OnSetBeginState().RemoveAllListeners();
            WardrobeController* view = self.Get();
            if (!view) return;
            if (engine::GameObject* p = view->fadeObject.Get()) p->SetActive(false);
            view->SetFadeZ(view->defaultFadePositionByZ);
        },
        this);
    fade->PlayBackward();
}

void WardrobeController::SetDefaultFadePosition() { SetFadeZ(defaultFadePositionByZ); }

void WardrobeController::SetQuestionFadePosition() { SetFadeZ(questionFadePositionByZ); }

void WardrobeController::SetFadeZ(float z) {
    engine::GameObject* plane = fadeObject.Get();
    if (!plane) return;
    // Only z changes; x and y keep the values the plane has now.
    engine::Vector3 p = plane->GetTransform()->GetLocalPosition();
    p.z = z;
    plane->GetTransform()->SetLocalPosition(p);
}

}  // namespace kitchen
