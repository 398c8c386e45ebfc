/*
 * Builds the root of the interface and the game screen, and supplies the helpers that prepare and
 * configure screens and popups. RegisterUiTemplates binds builders to asset paths; BuildGuiRoot
 * lists the screen and popup paths in their managers, using the same path functions, so list and
 * registration agree. A screen or popup object is first prepared with its components and then
 * configured, because the configure step looks those components up. Child order matters
 * throughout, as later children draw over earlier ones.
 */
#include "content/ui_templates.h"

#include "content/bead_sort_templates.h"
#include "content/blender_templates.h"
#include "content/cutting_stage_templates.h"
#include "content/fridge_ui_templates.h"
#include "content/dough_templates.h"
#include "content/drink_templates.h"
#include "content/ice_cream_templates.h"
#include "content/frying_pan_templates.h"
#include "content/oven_templates.h"
#include "content/timing_art.h"
#include "content/waffle_maker_templates.h"
#include "content/ui_art.h"
#include "content/decoration_templates.h"
#include "content/vessel_stage_templates.h"
#include "core/game_screen/game_screen.h"
#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mb_tween_animation.h"
#include "foundation/tweens/mb_tween_canvas_group.h"
#include "foundation/tweens/mb_tween_scale.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/tweens/mtween_canvas_group.h"
#include "foundation/tweens/mtween_ui_scale.h"
#include "engine/physics/layer_mask.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/widgets/ui_layer_camera.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_collect_effect.h"
#include "foundation/ui/widgets/ui_shared_objects.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "content/result_screen_templates.h"
#include "screens/menu/rate_us_popup_new.h"
#include "content/popcorn_templates.h"
#include "content/skewer_templates.h"

namespace kitchen::content {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Screen shows fade and grow in; hides fade out a little faster.
constexpr float kScreenShowSeconds = 0.25f;
constexpr float kScreenHideSeconds = 0.2f;
// Popups keep the same pace as screens, but through tweens of the other family, made by GroupFade
// and not by ScreenFade.
constexpr float kPopupShowSeconds = 0.25f;
constexpr float kPopupHideSeconds = 0.2f;
// Used for each direction of the black cover, so going to black and back takes 0.6 s in tweens.
constexpr float kFadeSeconds = 0.3f;
constexpr float kBossSeconds = 0.5f;
constexpr float kLoadingSeconds = 0.3f;

// Reuses a rect that is already there and resets its anchors, pivot and offsets, so it works on a
// template's root as well as on a fresh child.
engine::RectTransform* Stretch(GameObject& go) {
    auto* rect = go.GetComponent<engine::RectTransform>();
    if (!rect) rect = go.AddComponent<engine::RectTransform>();
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetPivot(Vector2(0.5f));
    rect->SetOffsetMin(Vector2(0.0f));
    rect->SetOffsetMax(Vector2(0.0f));
    return rect;
}

// The new child goes after its existing siblings, so the order of these calls settles what covers
// what.
GameObject* StretchedChild(GameObject& parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    Stretch(*go);
    return go;
}

// Component tweens are authored switched off: the composite starts them.
template <class T>
T* AddIdle(GameObject& go) {
    T* tween = go.AddComponent<T>();
    tween->SetEnabled(false);
    return tween;
}

// The root must already have its canvas group, which PrepareScreenObject adds; otherwise the fade
// has no target. The tweens live on a child object, so show and hide can stand side by side on one
// root.
Quenth::MBTweenAnimation* ScreenFade(GameObject& root, const std::string& name, float from, float to,
                                     float seconds, bool scaleIn) {
    GameObject* go = GameObject::Create(name, root.GetTransform());
    auto* animation = AddIdle<Quenth::MBTweenAnimation>(*go);
    auto* fade = AddIdle<Quenth::MBTweenCanvasGroup>(*go);
    fade->target = root.GetComponent<engine::CanvasGroup>();
    fade->startAlpha = from;
    fade->endAlpha = to;
    fade->duration = seconds;
    fade->easingMethod = Quenth::EasingMethod::EaseOut;
    fade->easingType = Quenth::EasingType::Quadratic;
    animation->tweens.push_back({fade, 0.0f, false});
    // The growth runs alongside the fade, over the same seconds and from 0.9 of full size. The
    // hide passes false and leaves the scale alone.
    if (scaleIn) {
        auto* scale = AddIdle<Quenth::MBTweenScale>(*go);
        scale->target = root.GetTransform();
        scale->startScale = Vector3(0.9f);
        scale->endScale = Vector3(1.0f);
        scale->duration = seconds;
        scale->easingMethod = Quenth::EasingMethod::EaseOut;
        scale->easingType = Quenth::EasingType::Cubic;
        animation->tweens.push_back({scale, 0.0f, false});
    }
    return animation;
}

// An in-house composite fading group (when given) from one alpha to another
// and scaling rect (when given) from startScale to 1 alongside.
MTweens::MTweenAnimation* GroupFade(GameObject& parent, const std::string& name, engine::CanvasGroup* group,
                                    float from, float to, float seconds,
                                    engine::RectTransform* rect = nullptr, float startScale = 1.0f) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    auto* animation = go->AddComponent<MTweens::MTweenAnimation>();
    // Either part can be left out. The balance counter passes no group, so its two alphas of 1 go
    // unused and just the icon's scale is animated.
    if (group) {
        auto* fade = go->AddComponent<MTweens::MTweenCanvasGroup>();
        fade->target = group;
        fade->startAlpha = from;
        fade->endAlpha = to;
        fade->duration = seconds;
        animation->tweensInfos.push_back({0.0f, fade});
    }
    if (rect) {
        auto* scale = go->AddComponent<MTweens::MTweenUIScale>();
        scale->target = rect;
        scale->startScale = Vector3(startScale);
        scale->endScale = Vector3(1.0f);
        scale->duration = seconds;
        scale->easingMethod = MTweens::EasingMethod::EaseOut;
        scale->easingType = MTweens::EasingType::Cubic;
        animation->tweensInfos.push_back({0.0f, scale});
    }
    // Has to follow both pushes, or the length would miss a tween.
    animation->RecalculateDuration();
    return animation;
}

// A balance in the top bar: its icon (where collected icons land) and number.
UIValueCounter* Counter(GameObject& parent, const std::string& name, const Vector2& anchoredPosition,
                        const engine::Color& color) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    // Both anchors are the parent's top centre, so the counters stay there at any width. At x -150
    // and 150 with a width of 220, a gap of 80 is left between them.
    rect->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    rect->SetSizeDelta(Vector2(220.0f, 70.0f));
    rect->SetAnchoredPosition(anchoredPosition);
    auto* counter = go->AddComponent<UIValueCounter>();
    engine::Image* back = AddPanel(*go, "Back", Vector2(0.5f), Vector2(0.0f), Vector2(220.0f, 70.0f),
                                   engine::Color(1.0f, 1.0f, 1.0f, 0.8f));
    // The counter's images and text take no pointer, so a press on a balance reaches what lies
    // beneath.
    back->raycastTarget = false;
    GameObject* icon = GameObject::Create("Icon", go->GetTransform());
    auto* iconRect = icon->AddComponent<engine::RectTransform>();
    iconRect->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    iconRect->SetSizeDelta(Vector2(60.0f, 60.0f));
    iconRect->SetAnchoredPosition(Vector2(35.0f, 0.0f));
    counter->valueImage = icon->AddComponent<engine::Image>();
    counter->valueImage->raycastTarget = false;
    counter->valueImage->SetSprite(DiscSprite());
    counter->valueImage->SetColor(color);
    GameObject* label = StretchedChild(*go, "Value");
    counter->valueLabel = label->AddComponent<engine::Text>();
    counter->valueLabel->raycastTarget = false;
    counter->valueLabel->SetFontSize(44.0f);
    counter->valueLabel->SetColor(ui_palette::kLabel);
    // When played, the icon jumps to 1.3 times its size and settles back to 1 within 0.15 s.
    counter->collectAnimation = GroupFade(*go, "CollectAnimation", nullptr, 1.0f, 1.0f, 0.15f,
                                          icon->GetComponent<engine::RectTransform>(), 1.3f);
    return counter;
}

// A labelled button of the given size, centred at position from the anchor
// point of its parent.
engine::Button* PlainButton(GameObject& parent, const std::string& name, const Vector2& anchor,
                            const Vector2& position, const Vector2& size, const std::string& text) {
    // Passes no colour, so the button gets AddButton's default one.
    return AddButton(parent, name, text, anchor, position, size);
}

// Icons flying from a point of the screen into counter.
UICollectEffect* CollectEffect(GameObject& parent, const std::string& name, UIValueCounter* counter) {
    // Stretched over its parent, which gives the flying icons the whole area to move in.
    GameObject* go = StretchedChild(parent, name);
    auto* effect = go->AddComponent<UICollectEffect>();
    effect->counter = counter;
    GameObject* icon = GameObject::Create(name + "Icon", go->GetTransform());
    icon->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(48.0f, 48.0f));
    icon->AddComponent<engine::Image>()->raycastTarget = false;
    // The icon is a pattern to copy from, so it is switched off and does not show up itself.
    icon->SetActive(false);
    effect->objectsTemplate = icon;
    // The speeds, damping and times are ranges, which lets icons of one burst differ from each
    // other.
    effect->velocity = MinMaxFloat(600.0f, 900.0f);
    effect->velocityDamping = MinMaxFloat(3.0f, 5.0f);
    effect->collectDuration = MinMaxFloat(0.6f, 0.9f);
    // A straight line from 0 at time 0 to 0.35 at time 1, so halfway it gives 0.175.
    effect->collectVelocityCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.35f);
    effect->collectDelay = MinMaxFloat(0.0f, 0.1f);
    effect->createNewGemDelay = MinMaxFloat(0.02f, 0.05f);
    return effect;
}

// A full-screen cover that takes the pointer while it is up.
GameObject* Cover(GameObject& parent, const std::string& name, const engine::Color& color) {
    // The image blocks the pointer and the group gives GroupFade something to fade. The cover is
    // built active, and its owner decides when it is up.
    GameObject* go = StretchedChild(parent, name);
    go->AddComponent<engine::Image>()->SetColor(color);
    go->AddComponent<engine::CanvasGroup>();
    return go;
}

// Wires the managers to the objects it creates, so they find their cameras, counters, covers and
// lists ready in their fields. The counters come before the collect effects that point at them,
// and the canvas children are made from back to front.
void BuildGuiRoot(GameObject& root) {
    auto* gui = root.AddComponent<GUIManager>();

    GameObject* events = GameObject::Create("EventSystem", root.GetTransform());
    gui->eventSystems = events->AddComponent<engine::EventSystem>();
    gui->guiCamera = GameObject::Create("GuiCamera", root.GetTransform())->AddComponent<engine::Camera>();
    // The interface's camera draws over the kitchen's, keeping its picture,
    // and shows none of the kitchen's own objects: only the 3D previews the
    // screens put on the layer "UI", framed over the overlay's pixels.
    gui->guiCamera->clearFlags = engine::CameraClearFlags::Depth;
    gui->guiCamera->depth = 1.0f;
    // The mask holds one bit per layer, while NameToLayer gives an index: an index of 5 would
    // become the mask 32.
    gui->guiCamera->cullingMask = 1 << engine::LayerMask::NameToLayer("UI");
    gui->guiCamera->GetGameObject()->AddComponent<UILayerCamera>();

    GameObject* canvasObject = GameObject::Create("Canvas", root.GetTransform());
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    // Laid out for the phone's 1080 × 1920; a window of another size scales
    // it, between its width and its height when the shape differs.
    canvasObject->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    // Popups and covers get no canvas of their own here and take their presses through this
    // raycaster. Screens bring their own canvas and raycaster from PrepareScreenObject.
    canvasObject->AddComponent<engine::GraphicRaycaster>();

    // Drawn in this order: screens, popups over them, then the covers.
    GameObject* screensObject = StretchedChild(*canvasObject, "ScreenManager");
    auto* screens = screensObject->AddComponent<CustomUI::ScreenManager>();
    // Walks the enum, so a new screen type gets its entry without a change here. It still needs a
    // template registered under the path that ScreenPath gives.
    for (const auto& member : EnumMembers<CustomUI::ScreenType>()) {
        // None stands for no screen and has no template path worth listing.
        if (member.value == CustomUI::ScreenType::None) continue;
        CustomUI::ScreenInfo info;
        info.screenType = member.value;
        info.assetLink.assetPath = ScreenPath(member.value);
        screens->screenInfos.push_back(info);
    }
    gui->screenManager = screens;

    // Made between the screens and the popups, so the balances stay visible over a screen and go
    // behind a popup's backdrop.
    GameObject* sharedObject = StretchedChild(*canvasObject, "SharedObjects");
    auto* shared = sharedObject->AddComponent<UISharedObjects>();
    shared->coinsCounter = Counter(*sharedObject, "CoinsCounter", Vector2(-150.0f, -60.0f), ui_palette::kCoin);
    shared->gemsCounter = Counter(*sharedObject, "GemsCounter", Vector2(150.0f, -60.0f), ui_palette::kGem);
    screens->uiSharedObjects = shared;
    // Takes the counter through its accessor, so coinsCounter and gemsCounter must be set before
    // the effects are made.
    screens->coinsCollectEffect = CollectEffect(*sharedObject, "CoinsCollectEffect", shared->CoinsCounter());
    screens->gemsCollectEffect = CollectEffect(*sharedObject, "GemsCollectEffect", shared->GemsCounter());

    GameObject* popupsObject = StretchedChild(*canvasObject, "PopupManager");
    auto* popups = popupsObject->AddComponent<PopupManager>();
    // Popups are placed under this full-size object, which keeps them above the screens and
    // balances and below the covers.
    popups->popupParent = popupsObject->GetTransform();
    // Follows the same pattern as the screens: a new popup type is listed by itself, and PopupPath
    // names the template it needs.
    for (const auto& member : EnumMembers<PopupType>()) {
        if (member.value == PopupType::None) continue;
        PopupInfo info;
        info.popupType = member.value;
        info.assetLink.assetPath = PopupPath(member.value);
        popups->popupInfos.push_back(info);
    }
    gui->popupManager = popups;
    // The rate-us prompt stands over the popups, off until it is asked for.
    screens->rateUsPopup = AddRateUsPrompt(*canvasObject);

    GameObject* fade = Cover(*canvasObject, "Fade", engine::Color::Black);
    auto* fadeGroup = fade->GetComponent<engine::CanvasGroup>();
    screens->fadeObject = fade;
    // The names speak of the cover and not of the picture: FadeIn raises the black from 0 to 1,
    // and FadeOut clears it again.
    screens->fadeIn = GroupFade(*fade, "FadeIn", fadeGroup, 0.0f, 1.0f, kFadeSeconds);
    screens->fadeOut = GroupFade(*fade, "FadeOut", fadeGroup, 1.0f, 0.0f, kFadeSeconds);

    GameObject* boss = Cover(*canvasObject, "BossTransition", engine::Color::Black);
    screens->bossTransitionObject = boss;
    // The cover shrinks from 1.5 times its size to 1 while it darkens. It does not go below full
    // size, so its edges stay off the screen.
    screens->bossTransitionShowAnimation =
        GroupFade(*boss, "Show", boss->GetComponent<engine::CanvasGroup>(), 0.0f, 1.0f, kBossSeconds,
                  boss->GetComponent<engine::RectTransform>(), 1.5f);

    // Created last, so it covers the other two covers as well. It belongs to the GUI manager,
    // while those belong to the screen manager.
    GameObject* loading = Cover(*canvasObject, "Loading", engine::Color::Black);
    gui->loadingScreen = loading;
    gui->loadingAnimation = GroupFade(*loading, "Animation", loading->GetComponent<engine::CanvasGroup>(),
                                      0.0f, 1.0f, kLoadingSeconds);
}

}  // namespace

// The one source of screen paths, used for both listing and registering. Changing it in one place
// keeps the two in step; a path written out by hand elsewhere would not follow.
std::string ScreenPath(CustomUI::ScreenType type) {
    return "UI/Screens/" + EnumToString(type);
}
// A folder apart from the screens', so a popup and a screen with the same enum text do not
// collide.
std::string PopupPath(PopupType type) {
    return "UI/Popups/" + EnumToString(type);
}

// Call this before ConfigureScreen, which picks up the canvas and raycaster from the root, and
// whose fades target the group. Call it once per root, since the components are added without a
// check.
void PrepareScreenObject(GameObject& root) {
    Stretch(root);
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::GraphicRaycaster>();
    root.AddComponent<engine::CanvasGroup>();
}

// Call this before ConfigurePopup, which needs the rect and the group. The backdrop is on the root
// itself, so it fades together with the popup's content.
void PreparePopupObject(GameObject& root) {
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    // The dimmed backdrop takes the pointer from the screen below.
    root.AddComponent<engine::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
}

// Expects a root that went through PrepareScreenObject: a component that is not there would leave
// its field null.
void ConfigureScreen(CustomUI::Screen& screen, CustomUI::ScreenType type, bool animated) {
    GameObject& root = *screen.GetGameObject();
    screen.currentScreenType = type;
    screen.canvas = root.GetComponent<engine::Canvas>();
    screen.raycaster = root.GetComponent<engine::GraphicRaycaster>();
    // Without animation, both tween fields keep the values they had. The game screen is configured
    // this way.
    if (!animated) return;
    screen.showAnimation = ScreenFade(root, "ShowAnimation", 0.0f, 1.0f, kScreenShowSeconds, true);
    screen.hideAnimation = ScreenFade(root, "HideAnimation", 1.0f, 0.0f, kScreenHideSeconds, false);
}

// Showing fades the whole root in while it grows from 0.8 to full size; hiding is a plain fade.
// With withHide false, hideAnimation is left as it was.
void ConfigurePopup(Popup& popup, PopupType type, bool withHide) {
    GameObject& root = *popup.GetGameObject();
    popup.type = type;
    auto* group = root.GetComponent<engine::CanvasGroup>();
    popup.showAnimation = GroupFade(root, "ShowAnimation", group, 0.0f, 1.0f, kPopupShowSeconds,
                                    root.GetComponent<engine::RectTransform>(), 0.8f);
    if (withHide)
        popup.hideAnimation = GroupFade(root, "HideAnimation", group, 1.0f, 0.0f, kPopupHideSeconds);
}

// Ties the GUI root and the game screen to their paths. The builders are handed over as functions,
// and the game screen's lambda captures nothing, so it depends on no local state.
void RegisterUiTemplates() {
    engine::Assets::RegisterTemplate(kGuiRootPath, BuildGuiRoot);

    // The game screen comes at once; the level result's stand-in comes and
    // goes animated.
    using CustomUI::ScreenType;
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::GameScreen), [](GameObject& root) {
        auto* screen = BuildScreen<GameScreen>(root, ScreenType::GameScreen, false);
        // The joystick is the first child added here, so the stage interfaces and buttons that
        // follow lie above it and get their presses first.
        GameObject* stickObject = StretchedChild(root, "Joystick");
        // The whole screen takes the stage's touches; the stick measures from
        // an unseen base in the middle, so a drag anywhere steers.
        stickObject->AddComponent<engine::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        auto* stick = stickObject->AddComponent<Joystick>();
        GameObject* base = GameObject::Create("Base", stickObject->GetTransform());
        auto* baseRect = base->AddComponent<engine::RectTransform>();
        baseRect->SetSizeDelta(Vector2(400.0f, 400.0f));
        // The stick needs the base's rect and no picture, so the base has no image.
        stick->background = baseRect;
        screen->joystick = stick;
        // These calls need the finished screen component, since they attach their interfaces to
        // it. Their order is also the drawing order among the stages.
        AddVesselStageUIs(*screen);
        AddDecorationStageUIs(*screen);
        AddFridgeStageUI(*screen);
        AddFryingPanStageUI(*screen);
        AddDoughStageUI(*screen);
        AddWafflemakerStageUI(*screen);
        AddCuttingStageUI(*screen);
        AddSkewerStageUIs(*screen);
        AddPopcornStageUI(*screen);
        AddBlenderStageUI(*screen);
        AddOvenStageUI(*screen);
        AddIceCreamStageUIs(*screen);
        AddDrinkStageUI(*screen);
        AddBeadSortStageUI(*screen);
        // Comes after the stage interfaces, so the messages appear over them. The panels and
        // labels take no pointer, so a tap during a message still gets through.
        AddQteAnnouncers(*screen);
        // Over the joystick, so a tap on it is the button's and not the stage's.
        engine::Button* next = PlainButton(root, "NextButton", Vector2(1.0f, 0.0f), Vector2(-180.0f, 140.0f),
                                           Vector2(260.0f, 140.0f), "Next");
        // Wired by hand and not through Wrapped: here the scale tween sits on a child of the
        // button and uses cubic easing.
        auto* wrapper = next->GetGameObject()->AddComponent<UIAnimatedButtonWrapper>();
        wrapper->button = next;
        // Hidden, it is out of sight as well as out of reach.
        wrapper->showTween = AddScaleAnimation(*next->GetGameObject(), "ShowAnimation",
                                               next->GetGameObject()->GetComponent<engine::RectTransform>(), 0.0f,
                                               1.0f, 0.2f);
        screen->nextButton = wrapper;
    });
}

}  // namespace kitchen::content
