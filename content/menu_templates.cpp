/*
 * Builds the customer screen and the settings, event and message popups in code, and registers
 * each builder under its screen or popup path. Small helpers make the repeated pieces (wrapped
 * buttons, fading panels, badges, day bars, switches), and the builders place them and hand them
 * to the fields of the screen or popup component. Things that are copied at run time are built
 * once as inactive templates, kept outside the layout groups that arrange the copies. Most
 * animations work on a CanvasGroup's alpha or a rect's scale, so the starting alpha or scale set
 * here decides what is visible before one plays.
 */
#include "content/menu_templates.h"

#include <string>

#include "content/ui_art.h"
#include "content/ui_templates.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "screens/menu/customer_screen.h"
#include "screens/menu/event_popup.h"
#include "screens/menu/message_popup.h"
#include "screens/menu/new_customer_screen_buttons.h"
#include "screens/menu/settings_popup.h"

namespace kitchen::content {

namespace {

using CustomUI::ScreenType;
using engine::GameObject;
using engine::Vector2;
using State = LevelsProgressBarItem::State;

// Shared by the panels, the day bars, the order banner and the new layout, so they all fade at the
// same pace.
constexpr float kFadeSeconds = 0.25f;
constexpr engine::Color kEventStart{0.9f, 0.45f, 0.7f, 1.0f};
constexpr engine::Color kMenuButton{0.3f, 0.55f, 0.9f, 1.0f};
// Serves both as the cover of a locked button and as the track of a switch that is off.
constexpr engine::Color kLocked{0.55f, 0.55f, 0.55f, 1.0f};
constexpr engine::Color kBadge{0.95f, 0.25f, 0.2f, 1.0f};
constexpr engine::Color kDotIdle{0.75f, 0.7f, 0.65f, 1.0f};
constexpr engine::Color kDotReady{1.0f, 0.72f, 0.2f, 1.0f};
constexpr engine::Color kDotPassed{0.35f, 0.78f, 0.35f, 1.0f};

// Needs a direct child named "Label" that carries a Text. The lookup is by name, so renaming that
// child where buttons are made breaks this one.
engine::Text* LabelOf(engine::Button* button) {
    return button->GetGameObject()->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::Text>();
}

// Differs from StillButton in where the wrapper comes from: Wrapped supplies it here, and only the
// label is left to fill in.
UIAnimatedButtonWrapper* AnimatedButton(GameObject& parent, const std::string& name, const std::string& text,
                                        const Vector2& anchor, const Vector2& position, const Vector2& size,
                                        const engine::Color& color) {
    engine::Button* button = AddButton(parent, name, text, anchor, position, size, color);
    UIAnimatedButtonWrapper* wrapper = Wrapped(button);
    wrapper->label = LabelOf(button);
    return wrapper;
}

// A wrapped button that is simply there: no show of its own.
UIAnimatedButtonWrapper* StillButton(GameObject& parent, const std::string& name, const std::string& text,
                                     const Vector2& anchor, const Vector2& position, const Vector2& size,
                                     const engine::Color& color) {
    engine::Button* button = AddButton(parent, name, text, anchor, position, size, color);
    // The wrapper is added by hand and gets just its button and label; its animation fields are
    // left as they are.
    auto* wrapper = button->GetGameObject()->AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = button;
    wrapper->label = LabelOf(button);
    return wrapper;
}

// A panel that fades in (show) and out (hide) as a whole.
template <class T>
T* FadingPanel(GameObject& go) {
    auto* panel = go.AddComponent<T>();
    // One group serves both animations, and it covers everything below the object, so a badge or
    // label added to the panel later fades along with it. T must have showAnimation and
    // hideAnimation fields.
    auto* group = go.AddComponent<engine::CanvasGroup>();
    panel->showAnimation = Fade(go, group, 0.0f, 1.0f, kFadeSeconds);
    panel->hideAnimation = Fade(go, group, 1.0f, 0.0f, kFadeSeconds);
    return panel;
}

// A red dot in the corner that grows in while something can be bought.
MTweens::MTweenAnimation* Badge(GameObject& button, const Vector2& size) {
    // Anchored to the top right corner and pulled in by a tenth of the button's size: 18 left and
    // 14 down on a 180 by 140 button.
    engine::Image* dot = AddDisc(button, "BadgeDot", Vector2(1.0f), Vector2(-size.x * 0.1f, -size.y * 0.1f),
                                 Vector2(44.0f), kBadge);
    auto* rect = engine::GetRectTransform(dot->GetGameObject());
    // At scale 0 the dot can't be seen until the returned animation is played.
    rect->SetLocalScale(engine::Vector3(0.0f));
    return AddScaleAnimation(*dot->GetGameObject(), "Show", rect, 0.0f, 1.0f, 0.2f);
}

// One dot of the day bar: a disc per state, each growing in over the last.
LevelsProgressBarItem* ProgressDot(GameObject& parent) {
    engine::RectTransform* rect = AddRect(parent, "Dot", Vector2(0.5f), Vector2(0.0f), Vector2(60.0f));
    GameObject& go = *rect->GetGameObject();
    // This dot is the bar's itemTemplate, there to be copied and not to be seen itself.
    go.SetActive(false);
    auto* dot = go.AddComponent<LevelsProgressBarItem>();
    const struct {
        State state;
        engine::Color color;
    } looks[] = {{State::NotReadyToPass, kDotIdle}, {State::ReadyToPass, kDotReady}, {State::Passed, kDotPassed}};
    // A dot waiting its turn is the grey one always there; the others grow
    // over it.
    for (const auto& look : looks) {
        // The array's order matters, because later discs lie over earlier ones: grey, then orange,
        // then green. The grey one starts at full scale and its animation runs from 1 to 1, so
        // playing it changes nothing, yet each state still has an animation to play.
        const bool waiting = look.state == State::NotReadyToPass;
        engine::Image* disc = AddDisc(go, EnumToString(look.state), Vector2(0.5f), Vector2(0.0f), Vector2(56.0f),
                                      look.color);
        auto* discRect = engine::GetRectTransform(disc->GetGameObject());
        discRect->SetLocalScale(engine::Vector3(waiting ? 1.0f : 0.0f));
        dot->stateDatas.push_back({look.state, AddScaleAnimation(*disc->GetGameObject(), "Show", discRect,
                                                                 waiting ? 1.0f : 0.0f, 1.0f, 0.25f)});
    }
    return dot;
}

// Used for both the ordinary and the event bar. The flag changes only the colour of the day's
// disc, and both bars take up the same spot at the top of the screen.
DayCustomersProgressBar* DayBar(GameObject& root, const std::string& name, bool event) {
    engine::Image* back = AddPanel(root, name, Vector2(0.5f, 1.0f), Vector2(0.0f, -210.0f), Vector2(760.0f, 140.0f),
                                   ui_palette::kPanel);
    // The bar only informs, so it lets touches through to whatever lies behind it.
    back->raycastTarget = false;
    GameObject& go = *back->GetGameObject();
    auto* bar = go.AddComponent<DayCustomersProgressBar>();
    bar->back = back;
    auto* group = go.AddComponent<engine::CanvasGroup>();
    bar->showAnimation = Fade(go, group, 0.0f, 1.0f, kFadeSeconds);
    engine::Image* day = AddDisc(go, "Day", Vector2(0.0f, 0.5f), Vector2(80.0f, 0.0f), Vector2(110.0f),
                                 event ? kEventStart : ui_palette::kCoin);
    bar->dayNumberLabel = AddLabel(*day->GetGameObject(), "Label", "1", 56.0f);
    engine::RectTransform* row = AddRect(go, "Dots", Vector2(0.5f), Vector2(60.0f, 0.0f), Vector2(300.0f, 70.0f));
    auto* layout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    bar->itemsLayoutGroup = layout;
    // The template hangs on the bar and not on the dots' row, so the layout group doesn't reserve
    // a place for it.
    bar->itemTemplate = ProgressDot(go);
    // The gift box at the end of the day grows in on its last order.
    engine::Image* box = AddPanel(go, "Box", Vector2(1.0f, 0.5f), Vector2(-70.0f, 0.0f), Vector2(90.0f),
                                  ui_palette::kGem);
    box->raycastTarget = false;
    auto* boxRect = engine::GetRectTransform(box->GetGameObject());
    // Ends above its natural size for emphasis: the 90-wide box grows from 54 to 108.
    bar->boxAnimation = AddScaleAnimation(*box->GetGameObject(), "Show", boxRect, 0.6f, 1.2f, 0.3f);
    return bar;
}

// Makes one inactive button template for the new layout. Its position is left at zero because a
// copy is meant to be placed by the parent it is put under. T has to offer the fields filled in
// below besides the two that FadingPanel needs; those differing by kind, such as itemType, are set
// by the caller.
template <class T>
T* NewButton(GameObject& parent, CustomerScreenButtonType type, const std::string& text, const Vector2& size) {
    engine::Button* button = AddButton(parent, EnumToString(type) + "Button", text, Vector2(0.5f), Vector2(0.0f), size,
                                       kMenuButton);
    GameObject& go = *button->GetGameObject();
    go.SetActive(false);
    T* kind = FadingPanel<T>(go);
    kind->customerScreenButtonType = type;
    kind->button = button;
    kind->badgeShowAnimation = Badge(go, size);
    // Locked, it greys out and tells from which order it works.
    engine::Image* locked = AddPanel(go, "Locked", Vector2(0.5f), Vector2(0.0f), size, kLocked);
    // The cover lies over the whole button but takes no touches, so a press on a locked button
    // still reaches the button itself.
    locked->raycastTarget = false;
    // The order label is a child of this cover, so listing the cover alone is enough to show or
    // hide both.
    kind->unavailableObjects.emplace_back(locked->GetGameObject());
    kind->orderNumberLabel = AddLabel(*locked->GetGameObject(), "Order", "", 30.0f, ui_palette::kLabelOnButton);
    return kind;
}

void BuildNewLayout(CustomerScreen& screen, GameObject& root) {
    engine::RectTransform* rect = AddRect(root, "NewCustomerScreen", Vector2(0.5f, 0.0f), Vector2(0.0f, 520.0f),
                                          Vector2(1000.0f, 160.0f));
    GameObject& go = *rect->GetGameObject();
    auto* layout = go.AddComponent<NewCustomerScreen>();
    screen.newCustomerScreen = layout;
    GameObject* mains = GameObject::Create("MainButtons", go.GetTransform());
    auto* mainsRect = mains->AddComponent<engine::RectTransform>();
    // Anchors at the parent's corners with zero offsets make the row fill the layout's 1000 by 160
    // rect.
    mainsRect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    mainsRect->SetOffsetMin(Vector2(0.0f));
    mainsRect->SetOffsetMax(Vector2(0.0f));
    auto* row = mains->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    // With one copy of each of the five main templates the row is 5 * 180 + 4 * 20 = 980 wide,
    // which just fits in 1000. A sixth button, or wider ones, would spill over.
    row->spacing = 20.0f;
    auto* group = mains->AddComponent<engine::CanvasGroup>();
    // Starts invisible; showAnimation brings the row in. The group sits on the row alone, so the
    // additional button isn't affected by this fade.
    group->SetAlpha(0.0f);
    layout->showAnimation = Fade(*mains, group, 0.0f, 1.0f, kFadeSeconds);
    layout->mainButtonParent = mains->GetTransform();
    // Placed under the screen's root and not under the layout, so it can be anchored to the
    // screen's top right corner.
    engine::RectTransform* extra = AddRect(root, "AdditionalButton", Vector2(1.0f, 1.0f), Vector2(-140.0f, -420.0f),
                                           Vector2(200.0f, 140.0f));
    layout->additionalButtonParent = extra;

    // A holder apart from the row: templates put under MainButtons would be arranged as if they
    // were real buttons.
    GameObject* templates = GameObject::Create("Templates", go.GetTransform());
    const Vector2 size(180.0f, 140.0f);
    layout->mainButtonTemplates.emplace_back(
        NewButton<NewWardrobeButton>(*templates, CustomerScreenButtonType::Cook, "Cook", size));
    auto* kitchens = NewButton<NewShopButton>(*templates, CustomerScreenButtonType::Kitchens, "Kitchens", size);
    // The three shop buttons share one class, and itemType is what tells them apart; the button
    // type alone gives them only a name and a kind.
    kitchens->itemType = ItemType::Kitchen;
    layout->mainButtonTemplates.emplace_back(kitchens);
    auto* tableware = NewButton<NewShopButton>(*templates, CustomerScreenButtonType::Tableware, "Tableware", size);
    tableware->itemType = ItemType::TablewarePack;
    layout->mainButtonTemplates.emplace_back(tableware);
    auto* knives = NewButton<NewShopButton>(*templates, CustomerScreenButtonType::Knives, "Knives", size);
    knives->itemType = ItemType::Knife;
    layout->mainButtonTemplates.emplace_back(knives);
    layout->mainButtonTemplates.emplace_back(
        NewButton<NewTournamentButton>(*templates, CustomerScreenButtonType::Tournament, "Tournament", size));
    // As wide as its holder (200), unlike the 180-wide buttons in the row, and listed with the
    // additional templates so that it goes there.
    auto* cafe = NewButton<NewHubButton>(*templates, CustomerScreenButtonType::Cafe, "Cafe", Vector2(200.0f, 140.0f));
    layout->additionalButtonTemplates.emplace_back(cafe);
}

// The older layout: a column of shop, wardrobe and hub buttons at the left.
void BuildOldLayout(CustomerScreen& screen, GameObject& root) {
    GameObject* old = GameObject::Create("OldCustomerScreen", root.GetTransform());
    old->AddComponent<engine::RectTransform>();
    screen.oldCustomerScreenRoot = old;
    const Vector2 size(240.0f, 120.0f);
    // The column's buttons differ only in height above the bottom left corner. Steps of 140 with
    // buttons 120 tall leave gaps of 20.
    const auto panelButton = [&](GameObject& parent, const std::string& name, const std::string& text, float y) {
        return AddButton(parent, name, text, Vector2(0.0f, 0.0f), Vector2(170.0f, y), size, kMenuButton);
    };
    engine::Button* shop = panelButton(*old, "ShopButton", "Shop", 760.0f);
    auto* shopPanel = FadingPanel<ShopButtonPanel>(*shop->GetGameObject());
    shopPanel->shopButton = shop;
    shopPanel->badgeShowAnimation = Badge(*shop->GetGameObject(), size);
    screen.shopButtons.emplace_back(shopPanel);

    // Two sibling roots hold the part of the column that depends on the wardrobe. The shop button
    // sits above both, directly under the old layout's root.
    GameObject* with = GameObject::Create("WithWardrobe", old->GetTransform());
    with->AddComponent<engine::RectTransform>();
    screen.oldCustomerScreenRootWithWardrobe = with;
    GameObject* without = GameObject::Create("WithoutWardrobe", old->GetTransform());
    without->AddComponent<engine::RectTransform>();
    screen.oldCustomerScreenRootWithoutWardrobe = without;
    engine::Button* wardrobe = panelButton(*with, "WardrobeButton", "Wardrobe", 620.0f);
    auto* wardrobePanel = FadingPanel<WardrobeButton>(*wardrobe->GetGameObject());
    wardrobePanel->button = wardrobe;
    wardrobePanel->badgeShowAnimation = Badge(*wardrobe->GetGameObject(), size);
    screen.wardrobeButton = wardrobePanel;

    for (GameObject* parent : {with, without}) {
        // Each variant has its own hub button. Beside a wardrobe button at 620 it goes one step
        // lower, to 480; without one it moves up to 620, so the column has no hole. Both are added
        // to hubButtons, so code handling hub buttons has to go through the whole list.
        const float y = parent == with ? 480.0f : 620.0f;
        engine::Button* hub = panelButton(*parent, "HubButton", "Cafe", y);
        auto* hubPanel = FadingPanel<HubButtonPanel>(*hub->GetGameObject());
        hubPanel->hubButton = hub;
        hubPanel->badgeShowAnimation = Badge(*hub->GetGameObject(), size);
        screen.hubButtons.emplace_back(hubPanel);
    }
}

// Every part is built here, including variants that exclude each other: two day bars, two start
// buttons and two layouts. Which of them shows is up to CustomerScreen, through the fields filled
// in below.
void BuildCustomerScreen(GameObject& root) {
    auto* screen = BuildScreen<CustomerScreen>(root, ScreenType::CustomerScreen, true);
    screen->dayCustomersProgressBar = DayBar(root, "DayProgressBar", false);
    screen->dayCustomersProgressBarEvent = DayBar(root, "DayProgressBarEvent", true);

    // The order banner comes in, stays a second and goes.
    engine::Image* banner = AddPanel(root, "OrderBanner", Vector2(0.5f, 1.0f), Vector2(0.0f, -560.0f),
                                     Vector2(620.0f, 200.0f), ui_palette::kCoin);
    // The banner passes over the middle of the screen, so it mustn't swallow touches.
    banner->raycastTarget = false;
    GameObject& bannerObject = *banner->GetGameObject();
    GameObject* bannerInner = GameObject::Create("Inner", bannerObject.GetTransform());
    auto* innerRect = bannerInner->AddComponent<engine::RectTransform>();
    // Inner fills the banner, so the word and the number can be placed from the banner's centre.
    innerRect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    innerRect->SetOffsetMin(Vector2(0.0f));
    innerRect->SetOffsetMax(Vector2(0.0f));
    auto* bannerGroup = bannerObject.AddComponent<engine::CanvasGroup>();
    // Invisible until showOrderAnimation plays. Both animations drive this one group, so they
    // shouldn't run at the same time.
    bannerGroup->SetAlpha(0.0f);
    screen->showOrderAnimation = Fade(bannerObject, bannerGroup, 0.0f, 1.0f, kFadeSeconds);
    screen->hideOrderAnimation = Fade(bannerObject, bannerGroup, 1.0f, 0.0f, kFadeSeconds);
    engine::RectTransform* word = AddRect(*bannerInner, "Word", Vector2(0.5f), Vector2(-90.0f, 0.0f),
                                          Vector2(300.0f, 160.0f));
    AddLabel(*word->GetGameObject(), "Label", "Order", 80.0f);
    engine::RectTransform* number = AddRect(*bannerInner, "Number", Vector2(0.5f), Vector2(150.0f, 0.0f),
                                            Vector2(160.0f, 160.0f));
    // The number is a label of its own, apart from the word "Order", so only its text needs to
    // change from order to order.
    screen->orderLabel = AddLabel(*number->GetGameObject(), "Label", "1", 90.0f);

    engine::Button* settings = AddButton(root, "SettingsButton", "Settings", Vector2(1.0f, 1.0f),
                                         Vector2(-130.0f, -60.0f), Vector2(220.0f, 90.0f), kMenuButton);
    auto* settingsPanel = FadingPanel<SettingsButtonPanel>(*settings->GetGameObject());
    settingsPanel->button = settings;
    screen->settingsButtonPanel = settingsPanel;

    // Declared outside the block because its rect is needed again at the end, for
    // rectPositionInfos.
    EventButton* event = nullptr;
    {
        engine::Button* button = AddButton(root, "EventButton", "", Vector2(0.0f, 1.0f), Vector2(190.0f, -360.0f),
                                           Vector2(300.0f, 110.0f), kEventStart);
        GameObject& go = *button->GetGameObject();
        event = go.AddComponent<EventButton>();
        event->button = button;
        event->label = LabelOf(button);
        // The image AddButton put on the button's own object, so changing it alters the button's
        // face.
        event->buttonImage = go.GetComponent<engine::Image>();
        event->showTween = AddScaleAnimation(go, "ShowAnimation", engine::GetRectTransform(&go), 0.0f, 1.0f, 0.2f);
        // Zero scale hides the button until showTween grows it, which is why this one needs no
        // CanvasGroup.
        go.GetTransform()->SetLocalScale(engine::Vector3(0.0f));
    }
    screen->eventButton = event;
    GameObject* eventPanel = GameObject::Create("DayEventPanel", root.GetTransform());
    eventPanel->AddComponent<engine::RectTransform>();
    auto* dayPanel = FadingPanel<DayEventPanel>(*eventPanel);
    screen->panel = dayPanel;

    BuildOldLayout(*screen, root);
    BuildNewLayout(*screen, root);
    screen->startButton = AnimatedButton(root, "StartButton", "Cook", Vector2(0.5f, 0.0f), Vector2(0.0f, 260.0f),
                                         Vector2(480.0f, 160.0f), ui_palette::kButton);
    // Same place, size and text as the ordinary start button; only the colour differs. The two
    // cover each other exactly, so only one should be shown at a time.
    screen->startButtonEvent = AnimatedButton(root, "StartButtonEvent", "Cook", Vector2(0.5f, 0.0f),
                                              Vector2(0.0f, 260.0f), Vector2(480.0f, 160.0f), kEventStart);
    // The newer layout sits where the older column stood, a little lower.
    screen->rectPositionInfos.push_back({engine::GetRectTransform(event->GetGameObject()), -330.0f});
}

// Returns the window and not the root, so that what is added to it is anchored to the window's
// edges and moves along with it.
GameObject& PopupWindow(GameObject& root, const std::string& name, const Vector2& size) {
    return *AddPanel(root, name, Vector2(0.5f), Vector2(0.0f), size, ui_palette::kPanel)->GetGameObject();
}

// Makes one row with a caption at the left and a switch at the right; y counts from the top of the
// window, so it is negative. The component sits on the track's button and not on the row, so only
// the track reacts to a press.
SettingsPopupSwitchButton* Switch(GameObject& window, const std::string& name, const std::string& text, float y) {
    engine::RectTransform* row = AddRect(window, name, Vector2(0.5f, 1.0f), Vector2(0.0f, y), Vector2(640.0f, 120.0f));
    GameObject& go = *row->GetGameObject();
    engine::RectTransform* caption = AddRect(go, "Caption", Vector2(0.0f, 0.5f), Vector2(180.0f, 0.0f),
                                             Vector2(340.0f, 100.0f));
    AddLabel(*caption->GetGameObject(), "Label", text, 50.0f);
    engine::Button* track = AddButton(go, "Switch", "", Vector2(1.0f, 0.5f), Vector2(-120.0f, 0.0f),
                                      Vector2(200.0f, 90.0f), kLocked);
    auto* toggle = track->GetGameObject()->AddComponent<SettingsPopupSwitchButton>();
    toggle->button = track;
    // The knob slides right and the track turns green when on.
    engine::Image* on = AddPanel(*track->GetGameObject(), "On", Vector2(0.5f), Vector2(0.0f), Vector2(200.0f, 90.0f),
                                 ui_palette::kButton);
    // The panel covers the whole track, so it must let touches through or the button beneath
    // couldn't be pressed.
    on->raycastTarget = false;
    // The group takes in the panel and the knob on it, so the whole "on" look appears as one. The
    // animation is written from off to on.
    auto* onGroup = on->GetGameObject()->AddComponent<engine::CanvasGroup>();
    toggle->switchAnimation = Fade(*on->GetGameObject(), onGroup, 0.0f, 1.0f, 0.15f);
    AddDisc(*on->GetGameObject(), "Knob", Vector2(1.0f, 0.5f), Vector2(-45.0f, 0.0f), Vector2(70.0f),
            engine::Color::White);
    AddDisc(*track->GetGameObject(), "KnobOff", Vector2(0.0f, 0.5f), Vector2(45.0f, 0.0f), Vector2(70.0f),
            engine::Color::White);
    return toggle;
}

void BuildSettingsPopup(GameObject& root) {
    auto* popup = BuildPopup<SettingsPopup>(root, PopupType::Settings, true);
    GameObject& window = PopupWindow(root, "Window", Vector2(800.0f, 1000.0f));
    engine::RectTransform* title = AddRect(window, "Title", Vector2(0.5f, 1.0f), Vector2(0.0f, -90.0f),
                                           Vector2(600.0f, 120.0f));
    AddLabel(*title->GetGameObject(), "Label", "Settings", 70.0f);
    // Rows 120 tall at steps of 140 leave gaps of 20; a further switch would go at -670.
    popup->musicButton = Switch(window, "Music", "Music", -250.0f);
    popup->soundButton = Switch(window, "Sound", "Sound", -390.0f);
    popup->vibrationButton = Switch(window, "Vibration", "Vibration", -530.0f);
    popup->gdprButton = StillButton(window, "GdprButton", "Privacy", Vector2(0.5f, 0.0f), Vector2(0.0f, 300.0f),
                                    Vector2(400.0f, 100.0f), kMenuButton);
    engine::RectTransform* version = AddRect(window, "Version", Vector2(0.5f, 0.0f), Vector2(0.0f, 60.0f),
                                             Vector2(600.0f, 60.0f));
    // Left empty here; the popup fills it in through versionLabel.
    popup->versionLabel = AddLabel(*version->GetGameObject(), "Label", "", 34.0f);
    popup->closeButton = StillButton(window, "CloseButton", "Close", Vector2(0.5f, 0.0f), Vector2(0.0f, 170.0f),
                                     Vector2(360.0f, 110.0f), ui_palette::kButton);
}

void BuildEventPopup(GameObject& root) {
    auto* popup = BuildPopup<EventPopup>(root, PopupType::Event, true);
    GameObject& window = PopupWindow(root, "Window", Vector2(860.0f, 1200.0f));
    engine::Image* header = AddPanel(window, "Header", Vector2(0.5f, 1.0f), Vector2(0.0f, -100.0f),
                                     Vector2(760.0f, 150.0f), kEventStart);
    header->raycastTarget = false;
    popup->header = header;
    // One image fills both fields, so a colour or sprite set through either of them shows on the
    // same panel.
    popup->labelBack = header;
    popup->label = AddLabel(*header->GetGameObject(), "Label", "", 64.0f, ui_palette::kLabelOnButton);
    engine::RectTransform* cells = AddRect(window, "Cells", Vector2(0.5f, 1.0f), Vector2(0.0f, -330.0f),
                                           Vector2(760.0f, 200.0f));
    auto* row = cells->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    // Three cells take 3 * 220 + 2 * 20 = 700 of the 760 available; a fourth would need 940 and
    // stick out.
    row->spacing = 20.0f;
    popup->cellsRoot = cells;
    // The cell template is a child of the window and stays inactive, so the row under cellsRoot
    // holds nothing but copies.
    engine::RectTransform* cellRect = AddRect(window, "Cell", Vector2(0.5f), Vector2(0.0f), Vector2(220.0f, 200.0f));
    GameObject& cellObject = *cellRect->GetGameObject();
    cellObject.SetActive(false);
    auto* cell = cellObject.AddComponent<EventPopupCell>();
    cell->icon = AddDisc(cellObject, "Icon", Vector2(0.5f, 1.0f), Vector2(0.0f, -60.0f), Vector2(110.0f),
                         engine::Color::White);
    engine::RectTransform* name = AddRect(cellObject, "Name", Vector2(0.5f, 0.0f), Vector2(0.0f, 40.0f),
                                          Vector2(220.0f, 70.0f));
    cell->label = AddLabel(*name->GetGameObject(), "Label", "", 32.0f);
    popup->cellTemplate = cell;
    // The reward at the day's end: a pack of coins or gems, or an item.
    const struct {
        const char* name;
        // The item types that share this picture. A type in none of the three lists has no reward
        // picture in this popup.
        std::vector<ItemType> types;
    } rewards[] = {{"CoinsReward", {ItemType::Coins}},
                   {"GemsReward", {ItemType::Gems}},
                   {"ItemReward",
                    {ItemType::Knife, ItemType::FryingPan, ItemType::Blender, ItemType::TablewarePack, ItemType::Plate,
                     ItemType::PiePlate, ItemType::WafflePlate, ItemType::Bowl, ItemType::Tray, ItemType::Kitchen,
                     ItemType::Ingredient, ItemType::CookBody, ItemType::CookExtra, ItemType::CookHead}}};
    for (const auto& reward : rewards) {
        // The colour goes by the first type in the list, so a list must not be empty. Only the
        // gems' entry gets the gem colour; the item entry starts with Knife and so takes the coin
        // colour like the coins.
        engine::Image* image = AddDisc(window, reward.name, Vector2(0.5f), Vector2(0.0f, -40.0f), Vector2(220.0f),
                                       reward.types.front() == ItemType::Gems ? ui_palette::kGem : ui_palette::kCoin);
        // All three pictures lie on the same spot, so they start hidden and the matching one has
        // to be switched on.
        image->GetGameObject()->SetActive(false);
        popup->rewardInfos.push_back({image->GetGameObject(), image, reward.types});
    }
    popup->continueButton = AddButton(window, "ContinueButton", "Continue", Vector2(0.5f, 0.0f),
                                      Vector2(0.0f, 140.0f), Vector2(440.0f, 140.0f), ui_palette::kButton);
}

void BuildMessagePopup(GameObject& root) {
    auto* popup = BuildPopup<MessagePopup>(root, PopupType::Message, false);
    GameObject& window = PopupWindow(root, "Window", Vector2(800.0f, 600.0f));
    engine::RectTransform* header = AddRect(window, "Header", Vector2(0.5f, 1.0f), Vector2(0.0f, -90.0f),
                                            Vector2(700.0f, 120.0f));
    // The header and the description stay empty until a message is shown, as their text depends on
    // its type.
    popup->headerLabel = AddLabel(*header->GetGameObject(), "Label", "", 60.0f);
    engine::RectTransform* text = AddRect(window, "Description", Vector2(0.5f), Vector2(0.0f, 20.0f),
                                          Vector2(700.0f, 200.0f));
    popup->descriptionLabel = AddLabel(*text->GetGameObject(), "Label", "", 40.0f);
    popup->closeButton = AddButton(window, "CloseButton", "OK", Vector2(0.5f, 0.0f), Vector2(0.0f, 100.0f),
                                   Vector2(300.0f, 110.0f), ui_palette::kButton);
    // Ties a message type to its header and description strings. Only Error is listed, so another
    // type needs its own entry here before it has any text.
    popup->messageInfos.push_back({MessagePopup::MessageType::Error, "message_error_header", "message_error_description"});
}

}  // namespace

// The type used for each path must match the one its builder passes to BuildScreen or BuildPopup;
// otherwise a path would lead to a screen or popup of another type.
void RegisterMenuTemplates() {
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::CustomerScreen), BuildCustomerScreen);
    engine::Assets::RegisterTemplate(PopupPath(PopupType::Settings), BuildSettingsPopup);
    engine::Assets::RegisterTemplate(PopupPath(PopupType::Event), BuildEventPopup);
    engine::Assets::RegisterTemplate(PopupPath(PopupType::Message), BuildMessagePopup);
}

}  // namespace kitchen::content
