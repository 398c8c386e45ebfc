/*
 * Builds the shop and wardrobe popups in code: each builder fills an empty root object with rects,
 * images, buttons and one main component whose fields it wires. The register functions at the end
 * store the builders under path strings, and a builder reaches the next smaller part by loading
 * its path, so control runs from popup to tab, group, page and cell. Within each popup a part is
 * registered ahead of the builders that load it. The wardrobe tab also borrows the shop's page
 * dot, so the shop templates must be registered before a wardrobe tab is built. Text left empty
 * here and icons without a sprite are placeholders for values set on the finished objects.
 */
#include "content/shop_templates.h"

#include <string>
#include <vector>

#include "content/icon_art.h"
#include "content/kitchen_art.h"
#include "content/ui_art.h"
#include "content/ui_templates.h"
#include "economy/popups/shop_popup.h"
#include "economy/popups/wardrobe_popup.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/sdk/plovix.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/mask.h"
#include "engine/ui/canvas.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/scene/game_layers.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen::content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// These strings serve twice, as the key a builder is registered under and as the key another
// builder loads, so a new path needs both a registration below and a matching Load.
const std::string kTabPath = "UI/Shop/Tab";
const std::string kTabButtonPath = "UI/Shop/TabButton";
const std::string kPagePath = "UI/Shop/Page";
const std::string kCellPath = "UI/Shop/Cell";
// Shared by both popups: BuildTab loads it as a plain object, BuildWardrobeTab as a Toggle, so the
// dot's root must keep its Toggle component.
const std::string kDotPath = "UI/Shop/Dot";
const std::string kGroupPath = "UI/Shop/Group";
const std::string kWardrobeCellPath = "UI/Wardrobe/Cell";
const std::string kWardrobePagePath = "UI/Wardrobe/Page";
const std::string kWardrobeGroupPath = "UI/Wardrobe/Group";
const std::string kWardrobeTabPath = "UI/Wardrobe/Tab";
const std::string kWardrobeTabButtonPath = "UI/Wardrobe/TabButton";

// Colours are red, green, blue and alpha from 0 to 1. This one shows as a rim, because the cells
// lay a smaller face over the panel that carries it.
constexpr Color kFrame{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Color kHighlight{1.0f, 0.5f, 0.15f, 1.0f};
constexpr Color kClosed{0.55f, 0.52f, 0.5f, 1.0f};
constexpr Color kInactive{0.6f, 0.6f, 0.6f, 1.0f};
constexpr Color kCellFace{1.0f, 1.0f, 1.0f, 1.0f};

// Fetches a template and returns its component T, which is how the parts refer to each other. The
// result is null when nothing is found at the path or the root object has no T, so the component
// must sit on the template's root and not on a child.
template <class T>
T* Load(const std::string& path) {
    auto* root = engine::Assets::Load<GameObject>(path);
    return root ? root->GetComponent<T>() : nullptr;
}

// Gives the layer's index and not a bit mask: SetLayer takes it as it is, while the camera's
// culling mask needs 1 shifted left by it.
int PreviewLayer() { return engine::LayerMask::NameToLayer(GameLayers::PREVIEW); }

// Stretches the object over its parent: the anchors sit in the parent's opposite corners and both
// offsets are zero, so the rect follows the parent's size. Inside a 1000 by 1050 parent it becomes
// 1000 by 1050.
engine::RectTransform* Fill(GameObject& go) {
    auto* rect = go.GetComponent<engine::RectTransform>();
    // The rect is added only when the object has none, so this also works on a root that already
    // has one.
    if (!rect) rect = go.AddComponent<engine::RectTransform>();
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetOffsetMin(Vector2(0.0f));
    rect->SetOffsetMax(Vector2(0.0f));
    return rect;
}

// A panel that fades in as a whole: its animation's end is shown.
MTweens::MTweenAnimation* FadingPanel(GameObject& parent, const std::string& name, const Vector2& size,
                                      const Color& color, float seconds) {
    engine::Image* panel = AddPanel(parent, name, Vector2(0.5f), Vector2(0.0f), size, color);
    // The panel is decoration on top of a button; if it took touches, they would stop here and not
    // reach the button's own image.
    panel->raycastTarget = false;
    auto* group = panel->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // Starting at zero hides the panel until the returned animation plays, and matches that
    // animation's first value so there is no jump.
    group->SetAlpha(0.0f);
    group->blocksRaycasts = false;
    return Fade(*panel->GetGameObject(), group, 0.0f, 1.0f, seconds);
}

// A wrapped button whose label child is the price or the arrow.
UIAnimatedButtonWrapper* WrappedButton(GameObject& parent, const std::string& name, const std::string& text,
                                       const Vector2& anchor, const Vector2& position, const Vector2& size,
                                       const Color& color) {
    // Used where the caption changes later. The wrapper's label is set here so that callers such
    // as BuildTab can pass it on as a price label.
    engine::Button* button = AddButton(parent, name, text, anchor, position, size, color);
    UIAnimatedButtonWrapper* wrapper = Wrapped(button);
    // Relies on AddButton naming its text child "Label" and putting a Text on it. Each step of the
    // chain is dereferenced directly, so renaming that child means changing this lookup as well.
    wrapper->label = button->GetGameObject()->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::Text>();
    return wrapper;
}

// A button that is always in sight: the popup's own animation brings it in.
UIAnimatedButtonWrapper* SteadyButton(GameObject& parent, const std::string& name, const std::string& text,
                                      const Vector2& anchor, const Vector2& position, const Vector2& size,
                                      const Color& color) {
    engine::Button* button = AddButton(parent, name, text, anchor, position, size, color);
    // The wrapper is added by hand instead of through Wrapped, and only its button is filled in.
    // Its label keeps the default, so a caller that wants to change the caption has to set that
    // field first.
    auto* wrapper = button->GetGameObject()->AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = button;
    return wrapper;
}

// A row that lays its children out side by side, centred.
engine::HorizontalLayoutGroup* AddRow(engine::RectTransform& rect, float spacing) {
    // The layout group decides where the children go, so whatever is put into the row needs a size
    // but no position of its own.
    auto* row = rect.GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = spacing;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    return row;
}

// The three-column grid of a page of cells.
void AddCellGrid(GameObject& root) {
    // Adds the root's RectTransform itself, so BuildPage and BuildWardrobePage call this first and
    // add no rect of their own.
    root.AddComponent<engine::RectTransform>();
    auto* grid = root.AddComponent<engine::GridLayoutGroup>();
    // Three shop cells of 230 and two gaps of 20 need 730 units, three wardrobe cells of 220 need
    // 700; both fit the 760-wide view of AddPagedScroll. Check that width before changing the
    // columns, the gaps or a cell's size.
    grid->SetColumns(3);
    grid->spacing = 20.0f;
    grid->SetRowSpacing(20.0f);
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
}

// A tab's pages: side by side in a horizontal scroll behind a mask the size
// of one, the dots row below them at dotsY and the page arrows at its sides.
struct PagedScroll {
    // The results a tab copies into its own fields. All four objects belong to the hierarchy under
    // the tab's root, so this struct owns nothing and can be dropped after the copy.
    engine::ScrollSnap* snap = nullptr;
    engine::RectTransform* dots = nullptr;
    UIAnimatedButtonWrapper* previous = nullptr;
    UIAnimatedButtonWrapper* next = nullptr;
};

// Both y values are measured from the root's top edge and are therefore negative. Read as centres,
// the shop's -420 with height 700 covers -70 to -770, and its dots at -795 with height 40 begin at
// -775, just below the pages. A caller that changes the height has to move the dots with it.
PagedScroll AddPagedScroll(GameObject& root, float pagesY, float pagesHeight, float dotsY) {
    PagedScroll out;
    engine::RectTransform* viewport =
        AddRect(root, "Pages", Vector2(0.5f, 1.0f), Vector2(0.0f, pagesY), Vector2(760.0f, pagesHeight));
    GameObject& view = *viewport->GetGameObject();
    // Opaque, so the mask's area counts; the mask keeps its colour unseen.
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* scroll = view.AddComponent<engine::ScrollRect>();
    // Content has to be a child of the view, because a mask clips what lies below it in the
    // hierarchy. It starts without pages, and its size is not set here.
    GameObject* content = GameObject::Create("Content", view.GetTransform());
    scroll->content = content->AddComponent<engine::RectTransform>();
    scroll->viewport = viewport;
    // Leaves only sideways dragging, since the pages lie side by side and each is meant to fit the
    // view's height.
    scroll->vertical = false;
    out.snap = view.AddComponent<engine::ScrollSnap>();
    out.dots = AddRect(root, "Dots", Vector2(0.5f, 1.0f), Vector2(0.0f, dotsY), Vector2(500.0f, 40.0f));
    AddRow(*out.dots, 18.0f);
    // The snap and the returned struct point at the same row. The shop tab also stores the row as
    // its toggle parent, while the wardrobe tab is tied to it through this field alone.
    out.snap->pagination = out.dots;
    // The view reaches 380 units to each side of the middle. An arrow 90 wide centred at 440
    // starts at 395, which leaves 15 units between page and arrow; a wider view needs the arrows
    // moved outwards.
    out.previous = WrappedButton(root, "PreviousPage", "<", Vector2(0.5f, 1.0f), Vector2(-440.0f, pagesY),
                                 Vector2(90.0f, 160.0f), ui_palette::kButton);
    out.next = WrappedButton(root, "NextPage", ">", Vector2(0.5f, 1.0f), Vector2(440.0f, pagesY),
                             Vector2(90.0f, 160.0f), ui_palette::kButton);
    return out;
}

// A tab button's touch area and its active and inactive faces.
template <class TabButton>
TabButton* AddTabButton(GameObject& root, const Vector2& size, engine::Image*& active) {
    // Works for any component type that has button, activeRoot and inactiveRoot. The active face
    // also goes back through the reference parameter, because the wardrobe's button animates it
    // after this call.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    // Fully transparent but still a touch target, so the whole rectangle reacts to a tap although
    // nothing of this image is seen.
    root.AddComponent<engine::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* button = root.AddComponent<TabButton>();
    button->button = root.AddComponent<engine::Button>();
    active = AddPanel(root, "Active", Vector2(0.5f), Vector2(0.0f), size, ui_palette::kButton);
    engine::Image* inactive = AddPanel(root, "Inactive", Vector2(0.5f), Vector2(0.0f), size, kInactive);
    // Both faces cover the root completely. They must let touches through, or the button on the
    // root would get none.
    active->raycastTarget = inactive->raycastTarget = false;
    // The faces have the same place and size and both are left switched on here; the two roots are
    // stored so that the component can switch between them.
    button->activeRoot = active->GetGameObject();
    button->inactiveRoot = inactive->GetGameObject();
    return button;
}

// The badge in the corner of a tab button, drawn over the rest of it.
void AddTabBadge(GameObject& root, ItemTabButton& button) {
    // Anchored to the top right corner and pulled 10 units inwards on both axes. Siblings draw in
    // the order they are added, so the builders call this after the faces and the label.
    GameObject* badge = AddDisc(root, "Badge", Vector2(1.0f), Vector2(-10.0f), Vector2(36.0f), palette::kTomatoRed)
                            ->GetGameObject();
    auto* group = badge->AddComponent<engine::CanvasGroup>();
    // The badge is present but unseen until badgeShowAnimation raises the group's alpha from 0 to
    // 1.
    group->SetAlpha(0.0f);
    button.badgeShowAnimation = Fade(*badge, group, 0.0f, 1.0f, 0.2f);
}

// A group draws nothing itself: it is a bare rect whose component holds the template for its
// pages.
void BuildGroup(GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<ShopScreenGroup>()->pageTemplate = Load<ShopScreenPage>(kPagePath);
}

// The order of the children is the order of drawing: frame, face, roulette highlight, then the two
// icons. Moving the face behind the frame's place in this list would hide the selection rim or the
// highlight.
void BuildCell(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(Vector2(230.0f));
    // An invisible image over the full 230 units gives the button its touch area. The visible
    // parts on top of it switch their own raycastTarget off so that they don't take the tap.
    auto* hit = root.AddComponent<engine::Image>();
    hit->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* cell = root.AddComponent<ShopScreenCell>();
    cell->selectButton = root.AddComponent<engine::Button>();
    // The frame is 228 wide and the face over it 200, so a rim of 14 units shows on each side once
    // the frame has faded in.
    cell->showAnimation = FadingPanel(root, "Frame", Vector2(228.0f), kFrame, 0.15f);
    AddPanel(root, "Face", Vector2(0.5f), Vector2(0.0f), Vector2(200.0f), kCellFace)->raycastTarget = false;
    // Same size as the face, so it tints all of it but stays beneath the icon. The fade of 0.05 is
    // shorter than the quickest roulette delay of 0.08 set in BuildPage, so it can finish before
    // the next hop.
    cell->rouletteSelectAnimation = FadingPanel(root, "RouletteHighlight", Vector2(200.0f), kHighlight, 0.05f);
    GameObject* open = AddRect(root, "Open", Vector2(0.5f), Vector2(0.0f), Vector2(150.0f))->GetGameObject();
    // No sprite is set in the template; the picture depends on the item the cell ends up showing.
    cell->openIconImage = open->AddComponent<engine::Image>();
    cell->openIconImage->raycastTarget = false;
    // The open icon and the closed mark are two separate objects in the same spot, and both are
    // active in the template. The cell gets both so that one can be shown in place of the other.
    cell->iconImageEnable = open;
    engine::Image* closed = AddPanel(root, "Closed", Vector2(0.5f), Vector2(0.0f), Vector2(150.0f), kClosed);
    closed->raycastTarget = false;
    AddLabel(*closed->GetGameObject(), "Mark", "?", 90.0f, ui_palette::kLabelOnButton);
    cell->iconImageDisable = closed->GetGameObject();
    // Effects are attached to the cell's root, which puts them at the centre of the cell and above
    // its other children when added last.
    cell->purchaseEffectParent = root.GetTransform();
}

// Cells are to be placed directly under the page's root, because that is the object carrying the
// grid; a cell parented elsewhere would not be laid out.
void BuildPage(GameObject& root) {
    AddCellGrid(root);
    auto* page = root.AddComponent<ShopScreenPage>();
    page->cellTemplate = Load<ShopScreenCell>(kCellPath);
    page->cellParent = root.GetTransform();
    // Nine cells are three full rows of the three-column grid. The count belongs together with the
    // columns in AddCellGrid and the page height passed in BuildTab.
    page->maxCellsCount = 9;
    // Quick hops first, slowing down towards the item bought.
    page->rouletteDesc.delays = Vector2(0.08f, 0.4f);
    // The curve runs from 0 to 1 with flat ends and passes 0.5 at the middle, so the change
    // between the two delays begins and ends gently.
    page->rouletteDesc.selectedCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

// A grey disc with a coloured one of equal size on top. The toggle fades the upper disc, so a dot
// that is on covers the grey completely.
void BuildDot(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(34.0f));
    auto* back = root.AddComponent<engine::Image>();
    back->SetSprite(DiscSprite());
    back->SetColor(kInactive);
    back->raycastTarget = false;
    auto* toggle = root.AddComponent<engine::Toggle>();
    // The dot only reports which page is shown; with this off a tap cannot change its state and
    // put it out of step with the pages.
    toggle->interactable = false;
    toggle->transition = engine::Toggle::Transition::Fade;
    toggle->graphic = AddDisc(root, "On", Vector2(0.5f), Vector2(0.0f), Vector2(34.0f), ui_palette::kButton);
}

void BuildTabButton(GameObject& root) {
    engine::Image* active = nullptr;
    auto* button = AddTabButton<ShopScreenTabButton>(root, Vector2(280.0f, 110.0f), active);
    // Empty on purpose of the template: the caption depends on the type the button is given,
    // through the keys in buttonInfos.
    button->label = AddLabel(root, "Label", "", 44.0f, ui_palette::kLabelOnButton);
    AddTabBadge(root, *button);
    // Ties each item type to a localization key, not to finished text. BuildPreviewScene lists the
    // same three types, so a new tab needs an entry here and a stand with a camera pose there.
    button->buttonInfos = {{ItemType::Knife, "shop_tab_knives"},
                           {ItemType::TablewarePack, "shop_tab_tableware"},
                           {ItemType::Kitchen, "shop_tab_kitchens"}};
}

// The root is stretched over the parent, so the parts anchored to the top (name, pages, dots) and
// to the bottom (captions, roulette buttons) keep their distance from those edges if the parent's
// height changes.
void BuildTab(GameObject& root) {
    Fill(root);
    auto* tab = root.AddComponent<ShopScreenTab>();
    tab->groupTemplate = Load<ShopScreenGroup>(kGroupPath);
    tab->groupNameLabel =
        AddLabel(*AddRect(root, "GroupName", Vector2(0.5f, 1.0f), Vector2(0.0f, -45.0f), Vector2(900.0f, 80.0f))
                      ->GetGameObject(),
                 "Text", "", 52.0f);

    const PagedScroll pages = AddPagedScroll(root, -420.0f, 700.0f, -795.0f);
    tab->horizontalScrollSnap = pages.snap;
    tab->paginationToggleParent = pages.dots;
    // Loaded as a plain object and not as a Toggle, as this field takes the whole dot.
    tab->paginationToggleTemplate = engine::Assets::Load<GameObject>(kDotPath);
    tab->previousPageButton = pages.previous;
    tab->nextPageButton = pages.next;

    // A caption per kind of button group, over the roulette button.
    const struct {
        ButtonsGroupType type;
        const char* caption;
    } groups[] = {{ButtonsGroupType::Coins, "shop_buttons_coins"},
                  {ButtonsGroupType::CoinsAndCoinsForAds, "shop_buttons_coins_and_ads"},
                  {ButtonsGroupType::Gems, "shop_buttons_gems"},
                  {ButtonsGroupType::Progression, "shop_buttons_progression"}};
    // All four captions occupy the same strip 190 units above the bottom edge. Each begins
    // transparent and has its own fade, so playing one group's animation shows its caption without
    // touching the others.
    for (const auto& g : groups) {
        engine::RectTransform* area = AddRect(root, std::string("Buttons") + EnumToString(g.type), Vector2(0.5f, 0.0f),
                                              Vector2(0.0f, 190.0f), Vector2(900.0f, 60.0f));
        GameObject& go = *area->GetGameObject();
        auto* group = go.AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0.0f);
        // The text is looked up while the template is being built, so the string tables must be
        // loaded by then, and nothing here renews it after a change of language.
        AddLabel(go, "Caption", engine::sdk::Plovix::getLocalizedString(g.caption), 40.0f);
        ShopScreenTab::ButtonGroupInfo info;
        info.groupType = g.type;
        // Storing this address beyond the loop is fine: go refers to the object in the hierarchy,
        // not to a local copy.
        info.groupRoot = &go;
        info.animations.emplace_back(Fade(go, group, 0.0f, 1.0f, 0.2f));
        tab->buttonGroupInfos.push_back(info);
    }
    tab->activeRouletteButton = WrappedButton(root, "Roulette", "", Vector2(0.5f, 0.0f), Vector2(0.0f, 85.0f),
                                              Vector2(460.0f, 130.0f), ui_palette::kButton);
    // A grey twin in exactly the same place and size as the active button, so swapping one for the
    // other does not shift the layout.
    tab->inactiveRouletteButton = WrappedButton(root, "RouletteInactive", "", Vector2(0.5f, 0.0f),
                                                Vector2(0.0f, 85.0f), Vector2(460.0f, 130.0f), kInactive);
    // Must follow both assignments above, since it reads the labels the two wrappers were given.
    // With both in the list, the price can be written to the two buttons alike.
    tab->rouletteCostLabels = {tab->activeRouletteButton->label, tab->inactiveRouletteButton->label};
}

// Pedestals of the preview scene stand this far apart, far enough that one
// pose sees one item.
constexpr float kStandSpacing = 30.0f;

// Lays out one pedestal, one item holder and one camera pose per item type along the x axis. The
// poses are empty objects that merely mark where the single camera should stand.
void BuildPreviewScene(GameObject& root) {
    auto* scene = root.AddComponent<ShopScreenScene>();
    const int layer = PreviewLayer();
    GameObject* cameraObject = GameObject::Create("Camera", root.GetTransform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Restricts the camera to the preview layer: a layer index of 8, for example, gives the mask
    // 256. Whatever should appear in the preview must therefore be on that layer.
    camera->cullingMask = 1 << layer;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.86f, 0.93f, 0.98f, 1.0f);
    camera->fieldOfView = 35.0f;
    camera->depth = -1.0f;
    scene->camera = camera;
    scene->cameraAnimationInfo.duration = 0.45f;
    scene->cameraAnimationInfo.curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Distance is how far the camera stands from the item and pitch how steeply it looks down, in
    // degrees. Larger items get more distance: 5 for a knife, 9 for a kitchen.
    const struct {
        ItemType type;
        float distance;
        float pitch;
        bool resetScale;
    } stands[] = {{ItemType::Knife, 5.0f, 25.0f, true},
                  {ItemType::TablewarePack, 6.5f, 35.0f, true},
                  {ItemType::Kitchen, 9.0f, 30.0f, true}};
    float x = 0.0f;
    for (const auto& s : stands) {
        // The profile lists radius and height pairs turned around the y axis, which makes a disc
        // 1.8 in radius and 0.3 high. Placed at -0.3, its upper face lies at height 0, where the
        // item holder is.
        GameObject* pedestal =
            AddShape(root, "Stand" + EnumToString(s.type),
                     engine::MeshShapes::Lathe({{0.0f, 0.0f}, {1.8f, 0.0f}, {1.8f, 0.3f}, {0.0f, 0.3f}}, 24, "stand"),
                     palette::kLightWood, Vector3(x, -0.3f, 0.0f));
        pedestal->SetLayer(layer);
        GameObject* top = GameObject::Create("Item", root.GetTransform());
        top->GetTransform()->SetLocalPosition(Vector3(x, 0.0f, 0.0f));
        // Angles are written in degrees and converted, as the quaternion takes radians. The turn
        // of 25 degrees shows the item from a slight angle instead of straight on.
        top->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(0.0f, 25.0f, 0.0f))));
        top->SetLayer(layer);
        GameObject* pose = GameObject::Create("Camera" + EnumToString(s.type), root.GetTransform());
        const float rad = glm::radians(s.pitch);
        // Puts the pose on an arc around the point 0.4 above the pedestal. For the knife, distance
        // 5 and pitch 25 give a height of 0.4 + 2.11 = 2.51 and a z of -4.53. The rotation below
        // uses the same pitch, so the camera looks right at that point; change both together.
        pose->GetTransform()->SetLocalPosition(
            Vector3(x, 0.4f + s.distance * std::sin(rad), -s.distance * std::cos(rad)));
        pose->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(s.pitch, 0.0f, 0.0f))));
        ShopScreenScene::PreviewInfo info;
        info.itemType = s.type;
        info.objectTransform = top->GetTransform();
        info.resetObjectScale = s.resetScale;
        info.cameraTransform = pose->GetTransform();
        scene->previewInfos.push_back(info);
        // The stands end up at x 0, 30 and 60. Pedestal, holder and pose take the same x, so the
        // view of an item is the same wherever it stands.
        x += kStandSpacing;
    }
    // Starts the camera at the first stand's pose. This needs at least one entry, because front()
    // on an empty vector is undefined. Local values can be copied directly since the camera and
    // the poses share one parent.
    cameraObject->GetTransform()->SetLocalPosition(scene->previewInfos.front().cameraTransform->GetLocalPosition());
    cameraObject->GetTransform()->SetLocalRotation(scene->previewInfos.front().cameraTransform->GetLocalRotation());
}

// The preview and the tab buttons hang from the top edge, while the tabs are measured from the
// bottom edge. On a canvas of another height the gap between them changes, so move them as a pair.
void BuildShopPopup(GameObject& root) {
    auto* popup = BuildPopup<ShopPopup>(root, PopupType::Shop, true);
    AddPanel(root, "Panel", Vector2(0.5f), Vector2(0.0f, -20.0f), Vector2(1020.0f, 1780.0f))->raycastTarget = false;
    AddLabel(*AddRect(root, "Title", Vector2(0.5f, 1.0f), Vector2(0.0f, -150.0f), Vector2(700.0f, 90.0f))
                  ->GetGameObject(),
             "Text", engine::sdk::Plovix::getLocalizedString("shop_title"), 70.0f);
    popup->backButton = SteadyButton(root, "BackButton", "X", Vector2(1.0f, 1.0f), Vector2(-120.0f, -150.0f),
                                     Vector2(110.0f, 110.0f), palette::kTomatoRed);

    engine::Image* frame = AddPanel(root, "PreviewFrame", Vector2(0.5f, 1.0f), Vector2(0.0f, -450.0f),
                                    Vector2(900.0f, 480.0f), palette::kWood);
    frame->raycastTarget = false;
    // The picture is 870 by 450 inside a frame of 900 by 480, leaving a wooden border of 15 units
    // all round.
    engine::RectTransform* previewRect =
        AddRect(*frame->GetGameObject(), "Preview", Vector2(0.5f), Vector2(0.0f), Vector2(870.0f, 450.0f));
    auto* raw = previewRect->GetGameObject()->AddComponent<engine::RawImage>();
    raw->raycastTarget = false;
    // The preview component gets the image, its rect and the scene template together: the 3D scene
    // is a separate template and not a child of the popup.
    auto* preview = previewRect->GetGameObject()->AddComponent<UIShopPreview>();
    preview->rawImage = raw;
    preview->rectTransform = previewRect;
    preview->sceneTemplate = Load<ShopScreenScene>(kShopPreviewScenePath);
    popup->shopPreview = preview;

    // Three shop tab buttons of 280 and two gaps of 20 take 880 of these 920 units, so a fourth
    // button would not fit without smaller ones.
    engine::RectTransform* buttons =
        AddRect(root, "TabButtons", Vector2(0.5f, 1.0f), Vector2(0.0f, -770.0f), Vector2(920.0f, 110.0f));
    AddRow(*buttons, 20.0f);
    popup->tabButtonParent = buttons;
    popup->tabButtonTemplate = Load<ShopScreenTabButton>(kTabButtonPath);
    popup->tabParent = AddRect(root, "Tabs", Vector2(0.5f, 0.0f), Vector2(0.0f, 575.0f), Vector2(1000.0f, 1050.0f));
    popup->tabTemplate = Load<ShopScreenTab>(kTabPath);
    popup->interstitialShowDelay = 0.5f;
}

// The preview objects of the shop's items: knives by their blade and handle,
// tableware sets as a plate and a bowl, kitchens as a stove between counters.
struct KnifeLook {
    // The end of both the preview path and the icon path. For "chef" these are previews/knife_chef
    // and sprites/items/knife_chef, so renaming a key changes both at once.
    const char* key;
    Color blade;
    Color handle;
    // Only the blade's width differs in shape between knives; its length and thickness are fixed
    // in the builder.
    float width;
};
const KnifeLook kKnives[] = {{"chef", palette::kSteel, palette::kCharcoal, 0.45f},
                             {"santoku", palette::kSteel, palette::kWood, 0.55f},
                             {"cleaver", palette::kSteel, palette::kCharcoal, 0.9f},
                             {"golden", {1.0f, 0.82f, 0.3f, 1.0f}, {0.45f, 0.2f, 0.1f, 1.0f}, 0.5f}};

struct TablewareLook {
    const char* key;
    Color plate;
    // Also the colour of the set's icon, so the icon can differ from the plate, as it does for
    // "porcelain".
    Color bowl;
};
const TablewareLook kTableware[] = {{"classic", {0.97f, 0.97f, 0.97f, 1.0f}, {0.97f, 0.97f, 0.97f, 1.0f}},
                                    {"porcelain", {0.85f, 0.92f, 1.0f, 1.0f}, {0.3f, 0.45f, 0.85f, 1.0f}}};

struct KitchenLook {
    const char* key;
    // Colours the two side counters and the icon; the wall behind has one colour for all kitchens.
    Color counter;
    Color stove;
};
const KitchenLook kKitchens[] = {{"diner", palette::kMint, palette::kSteel},
                                 {"bistro", palette::kWood, palette::kCharcoal},
                                 {"seaside", {0.35f, 0.6f, 0.9f, 1.0f}, {0.97f, 0.97f, 0.97f, 1.0f}}};

// Registers a 3D preview and a flat icon for each row of the three tables, so a new item of these
// kinds needs only a new row.
void RegisterItemPreviews() {
    for (const KnifeLook& look : kKnives) {
        // The builder may run long after this loop, so it keeps a pointer to the row. The row
        // stays valid because the tables have static storage; a table local to this function would
        // not do.
        const KnifeLook* l = &look;
        engine::Assets::RegisterTemplate(std::string("previews/knife_") + look.key, [l](GameObject& root) {
            AddShape(root, "Blade", engine::MeshShapes::Box(Vector3(l->width, 0.06f, 2.2f), "preview_blade"), l->blade,
                     Vector3(0.0f, 0.3f, 0.6f));
            // The blade reaches from z -0.5 to 1.7 and the handle from -1.7 to -0.5, so they meet
            // exactly. A change to either length needs a matching shift of its position.
            AddShape(root, "Handle", engine::MeshShapes::Box(Vector3(0.3f, 0.25f, 1.2f), "preview_handle"), l->handle,
                     Vector3(0.0f, 0.3f, -1.1f));
        });
        RegisterIconSprite(std::string("sprites/items/knife_") + look.key, look.blade, false);
    }
    for (const TablewareLook& look : kTableware) {
        const TablewareLook* l = &look;
        engine::Assets::RegisterTemplate(std::string("previews/tableware_") + look.key, [l](GameObject& root) {
            AddShape(root, "Plate",
                     engine::MeshShapes::Lathe({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.4f, 0.15f}, {1.3f, 0.18f}, {0.0f, 0.08f}},
                                               28, "preview_plate"),
                     l->plate, Vector3(-0.8f, 0.0f, 0.3f));
            AddShape(root, "Bowl", VesselMesh(0.7f, 0.6f, 0.06f, 24, "preview_bowl"), l->bowl, Vector3(1.0f, 0.0f, -0.2f));
        });
        RegisterIconSprite(std::string("sprites/items/tableware_") + look.key, look.bowl, true);
    }
    for (const KitchenLook& look : kKitchens) {
        const KitchenLook* l = &look;
        engine::Assets::RegisterTemplate(std::string("previews/kitchen_") + look.key, [l](GameObject& root) {
            // Counters 1.4 wide at 1.6 to each side cover 0.9 to 2.3, and the stove between them
            // reaches 0.8, leaving a slit of 0.1. Each box is placed at half its height so that it
            // stands on y 0.
            for (float side : {-1.6f, 1.6f})
                AddShape(root, "Counter", engine::MeshShapes::Box(Vector3(1.4f, 1.0f, 1.2f), "preview_counter"),
                         l->counter, Vector3(side, 0.5f, 0.0f));
            AddShape(root, "Stove", engine::MeshShapes::Box(Vector3(1.6f, 1.1f, 1.2f), "preview_stove"), l->stove,
                     Vector3(0.0f, 0.55f, 0.0f));
            // The units are 1.2 deep and end at z 0.6. A wall 0.2 thick centred at 0.7 begins
            // there, and its width of 4.8 reaches slightly past the counters.
            AddShape(root, "Back", engine::MeshShapes::Box(Vector3(4.8f, 1.6f, 0.2f), "preview_wall"), palette::kWall,
                     Vector3(0.0f, 1.0f, 0.7f));
        });
        RegisterIconSprite(std::string("sprites/items/kitchen_") + look.key, look.counter, true);
    }
}

// The wardrobe's parts.
void BuildWardrobeCell(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(Vector2(220.0f));
    root.AddComponent<engine::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* cell = root.AddComponent<WardrobePopupCell>();
    cell->button = root.AddComponent<engine::Button>();
    // With a frame of 218 and a face of 196 the rim is 11 units wide on each side.
    cell->selectAnimation = FadingPanel(root, "Frame", Vector2(218.0f), kFrame, 0.15f);
    AddPanel(root, "Face", Vector2(0.5f), Vector2(0.0f), Vector2(196.0f), kCellFace)->raycastTarget = false;
    cell->image = AddRect(root, "Icon", Vector2(0.5f), Vector2(0.0f, 15.0f), Vector2(130.0f))
                      ->GetGameObject()
                      ->AddComponent<engine::Image>();
    cell->image->raycastTarget = false;
    // The material is only prepared and stored here. The icon keeps its ordinary material until
    // the cell puts this darkened one on it.
    auto* blackout = engine::Material::Create("UI", "wardrobe_blackout");
    blackout->SetFloat("_BlackoutFactor", 0.85f);
    cell->imageBlackoutMaterial = blackout;
    // Builds the strip for one state at the cell's lower edge, records it in stateInfos and
    // returns its object so that the caller can add a label. The strips lie on top of each other,
    // one per state.
    const auto state = [&](WardrobePopupCell::StateType type, const char* name, const Color& color) {
        engine::RectTransform* area =
            AddRect(root, name, Vector2(0.5f, 0.0f), Vector2(0.0f, 32.0f), Vector2(180.0f, 48.0f));
        if (type != WardrobePopupCell::StateType::RewardedVideo)
            AddDisc(*area->GetGameObject(), "Icon", Vector2(0.0f, 0.5f), Vector2(22.0f, 0.0f), Vector2(40.0f), color);
        cell->stateInfos.push_back({type, area->GetGameObject()});
        return area->GetGameObject();
    };
    state(WardrobePopupCell::StateType::Purchased, "Purchased", ui_palette::kButton);
    cell->coinsPriceLabel = AddLabel(*state(WardrobePopupCell::StateType::Coins, "Coins", ui_palette::kCoin), "Price",
                                     "", 38.0f);
    cell->gemsPriceLabel =
        AddLabel(*state(WardrobePopupCell::StateType::Gems, "Gems", ui_palette::kGem), "Price", "", 38.0f);
    // The colour passed here has no effect, because the helper draws no disc for this state; the
    // strip shows just its caption.
    AddLabel(*state(WardrobePopupCell::StateType::RewardedVideo, "RewardedVideo", Color::White), "Ad",
             engine::sdk::Plovix::getLocalizedString("wardrobe_watch_ad"), 34.0f);
    // Everything is switched off at the end, so a new cell shows none of the overlapping strips
    // until its state is known.
    for (const auto& info : cell->stateInfos) info.root->SetActive(false);
    cell->purchaseEffectParent = root.GetTransform();
}

void BuildWardrobePage(GameObject& root) {
    AddCellGrid(root);
    auto* page = root.AddComponent<WardrobePopupPage>();
    page->cellTemplate = Load<WardrobePopupCell>(kWardrobeCellPath);
    page->cellParent = root.GetTransform();
    // Six cells make two rows: 2 times 220 plus a gap of 20 is 460, which fits the page height of
    // 480 given in BuildWardrobeTab.
    page->maxCellsCount = 6;
}

void BuildWardrobeGroup(GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<WardrobePopupGroup>()->pageTemplate = Load<WardrobePopupPage>(kWardrobePagePath);
}

void BuildWardrobeTab(GameObject& root) {
    Fill(root);
    auto* tab = root.AddComponent<WardrobePopupTab>();
    // Unlike the shop's tab, this one has a canvas of its own and hands it to the component, so
    // the tab can be drawn or hidden apart from the rest of the popup.
    tab->canvas = root.AddComponent<engine::Canvas>();
    // A nested canvas needs its own raycaster; without it the cells and arrows inside would get no
    // touches.
    tab->graphicRaycaster = root.AddComponent<engine::GraphicRaycaster>();
    tab->groupTemplate = Load<WardrobePopupGroup>(kWardrobeGroupPath);
    const PagedScroll pages = AddPagedScroll(root, -250.0f, 480.0f, -520.0f);
    tab->horizontalScrollSnap = pages.snap;
    // This is the shop's dot. It is registered in RegisterShopTemplates, not in the wardrobe's own
    // function.
    tab->toggleTemplate = Load<engine::Toggle>(kDotPath);
    tab->previousPageButton = pages.previous;
    tab->nextPageButton = pages.next;
}

void BuildWardrobeTabButton(GameObject& root) {
    engine::Image* active = nullptr;
    auto* button = AddTabButton<WardrobePopupTabButton>(root, Vector2(300.0f, 110.0f), active);
    // Scales just the active face, from 0.9 to full size, so the icon, the name and the touch area
    // stay still while a tab is selected.
    button->selectAnimation =
        AddScaleAnimation(root, "Select", engine::GetRectTransform(active->GetGameObject()), 0.9f, 1.0f, 0.15f);
    button->categoryImage =
        AddDisc(root, "Icon", Vector2(0.0f, 0.5f), Vector2(55.0f, 0.0f), Vector2(70.0f), Color::White);
    button->categoryLabel =
        AddLabel(*AddRect(root, "Name", Vector2(0.5f), Vector2(35.0f, 0.0f), Vector2(200.0f, 100.0f))->GetGameObject(),
                 "Text", "", 40.0f, ui_palette::kLabelOnButton);
    AddTabBadge(root, *button);
    // The sprites are fetched while this template is built, so RegisterSkinIcons has to run first;
    // RegisterWardrobeTemplates begins with it.
    const auto icon = [](const char* path) { return engine::Assets::Load<engine::Sprite>(path); };
    button->categoryInfos = {{ItemType::CookBody, "wardrobe_tab_body", icon("sprites/skins/body_white_jacket")},
                             {ItemType::CookExtra, "wardrobe_tab_extra", icon("sprites/skins/extra_oven_mitts")},
                             {ItemType::CookHead, "wardrobe_tab_head", icon("sprites/skins/head_toque")}};
}

void BuildWardrobePopup(GameObject& root) {
    // BuildPopup puts the backdrop image on the root, so it has to come before the colour change
    // below, which looks that image up and uses it directly.
    auto* popup = BuildPopup<WardrobePopup>(root, PopupType::Wardrobe, true);
    // The cook stays in sight: the backdrop only keeps touches from the screen below.
    root.GetComponent<engine::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Anchored to the bottom edge and 860 high around 440, the panel covers 10 to 870 and leaves
    // the space above it clear.
    AddPanel(root, "Panel", Vector2(0.5f, 0.0f), Vector2(0.0f, 440.0f), Vector2(1040.0f, 860.0f))->raycastTarget =
        false;
    popup->backButton = SteadyButton(root, "BackButton", "X", Vector2(1.0f, 1.0f), Vector2(-120.0f, -150.0f),
                                     Vector2(110.0f, 110.0f), palette::kTomatoRed);
    engine::RectTransform* buttons =
        AddRect(root, "TabButtons", Vector2(0.5f, 0.0f), Vector2(0.0f, 800.0f), Vector2(960.0f, 110.0f));
    AddRow(*buttons, 20.0f);
    popup->tabButtonParent = buttons;
    popup->tabButtonTemplate = Load<WardrobePopupTabButton>(kWardrobeTabButtonPath);
    popup->tabParent = AddRect(root, "Tabs", Vector2(0.5f, 0.0f), Vector2(0.0f, 410.0f), Vector2(1000.0f, 700.0f));
    popup->tabTemplate = Load<WardrobePopupTab>(kWardrobeTabPath);

    // At 1000 with a height of 130 the block spans 935 to 1065, so it floats above the panel,
    // whose top edge is at 870.
    GameObject* block = AddRect(root, "Purchase", Vector2(0.5f, 0.0f), Vector2(0.0f, 1000.0f), Vector2(460.0f, 130.0f))
                            ->GetGameObject();
    auto* purchase = block->AddComponent<WardrobePopupPurchaseButton>();
    // The three buttons, one per way of paying, share the same place and size. The coin and gem
    // captions are empty because they hold a price; the video button has a fixed text.
    purchase->coinsButton = WrappedButton(*block, "Coins", "", Vector2(0.5f), Vector2(0.0f), Vector2(420.0f, 130.0f),
                                          ui_palette::kCoin);
    purchase->gemsButton = WrappedButton(*block, "Gems", "", Vector2(0.5f), Vector2(0.0f), Vector2(420.0f, 130.0f),
                                         ui_palette::kGem);
    purchase->rewardedVideoButton =
        WrappedButton(*block, "RewardedVideo", engine::sdk::Plovix::getLocalizedString("wardrobe_watch_ad"),
                      Vector2(0.5f), Vector2(0.0f), Vector2(420.0f, 130.0f), ui_palette::kButton);
    popup->purchaseButton = purchase;

    engine::CanvasGroup* question = Faded(root, "Question");
    // The question mark lies over the popup, so it must let touches through to whatever is beneath
    // it.
    question->blocksRaycasts = false;
    AddLabel(*AddRect(*question->GetGameObject(), "Mark", Vector2(0.5f, 0.72f), Vector2(0.0f), Vector2(300.0f, 300.0f))
                  ->GetGameObject(),
             "Text", "?", 260.0f, ui_palette::kLabelOnButton);
    popup->questionShowAnimation = Fade(*question->GetGameObject(), question, 0.0f, 1.0f, 0.25f);
    popup->interstitialShowDelay = 0.5f;
}

// Registers one flat icon per skin. The body_white_jacket, extra_oven_mitts and head_toque paths
// also serve as tab icons in BuildWardrobeTabButton, so they cannot be renamed here alone.
void RegisterSkinIcons() {
    const struct {
        const char* path;
        Color color;
    } icons[] = {{"sprites/skins/body_white_jacket", {0.97f, 0.97f, 0.97f, 1.0f}},
                 {"sprites/skins/body_striped_apron", {0.3f, 0.55f, 0.9f, 1.0f}},
                 {"sprites/skins/extra_none", {0.95f, 0.78f, 0.62f, 1.0f}},
                 {"sprites/skins/extra_oven_mitts", {0.9f, 0.15f, 0.15f, 1.0f}},
                 {"sprites/skins/head_toque", {1.0f, 1.0f, 1.0f, 1.0f}},
                 {"sprites/skins/head_pumpkin", {1.0f, 0.5f, 0.05f, 1.0f}}};
    for (const auto& icon : icons) RegisterIconSprite(icon.path, icon.color, false);
}

}  // namespace

// Keep a template above those that load it: cell, page and group lead up to the tab, and the popup
// comes last because it loads the preview scene, the tab button and the tab.
void RegisterShopTemplates() {
    RegisterItemPreviews();
    engine::Assets::RegisterTemplate(kCellPath, BuildCell);
    engine::Assets::RegisterTemplate(kPagePath, BuildPage);
    engine::Assets::RegisterTemplate(kDotPath, BuildDot);
    engine::Assets::RegisterTemplate(kGroupPath, BuildGroup);
    engine::Assets::RegisterTemplate(kTabButtonPath, BuildTabButton);
    engine::Assets::RegisterTemplate(kTabPath, BuildTab);
    engine::Assets::RegisterTemplate(kShopPreviewScenePath, BuildPreviewScene);
    engine::Assets::RegisterTemplate(PopupPath(PopupType::Shop), BuildShopPopup);
}

// Icons come first since the tab button's builder loads three of them, and the popup last since it
// loads the tab and the tab button.
void RegisterWardrobeTemplates() {
    RegisterSkinIcons();
    engine::Assets::RegisterTemplate(kWardrobeCellPath, BuildWardrobeCell);
    engine::Assets::RegisterTemplate(kWardrobePagePath, BuildWardrobePage);
    engine::Assets::RegisterTemplate(kWardrobeGroupPath, BuildWardrobeGroup);
    engine::Assets::RegisterTemplate(kWardrobeTabPath, BuildWardrobeTab);
    engine::Assets::RegisterTemplate(kWardrobeTabButtonPath, BuildWardrobeTabButton);
    engine::Assets::RegisterTemplate(PopupPath(PopupType::Wardrobe), BuildWardrobePopup);
}

}  // namespace kitchen::content
