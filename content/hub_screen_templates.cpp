/*
 * Builds the two hub popups and their parts in code and registers each builder under the path it
 * is loaded by. A builder adds the component that drives its root, then fills that component's
 * public fields with the children it makes. The popups take locations and contents from the
 * HubCatalog and the rewarded cost from the ShopManager, so both must be filled before a popup is
 * built. The classic popup also loads its button, page and cell templates by path, while the new
 * one makes its upgrade buttons directly.
 */
#include "content/hub_screen_templates.h"

#include <string>

#include "content/hub_catalog.h"
#include "content/ui_art.h"
#include "content/ui_templates.h"
#include "economy/costs/currency_cost_values.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "content/hub_art.h"
#include "content/kitchen_art.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_snap.h"
#include "world/hubs/hub_screen.h"
#include "world/hubs/hub_screen_new.h"
#include "world/hubs/hub_upgrade_button.h"
#include "world/hubs/hub_upgrade_button_new.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// AnimatedButton uses this for whatever it makes, so changing it also changes the page arrows and
// the gems button.
constexpr float kTypedButtonShowSeconds = 0.15f;
constexpr Color kRewardedColor{0.3f, 0.55f, 0.95f, 1.0f};
constexpr Color kNoMoneyColor{0.62f, 0.6f, 0.58f, 1.0f};
constexpr Color kBuiltColor{0.95f, 0.72f, 0.25f, 1.0f};
constexpr Color kTomatoRedUi{0.9f, 0.3f, 0.25f, 1.0f};
const Vector2 kSlotSize{470.0f, 200.0f};

// Returns the first of the shop's cost values that is a T and carries this ad place; the cast
// skips values of other kinds before their place is asked for. With no match the result is null,
// and the popups store it as it is.
template <class T>
T* Rewarded(const std::string& place) {
    for (CostValue* cost : ShopManager::Instance()->CostValues())
        if (auto* video = dynamic_cast<T*>(cost); video && video->AdRewardedPlace() == place) return video;
    return nullptr;
}

// A button that scales in and out with its wrapper, labelled with a title
// and a line under it.
UIAnimatedButtonWrapper* AnimatedButton(GameObject& parent, const std::string& name, const std::string& title,
                                        const std::string& line, const Vector2& anchor, const Vector2& position,
                                        const Vector2& size, const Color& color) {
    // The button's own caption stays empty because the two texts below take its place. Their sizes
    // follow the button's: a 470 by 200 slot gets a title of 56 and a line of 40, a 300 by 130
    // button 36.4 and 26.
    engine::Button* button = AddButton(parent, name, "", anchor, position, size, color);
    GameObject& go = *button->GetGameObject();
    auto* wrapper = go.AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = button;
    // The wrapper's label is the title, so rewriting it through the wrapper leaves the line under
    // it as built here.
    wrapper->label = AddLabel(*AddRect(go, "Title", Vector2(0.5f, 0.68f), Vector2(0.0f), Vector2(size.x - 30.0f, size.y * 0.5f))
                                   ->GetGameObject(),
                              "Text", title, size.y * 0.28f, ui_palette::kLabelOnButton);
    AddLabel(*AddRect(go, "Line", Vector2(0.5f, 0.25f), Vector2(0.0f), Vector2(size.x - 30.0f, size.y * 0.4f))->GetGameObject(),
             "Text", line, size.y * 0.2f, ui_palette::kLabelOnButton);
    wrapper->showTween = AddScaleAnimation(go, "Show", go.GetComponent<engine::RectTransform>(), 0.0f, 1.0f,
                                           kTypedButtonShowSeconds);
    return wrapper;
}

// The price of the next level with a gem beside it.
engine::Text* CostLabel(GameObject& button) {
    // Shares the row of the line under the title, at its right end. The value starts empty and is
    // filled through the returned text. BuildClassicUpgradeButton finds the dot by the name
    // GemDot, so the name must stay the same in both places.
    engine::RectTransform* rect = AddRect(button, "Cost", Vector2(0.85f, 0.25f), Vector2(0.0f), Vector2(110.0f, 70.0f));
    AddDisc(*rect->GetGameObject(), "GemDot", Vector2(1.0f, 0.5f), Vector2(0.0f), Vector2(36.0f, 36.0f), ui_palette::kGem);
    return AddLabel(*rect->GetGameObject(), "Value", "", 44.0f, ui_palette::kLabelOnButton);
}

// Makes one slot with a typed button per state, stacked at the same centre and size, and pairs
// each with its type so that one can be picked to show. The slot carries the position, so moving
// it moves them together.
HubUpgradeButtonNew* NewUpgradeButton(GameObject& parent, const std::string& key, const std::string& piece,
                                      const Vector2& anchor, const Vector2& position) {
    engine::RectTransform* slot = AddRect(parent, "Button_" + key, anchor, position, kSlotSize);
    GameObject& go = *slot->GetGameObject();
    auto* button = go.AddComponent<HubUpgradeButtonNew>();
    using Type = HubUpgradeButtonNew::ButtonType;
    struct Typed {
        Type type;
        const char* line;
        Color color;
        bool cost;
    };
    for (const Typed& typed : {Typed{Type::Gems, "Upgrade", ui_palette::kButton, true},
                               Typed{Type::Rewarded, "Free with an ad", kRewardedColor, false},
                               Typed{Type::NoMoney, "Need gems", kNoMoneyColor, true},
                               Typed{Type::MaxLevel, "Built", kBuiltColor, false}}) {
        UIAnimatedButtonWrapper* wrapper = AnimatedButton(go, EnumToString(typed.type), piece, typed.line, Vector2(0.5f),
                                                          Vector2(0.0f), kSlotSize, typed.color);
        // Two of the four rows carry a price, so the list ends up with the label of Gems and then
        // that of NoMoney. They are separate texts, and a new price has to reach both.
        if (typed.cost) button->gemsCostsLabel.emplace_back(CostLabel(*wrapper->GetGameObject()));
        button->typedButtons.push_back({typed.type, wrapper});
    }
    return button;
}

void BuildNewHubScreen(GameObject& root) {
    auto* popup = BuildPopup<HubScreenNew>(root, PopupType::HubNew, true);
    // The hub is the picture: nothing dims it.
    root.GetComponent<engine::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    popup->rewardedVideoCostValue = Rewarded<RewardedVideoCostValue>("ad_rewarded_hub_upgrade");

    engine::Image* panel = AddPanel(root, "ButtonsPanel", Vector2(0.5f, 0.0f), Vector2(0.0f, 420.0f),
                                    Vector2(1020.0f, 500.0f), Color(1.0f, 0.97f, 0.9f, 0.85f));
    GameObject& buttons = *panel->GetGameObject();
    // Anchors inside the panel, two columns by two rows, from the top left. Across the panel's
    // 1020 the column centres are 469.2 apart, about one slot's width of 470; the rows are 240
    // apart for slots 200 high.
    const Vector2 slots[] = {{0.27f, 0.75f}, {0.73f, 0.75f}, {0.27f, 0.27f}, {0.73f, 0.27f}};
    for (const HubSceneInfo& hub : HubCatalog::Instance()->hubs) {
        // Counting restarts with each hub, so buttons of different hubs share the same places,
        // which works as long as one hub's buttons show at a time. The remainder keeps the index
        // inside the array: contents 0 to 3 get places of their own, and a content 4 would lie
        // over content 0.
        size_t slot = 0;
        for (const HubContentInfo& content : hub.contents) {
            HubUpgradeButtonNew* button =
                NewUpgradeButton(buttons, content.itemKey, content.piece, slots[slot % 4], Vector2(0.0f));
            // The item key is the link between button and content. The hub is not recorded here,
            // so keys should differ across hubs as well as within one.
            popup->buttons.push_back({content.itemKey, button});
            ++slot;
        }
    }

    engine::Button* close = AddButton(root, "CloseButton", "", Vector2(0.5f, 0.0f), Vector2(0.0f, 90.0f),
                                      Vector2(420.0f, 130.0f));
    auto* wrapper = close->GetGameObject()->AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = close;
    wrapper->label = close->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    popup->closeButton = wrapper;
}

const std::string kHubButtonPath = "UI/Hub/UpgradeButton";
const std::string kHubPagePath = "UI/Hub/Page";
const std::string kHubCellPath = "UI/Hub/LocationCell";
constexpr float kCellSpacing = 170.0f;
const Vector2 kClassicButtonSize{300.0f, 130.0f};

// Anchors at opposite corners with a zero size delta make the child as large as its parent, and it
// follows when the parent changes size. With both anchors at the centre, as AddRect is first told,
// a zero size would leave nothing.
GameObject* Stretched(GameObject& parent, const std::string& name) {
    engine::RectTransform* rect = AddRect(parent, name, Vector2(0.5f), Vector2(0.0f), Vector2(0.0f));
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetSizeDelta(Vector2(0.0f));
    return rect->GetGameObject();
}

// The button that floats over a content: a typed button per state, the
// price and currency on the buying ones, the open day on the lock.
void BuildClassicUpgradeButton(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(kClassicButtonSize);
    auto* button = root.AddComponent<HubUpgradeButton>();
    using Type = HubUpgradeButton::ButtonType;
    struct Typed {
        Type type;
        const char* title;
        Color color;
        bool cost;
    };
    for (const Typed& typed : {Typed{Type::Build, "Build", ui_palette::kButton, true},
                               Typed{Type::Currency, "Upgrade", ui_palette::kButton, true},
                               Typed{Type::Rewarded, "Free", kRewardedColor, false},
                               Typed{Type::Lock, "Day", kNoMoneyColor, false},
                               Typed{Type::NoMoney, "Upgrade", kNoMoneyColor, true}}) {
        UIAnimatedButtonWrapper* wrapper = AnimatedButton(root, EnumToString(typed.type), typed.title,
                                                          typed.type == Type::Rewarded ? "with an ad" : "",
                                                          Vector2(0.5f), Vector2(0.0f), kClassicButtonSize, typed.color);
        GameObject& go = *wrapper->GetGameObject();
        if (typed.cost) {
            // Both lists grow together, so one index means one button: 0 is Build, 1 is Currency,
            // 2 is NoMoney. CostLabel returns just the text, hence the step up to its parent and
            // down to the dot beside it.
            engine::Text* cost = CostLabel(go);
            button->gemsCostsLabel.emplace_back(cost);
            button->currencyImages.emplace_back(cost->GetTransform()->GetParent()->Find("GemDot")->GetGameObject()->GetComponent<engine::Image>());
        }
        // The day gets a text of its own because AnimatedButton does not hand back the line under
        // the title. It stands where that line would be, which is empty on the lock.
        if (typed.type == Type::Lock)
            button->dayOpenLabel = AddLabel(*AddRect(go, "Day", Vector2(0.5f, 0.25f), Vector2(0.0f), Vector2(200.0f, 50.0f))
                                                 ->GetGameObject(),
                                            "Text", "", 40.0f, ui_palette::kLabelOnButton);
        button->typedButtons.push_back({typed.type, wrapper});
    }
    button->currencyInfos = {{CurrencyType::Gems, DiscSprite()}, {CurrencyType::Coins, DiscSprite()}};
    auto* rect = root.GetComponent<engine::RectTransform>();
    // These scale the whole floating button, while a typed button's own tween scales just itself
    // inside it, so the two multiply when both run.
    button->showAnimation = AddScaleAnimation(root, "ShowAnimation", rect, 0.0f, 1.0f, 0.2f);
    button->hideAnimation = AddScaleAnimation(root, "HideAnimation", rect, 1.0f, 0.0f, 0.2f);
}

// A cell of the location strip: the hub's picture, its build progress and
// a badge while something there can be bought.
void BuildLocationCell(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(150.0f, 190.0f));
    auto* cell = root.AddComponent<HubScreenLocationCell>();
    engine::Image* picture = AddDisc(root, "Location", Vector2(0.5f, 0.62f), Vector2(0.0f), Vector2(120.0f), Color::White);
    cell->locationImage = picture;
    // The picture is the tap target, not the whole cell. The badge and the lock lie over it, so
    // they are taken out of raycasts to let taps through.
    cell->selectButton = picture->GetGameObject()->AddComponent<engine::Button>();
    // Scales the picture and not the cell, so the progress bar keeps its size. At 1.05 the 120
    // wide disc grows to 126, still inside the 150 wide cell.
    cell->selectAnimation = AddScaleAnimation(root, "Select", picture->GetRectTransform(), 0.8f, 1.05f, 0.15f);
    cell->progressImage = AddBar(root, "Progress", Vector2(0.5f, 0.12f), Vector2(0.0f), Vector2(140.0f, 30.0f));
    engine::Text* label = AddLabel(*AddRect(root, "ProgressText", Vector2(0.5f, 0.12f), Vector2(0.0f), Vector2(140.0f, 30.0f))
                                        ->GetGameObject(),
                                   "Text", "", 24.0f, ui_palette::kLabelOnButton);
    cell->progressLabel = label;
    engine::Image* badge = AddDisc(root, "Badge", Vector2(0.85f, 0.9f), Vector2(0.0f), Vector2(40.0f), kTomatoRedUi);
    badge->raycastTarget = false;
    cell->badgeShowAnimation = AddScaleAnimation(root, "BadgeShow", badge->GetRectTransform(), 0.0f, 1.0f, 0.15f);
    engine::Image* lock = AddPanel(*picture->GetGameObject(), "Lock", Vector2(0.5f), Vector2(0.0f), Vector2(70.0f),
                                   Color(0.25f, 0.25f, 0.3f, 0.85f));
    lock->raycastTarget = false;
    // Each state lists the objects that belong to it. Unlocked has a row with an empty list, so
    // the state is known and has nothing of its own to show.
    cell->stateInfos = {{HubScreenLocationCell::State::Locked, {lock->GetGameObject()}},
                        {HubScreenLocationCell::State::Unlocked, {}}};
}

// Builds from the back to the front: page scroll, floating buttons, arrows, location strip, locked
// panel, bottom row. Siblings added later lie over earlier ones, so the order of these blocks
// decides what covers what.
void BuildClassicHubScreen(GameObject& root) {
    auto* popup = BuildPopup<HubScreen>(root, PopupType::Hub, true);
    root.GetComponent<engine::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    popup->rewardedVideoCostValue = Rewarded<RewardedVideoCostValue>("ad_rewarded_hub_upgrade");
    popup->interstitialShowDelay = 0.5f;
    // Takes the first gems item in the shop's list; with none there the popup's field keeps its
    // default.
    for (ShopItemBase* item : ShopManager::Instance()->ShopItems())
        if (auto* gems = dynamic_cast<GemsShopItem*>(item)) {
            popup->gemsShopItem = gems;
            break;
        }

    // The page scroll takes the whole screen's drags; the buttons float over it.
    GameObject* scrollObject = Stretched(root, "Scroll");
    scrollObject->AddComponent<engine::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* scrollRect = scrollObject->AddComponent<engine::ScrollRect>();
    scrollRect->horizontal = true;
    scrollRect->vertical = false;
    GameObject* pages = Stretched(*scrollObject, "Pages");
    scrollRect->content = pages->GetComponent<engine::RectTransform>();
    auto* snap = scrollObject->AddComponent<engine::ScrollSnap>();
    auto* scroll = scrollObject->AddComponent<HubScreenScroll>();
    scroll->horizontalScrollSnap = snap;
    scroll->scrollRect = scrollRect;
    scroll->pagesParent = pages->GetTransform();
    scroll->pageTemplate = engine::Assets::Load<GameObject>(kHubPagePath);
    popup->scroll = scroll;
    // A layer beside the scroll, not under it, so the floating buttons do not move with the pages
    // by themselves.
    GameObject* buttons = Stretched(root, "Buttons");
    popup->buttonsParent = buttons->GetComponent<engine::RectTransform>();
    popup->hubUpgradeButtonTemplate = engine::Assets::Load<GameObject>(kHubButtonPath);

    auto arrow = [&](const char* name, const char* text, float x) {
        UIAnimatedButtonWrapper* wrapper = AnimatedButton(root, name, text, "", Vector2(x, 0.5f), Vector2(0.0f),
                                                          Vector2(110.0f, 150.0f), ui_palette::kButton);
        return wrapper;
    };
    scroll->previousPageButton = arrow("PreviousPage", "<", 0.07f);
    scroll->nextPageButton = arrow("NextPage", ">", 0.93f);

    // The strip of locations at the top, under the hub's name.
    engine::Image* header = AddPanel(root, "LocationsPanel", Vector2(0.5f, 1.0f), Vector2(0.0f, -290.0f),
                                     Vector2(1040.0f, 300.0f), Color(1.0f, 0.97f, 0.9f, 0.85f));
    // The panel lies over the scroll, so it lets touches pass to it; the pictures in the cells
    // still take their own taps.
    header->raycastTarget = false;
    auto* panel = header->GetGameObject()->AddComponent<HubScreenLocationsPanel>();
    panel->showAnimation = AddScaleAnimation(*header->GetGameObject(), "Show", header->GetRectTransform(), 0.0f, 1.0f, 0.2f);
    engine::Image* title = AddPanel(*header->GetGameObject(), "Title", Vector2(0.5f, 1.0f), Vector2(0.0f, -40.0f),
                                    Vector2(520.0f, 70.0f), ui_palette::kButton);
    title->raycastTarget = false;
    panel->currentLocationImages.emplace_back(title);
    panel->currentLocationLabel = AddLabel(*title->GetGameObject(), "Name", "", 40.0f, ui_palette::kLabelOnButton);
    engine::RectTransform* strip = AddRect(*header->GetGameObject(), "Cells", Vector2(0.5f, 0.38f), Vector2(0.0f),
                                           Vector2(kCellSpacing, 190.0f));
    auto* layout = strip->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The layout wants the gap between cells, not the distance from one to the next: 170 - 150 =
    // 20. The 150 is the width set in BuildLocationCell, so change them together.
    layout->spacing = kCellSpacing - 150.0f;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    panel->horizontalLayoutGroup = layout;
    panel->cellParent = strip;
    panel->cellTemplate = engine::Assets::Load<GameObject>(kHubCellPath);
    panel->lockedLocationColor = kNoMoneyColor;
    // A hub added to the catalogue gets its row here without further work. The name key is made
    // from the enum value's name, so renaming that value changes the key too.
    for (const HubSceneInfo& hub : HubCatalog::Instance()->hubs)
        panel->locationInfos.push_back({hub.hubType, DiscSprite(), HubAccent(hub.hubType),
                                        "location_" + EnumToString(hub.hubType)});
    popup->locationsPanel = panel;

    // Over a hub that opens later: the day it opens.
    engine::Image* locked = AddPanel(root, "LockedPanel", Vector2(0.5f, 0.55f), Vector2(0.0f), Vector2(640.0f, 150.0f),
                                     Color(0.25f, 0.25f, 0.3f, 0.9f));
    // Otherwise the panel would catch a drag begun on it, and the pages could not be swiped from
    // there.
    locked->raycastTarget = false;
    auto* lockedPanel = locked->GetGameObject()->AddComponent<HubLockedPanel>();
    lockedPanel->label = AddLabel(*locked->GetGameObject(), "Text", "", 56.0f, ui_palette::kLabelOnButton);
    lockedPanel->textKey = "hub_locked_day";
    lockedPanel->showAnimation = AddScaleAnimation(*locked->GetGameObject(), "Show", locked->GetRectTransform(), 0.0f, 1.0f, 0.2f);
    popup->lockedPanel = lockedPanel;

    engine::Button* close = AddButton(root, "CloseButton", "", Vector2(0.5f, 0.0f), Vector2(0.0f, 110.0f),
                                      Vector2(420.0f, 130.0f));
    auto* closeWrapper = close->GetGameObject()->AddComponent<UIAnimatedButtonWrapper>();
    closeWrapper->button = close;
    closeWrapper->label = close->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    popup->closeButtons.emplace_back(closeWrapper);

    // The title is left empty because its text joins the popup's ad labels, to be filled from
    // there; the line under it stays as written.
    UIAnimatedButtonWrapper* gems = AnimatedButton(root, "GetGemsButton", "", "with an ad", Vector2(0.16f, 0.0f),
                                                   Vector2(0.0f, 110.0f), Vector2(260.0f, 130.0f), kRewardedColor);
    popup->getGemsADButton = gems;
    popup->gemsAdLabels.emplace_back(gems->Label());
    // Both icons stand in the same place. hubInfos ties each to its currency, so that one of them
    // can be shown at a time.
    engine::Image* gemIcon = AddDisc(root, "GemsIcon", Vector2(0.84f, 0.0f), Vector2(0.0f, 110.0f), Vector2(70.0f), ui_palette::kGem);
    engine::Image* coinIcon = AddDisc(root, "CoinsIcon", Vector2(0.84f, 0.0f), Vector2(0.0f, 110.0f), Vector2(70.0f), ui_palette::kCoin);
    popup->hubInfos = {{CurrencyType::Gems, {gemIcon->GetGameObject()}}, {CurrencyType::Coins, {coinIcon->GetGameObject()}}};
}

}  // namespace

// The button, page and cell are registered ahead of the classic popup, whose builder loads them by
// the same path constants. The page is a bare rect with nothing in it.
void RegisterHubScreenTemplates() {
    engine::Assets::RegisterTemplate(PopupPath(PopupType::HubNew), BuildNewHubScreen);
    engine::Assets::RegisterTemplate(kHubButtonPath, BuildClassicUpgradeButton);
    engine::Assets::RegisterTemplate(kHubPagePath, [](GameObject& root) { root.AddComponent<engine::RectTransform>(); });
    engine::Assets::RegisterTemplate(kHubCellPath, BuildLocationCell);
    engine::Assets::RegisterTemplate(PopupPath(PopupType::Hub), BuildClassicHubScreen);
}

}  // namespace kitchen::content
