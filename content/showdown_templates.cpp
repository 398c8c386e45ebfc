/*
 * Builds the boss showdown's screens, its recipe button and its location views entirely in code
 * and registers them under asset paths. RegisterShowdownTemplates is the entry point: it pairs a
 * path with a builder function, and a builder receives a root object, adds components and children
 * to it, and stores pointers to them in the fields of the screen or view component. The builders
 * decide only layout, colours, texts and delays; the components they fill use them at run time.
 * Builders also find each other's results by path through engine::Assets, so the path helpers tie
 * registration and loading together.
 */
#include "content/showdown_templates.h"

#include <memory>
#include <string>

#include "content/location_view.h"
#include "content/ui_art.h"
#include "content/ui_templates.h"
#include "engine/core/assets.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "world/hubs/new_location_screen.h"
#include "world/showdown/boss_customer_result_screen.h"
#include "world/showdown/boss_customer_screen.h"
#include "world/showdown/boss_recipe_button.h"
#include "world/showdown/showdown_result_panel.h"
#include "world/showdown/showdown_start_screen.h"

namespace kitchen::content {

namespace {

using CustomUI::ScreenType;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The alpha just under 1 in this colour and the next lets a little of the scene behind a panel
// show through.
constexpr Color kBossRed{0.55f, 0.1f, 0.14f, 0.95f};
constexpr Color kNight{0.16f, 0.1f, 0.22f, 0.92f};
constexpr Color kGold{0.98f, 0.78f, 0.22f, 1.0f};
// Shared by the fades of every FadedPart. The delays set on the screens are separate literals, so
// a change here does not move them.
constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.25f;

// A part of a screen that fades in and out as a whole, with its two fades.
struct FadedPart {
    // Borrowed pointers: the struct frees nothing and is gone once the builder returns, after the
    // pointers that are needed have been copied into the component's fields.
    GameObject* root = nullptr;
    MTweens::MTweenAnimation* show = nullptr;
    MTweens::MTweenAnimation* hide = nullptr;
};

// Both fades act on the one CanvasGroup, so everything placed under the returned root changes
// opacity together. Show runs from 0 to 1 in 0.3 s and hide from 1 to 0 in 0.25 s. Content has to
// be added under root, not under parent, or it will not fade with the part.
FadedPart AddFadedPart(GameObject& parent, const std::string& name) {
    engine::CanvasGroup* group = Faded(parent, name);
    GameObject* go = group->GetGameObject();
    return {go, Fade(*go, group, 0.0f, 1.0f, kShowSeconds), Fade(*go, group, 1.0f, 0.0f, kHideSeconds)};
}

// The banner over the top of a screen with its line.
engine::Text* Banner(GameObject& parent, const std::string& text, const Color& color) {
    // The anchor is the middle of the parent's top edge and the offset goes 250 down from it, so
    // the banner keeps its distance from the top whatever the parent's height.
    engine::Image* panel =
        AddPanel(parent, "Banner", Vector2(0.5f, 1.0f), Vector2(0.0f, -250.0f), Vector2(900.0f, 190.0f), color);
    return AddLabel(*panel->GetGameObject(), "Label", text, 64.0f, ui_palette::kLabelOnButton);
}

// The place and size are fixed here, anchored to the bottom middle. Two buttons made on the same
// root therefore cover each other exactly and should not be visible together.
UIAnimatedButtonWrapper* BottomButton(GameObject& root, const std::string& name, const std::string& text,
                                      const Color& color = ui_palette::kButton) {
    return Wrapped(AddButton(root, name, text, Vector2(0.5f, 0.0f), Vector2(0.0f, 180.0f), Vector2(560.0f, 150.0f), color));
}

// The boss screens come and go at once, their parts fading on their own
// clocks, so each step follows its delay to the frame.
void BuildShowdownStart(GameObject& root) {
    auto* screen = BuildScreen<ShowdownStartScreen>(root, ScreenType::ShowdownStart, false);
    FadedPart announcer = AddFadedPart(root, "Announcer");
    Banner(*announcer.root, "Boss showdown!", kBossRed);
    screen->announcerShowAnimation = announcer.show;
    screen->announcerHideAnimation = announcer.hide;

    FadedPart versus = AddFadedPart(root, "Versus");
    engine::Image* panel =
        AddPanel(*versus.root, "Panel", Vector2(0.5f, 0.5f), Vector2(0.0f, 250.0f), Vector2(880.0f, 380.0f), kNight);
    // Anchored to the panel's left edge, while the name and the "VS" badge are anchored to its
    // middle, so a change of the panel's width shifts the icon relative to them.
    screen->bossIconImage = AddDisc(*panel->GetGameObject(), "BossIcon", Vector2(0.0f, 0.5f), Vector2(190.0f, 0.0f),
                                    Vector2(260.0f, 260.0f), kGold);
    engine::Image* vs =
        AddPanel(*panel->GetGameObject(), "Vs", Vector2(0.5f), Vector2(0.0f, 110.0f), Vector2(160.0f, 90.0f), kBossRed);
    AddLabel(*vs->GetGameObject(), "Label", "VS", 60.0f, ui_palette::kLabelOnButton);
    engine::RectTransform* name =
        AddRect(*panel->GetGameObject(), "BossName", Vector2(0.5f), Vector2(120.0f, -40.0f), Vector2(560.0f, 120.0f));
    // "Boss" is only the starting text; the screen gets the label itself and can replace it.
    screen->bossNameLabel = AddLabel(*name->GetGameObject(), "Label", "Boss", 64.0f, ui_palette::kLabelOnButton);
    screen->versusShowAnimation = versus.show;
    // The 0.3 here and the 0.6 for the start button are one and two lengths of kShowSeconds. They
    // are written out by hand, so a new fade length means retuning them.
    screen->versusShowDelay = 0.3f;
    screen->versusHideDelay = 0.1f;

    screen->startButton = BottomButton(root, "StartButton", "Take the challenge");
    screen->startButtonShowDelay = 0.6f;
    screen->startButtonHideDelay = 0.0f;
    screen->bossCustomerScreenShowDelay = 0.5f;
}

// Template for a single dish button. It is not a screen, so it skips BuildScreen and adds its own
// RectTransform and size. The root has to carry BossRecipeButton, because BuildBossCustomer loads
// this path as that component type.
void BuildRecipeButton(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(Vector2(300.0f, 340.0f));
    auto* image = root.AddComponent<engine::Image>();
    image->SetSprite(RoundedPanelSprite());
    image->SetColor(ui_palette::kPanel);
    auto* button = root.AddComponent<engine::Button>();
    auto* wrapper = root.AddComponent<BossRecipeButton>();
    wrapper->button = button;
    wrapper->recipeImage =
        AddDisc(root, "Dish", Vector2(0.5f, 1.0f), Vector2(0.0f, -120.0f), Vector2(190.0f, 190.0f), kGold);
    // Takes the dish picture out of pointer hits, so a press on it reaches the root's image, which
    // belongs to the button.
    wrapper->recipeImage->raycastTarget = false;
    engine::RectTransform* name = AddRect(root, "Name", Vector2(0.5f, 0.0f), Vector2(0.0f, 70.0f), Vector2(280.0f, 110.0f));
    // Empty on purpose: the dish's name is not known while the template is built, and the wrapper
    // holds the label to be filled in.
    wrapper->recipeNameLabel = AddLabel(*name->GetGameObject(), "Label", "", 40.0f);
}

void BuildBossCustomer(GameObject& root) {
    auto* screen = BuildScreen<BossCustomerScreen>(root, ScreenType::BossCustomer, false);
    FadedPart announcer = AddFadedPart(root, "Announcer");
    engine::Image* panel =
        AddPanel(*announcer.root, "Panel", Vector2(0.5f, 1.0f), Vector2(0.0f, -300.0f), Vector2(900.0f, 300.0f), kNight);
    screen->bossIconImage = AddDisc(*panel->GetGameObject(), "BossIcon", Vector2(0.0f, 0.5f), Vector2(150.0f, 0.0f),
                                    Vector2(200.0f, 200.0f), kGold);
    engine::RectTransform* name =
        AddRect(*panel->GetGameObject(), "BossName", Vector2(0.5f), Vector2(100.0f, 60.0f), Vector2(600.0f, 110.0f));
    screen->bossNameLabel = AddLabel(*name->GetGameObject(), "Label", "Boss", 60.0f, ui_palette::kLabelOnButton);
    engine::RectTransform* ask =
        AddRect(*panel->GetGameObject(), "Ask", Vector2(0.5f), Vector2(100.0f, -60.0f), Vector2(600.0f, 90.0f));
    AddLabel(*ask->GetGameObject(), "Label", "Choose the dish to cook", 44.0f, kGold);
    screen->announcerShowAnimation = announcer.show;
    screen->announcerHideAnimation = announcer.hide;

    FadedPart row = AddFadedPart(root, "Recipes");
    engine::RectTransform* parent =
        AddRect(*row.root, "Row", Vector2(0.5f, 0.0f), Vector2(0.0f, 420.0f), Vector2(1000.0f, 360.0f));
    // Buttons placed under this row are lined up by the layout group, so they need no positions of
    // their own. With buttons 300 wide and a spacing of 30, three take 3 * 300 + 2 * 30 = 960 and
    // fit the row's 1000; a fourth would need 1290.
    auto* layout = parent->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->spacing = 30.0f;
    screen->recipeButtonParent = parent->GetTransform();
    // Needs kBossRecipeButtonPath to be registered before this builder runs.
    screen->recipeButtonTemplate = engine::Assets::Load<BossRecipeButton>(kBossRecipeButtonPath);
    screen->recipeButtonShowAnimation = row.show;
    screen->recipeButtonShowDelay = 0.4f;
    screen->recipeButtonHideDelay = 0.1f;
    screen->bossLocationFadeHideDelay = 0.3f;
    screen->cookingStartDelay = 0.5f;
}

// A result panel drawn with its own material, which its blackout darkens.
ShowdownResultPanel* BuildResultPanel(GameObject& parent, const std::string& name, float anchorX, bool boss) {
    // anchorX is a fraction of the parent's width, and boss picks the colour, title, icon and
    // material. The ShowdownResultPanel sits on the faded root, while the visible graphics hang
    // under "Back".
    FadedPart part = AddFadedPart(parent, name);
    auto* panel = part.root->AddComponent<ShowdownResultPanel>();
    panel->showAnimation = part.show;
    engine::Image* back = AddPanel(*part.root, "Back", Vector2(anchorX, 0.0f), Vector2(0.0f, 470.0f),
                                   Vector2(440.0f, 300.0f), boss ? kBossRed : Color(0.2f, 0.5f, 0.3f, 0.95f));
    // The boss's title is moved 50 to the right to leave room for the icon at the left edge; the
    // player's title stays centred.
    engine::RectTransform* title =
        AddRect(*back->GetGameObject(), "Name", Vector2(0.5f, 1.0f), Vector2(boss ? 50.0f : 0.0f, -55.0f), Vector2(320.0f, 80.0f));
    panel->cookNameLabel = AddLabel(*title->GetGameObject(), "Label", boss ? "Boss" : "You", 44.0f, ui_palette::kLabelOnButton);
    // For the player's panel cookIconImage keeps its default value, so code using the panel must
    // not count on an icon being there.
    if (boss)
        panel->cookIconImage =
            AddDisc(*back->GetGameObject(), "Icon", Vector2(0.0f, 1.0f), Vector2(70.0f, -55.0f), Vector2(90.0f, 90.0f), kGold);
    engine::RectTransform* rating =
        AddRect(*back->GetGameObject(), "Rating", Vector2(0.5f, 0.0f), Vector2(0.0f, 100.0f), Vector2(300.0f, 160.0f));
    panel->ratingLabel = AddLabel(*rating->GetGameObject(), "Label", "", 130.0f, kGold);
    auto* material = engine::Assets::Load<engine::Material>(ResultPanelMaterialPath(boss));
    // The panel and its graphics refer to the same material, so one change of the blackout factor
    // through this field darkens the back, the texts and the icon together.
    panel->blackoutMaterial = material;
    // Has to come after all children of "Back" are made. A graphic added below this loop would
    // keep its former material and stay bright while the rest of the panel darkens.
    for (engine::Graphic* graphic : back->GetGameObject()->GetComponentsInChildren<engine::Graphic>(true))
        graphic->SetMaterial(material);
    return panel;
}

void BuildBossResult(GameObject& root) {
    auto* screen = BuildScreen<BossCustomerResultScreen>(root, ScreenType::BossCustomerResult, false);
    FadedPart voting = AddFadedPart(root, "Voting");
    Banner(*voting.root, "The referees vote", kNight);
    screen->votingShowAnimation = voting.show;
    screen->votingHideAnimation = voting.hide;
    // The anchors 0.27 and 0.73 lie 0.23 to either side of the middle. On a parent 1080 wide the
    // panels are 0.46 * 1080, about 497, apart, which leaves roughly 57 between two panels of
    // width 440.
    screen->playerResultPanel = BuildResultPanel(root, "PlayerPanel", 0.27f, false);
    screen->bossResultPanel = BuildResultPanel(root, "BossPanel", 0.73f, true);
    // The win and lose banners come out of Banner at the same place, as does the voting banner, so
    // the parts rely on being shown one at a time. They are separate parts so that each outcome
    // has its own fade.
    FadedPart win = AddFadedPart(root, "Win");
    Banner(*win.root, "You beat the boss!", Color(0.2f, 0.6f, 0.3f, 0.95f));
    screen->winShowAnimation = win.show;
    FadedPart lose = AddFadedPart(root, "Lose");
    Banner(*lose.root, "The boss wins this time", kBossRed);
    screen->loseShowAnimation = lose.show;
    // Shares its spot with the continue button below, since BottomButton fixes the position.
    screen->restartButton = BottomButton(root, "RestartButton", "Rematch", Color(0.9f, 0.5f, 0.15f, 1.0f));
    screen->continueButton = BottomButton(root, "ContinueButton", "Continue");
}

// The view of a location on the new-location screen: the location itself
// drawn in 3D over its sky (the sky alone until the picture is drawn).
struct LocationLook {
    HubType type;
    // Used twice by BuildLocationView: as the colour of the sky panel and as the view's own sky
    // value, which keeps the two equal.
    Color sky;
};

// The single list of locations: it drives both the registration of the view templates and the
// screen's locationInfos. A new location needs one row here; a HubType without a row gets neither
// a view nor an entry.
constexpr LocationLook kLocations[] = {
    {HubType::Default, {0.7f, 0.88f, 0.98f, 1.0f}}, {HubType::Beach, {0.35f, 0.7f, 0.9f, 1.0f}},
    {HubType::Boss, {0.2f, 0.15f, 0.3f, 1.0f}},     {HubType::North, {0.55f, 0.7f, 0.88f, 1.0f}},
    {HubType::WildWest, {0.95f, 0.78f, 0.5f, 1.0f}}, {HubType::Asia, {0.98f, 0.8f, 0.85f, 1.0f}},
};

// Registration and loading both build the path here, so they cannot drift apart. The enum's text
// becomes part of the asset path, so changing that text changes the path too.
std::string LocationViewPath(HubType type) { return "UI/LocationViews/" + EnumToString(type); }

void BuildLocationView(GameObject& root, const LocationLook& look) {
    // Equal to the "View" rect in BuildNewLocation that serves as the parent for these views;
    // change both sizes together.
    const Vector2 size(720.0f, 560.0f);
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    engine::Image* sky = AddPanel(root, "Sky", Vector2(0.5f), Vector2(0.0f), size, look.sky);
    sky->raycastTarget = false;
    engine::RectTransform* picture = AddRect(*sky->GetGameObject(), "Picture", Vector2(0.5f), Vector2(0.0f), size);
    auto* image = picture->GetGameObject()->AddComponent<engine::RawImage>();
    image->raycastTarget = false;
    // No texture is assigned here, so the picture starts switched off and leaves the sky panel
    // behind it visible. The view receives the image below and can enable it once there is
    // something to draw.
    image->SetEnabled(false);
    auto* view = root.AddComponent<LocationView>();
    view->hubType = look.type;
    view->rawImage = image;
    view->sky = look.sky;
}

void BuildNewLocation(GameObject& root) {
    auto* screen = BuildScreen<NewLocationScreen>(root, ScreenType::NewLocation, false);
    FadedPart announcer = AddFadedPart(root, "Announcer");
    Banner(*announcer.root, "A new place to cook!", kNight);
    screen->announcerShowAnimation = announcer.show;
    screen->announcerShowDelay = 0.2f;
    screen->announcerHideDelay = 0.0f;

    FadedPart location = AddFadedPart(root, "Location");
    engine::RectTransform* view =
        AddRect(*location.root, "View", Vector2(0.5f), Vector2(0.0f, 120.0f), Vector2(720.0f, 560.0f));
    screen->locationViewParent = view->GetTransform();
    // With centred pivots the view reaches down to 120 - 280 = -160 and the plate up to -250 + 65
    // = -185, which leaves a gap of 25 between them.
    engine::Image* plate =
        AddPanel(*location.root, "NamePlate", Vector2(0.5f), Vector2(0.0f, -250.0f), Vector2(720.0f, 130.0f), kNight);
    screen->locationNameLabel = AddLabel(*plate->GetGameObject(), "Label", "", 60.0f, ui_palette::kLabelOnButton);
    screen->locationShowAnimation = location.show;
    screen->locationHideAnimation = location.hide;
    // Loads every location's view while the screen is being built, so all view templates must be
    // registered by then. The entries keep the order of kLocations.
    for (const LocationLook& look : kLocations)
        screen->locationInfos.push_back({look.type, "location_" + EnumToString(look.type),
                                         engine::Assets::Load<GameObject>(LocationViewPath(look.type))});

    screen->continueButton = BottomButton(root, "ContinueButton", "Continue");
    screen->continueButtonShowDelay = 0.8f;
    screen->continueButtonHideDelay = 0.0f;
    screen->nextLevelCreateDelay = 0.5f;
}

void RegisterPanelMaterial(bool boss) {
    const std::string path = ResultPanelMaterialPath(boss);
    // Makes a repeated call harmless to panels already built: the registered material is kept, so
    // the pointers they took from Load still refer to the one found under this path.
    if (engine::Assets::Load(path)) return;
    auto material = std::make_unique<engine::Material>("UI/Default");
    material->SetName(path);
    // Starts undarkened. Name and factor are set before the registration because the move below
    // gives the material away and leaves the local pointer empty.
    material->SetFloat(ShowdownResultPanel::kBlackoutFactorName, 0.0f);
    engine::Assets::RegisterAsset(path, std::move(material));
}

}  // namespace

// One material per side, so the player's and the boss's panels can be darkened independently.
// Being the source of the path for both RegisterPanelMaterial and BuildResultPanel, it also keeps
// them in step.
std::string ResultPanelMaterialPath(bool boss) {
    return boss ? "materials/showdown/boss_panel" : "materials/showdown/player_panel";
}

void RegisterShowdownTemplates() {
    RegisterShowdownStageArt();
    // Both materials are in place before the result screen's builder is registered, since
    // BuildResultPanel loads them by path.
    RegisterPanelMaterial(false);
    RegisterPanelMaterial(true);
    // The button and the location views go in ahead of the screens whose builders load them, so
    // the order holds whether a builder runs at once or later.
    engine::Assets::RegisterTemplate(kBossRecipeButtonPath, BuildRecipeButton);
    for (const LocationLook& look : kLocations)
        engine::Assets::RegisterTemplate(LocationViewPath(look.type),
                                         [&look](GameObject& root) { BuildLocationView(root, look); });
    // The ScreenType in each path must match the one its builder passes to BuildScreen.
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::ShowdownStart), BuildShowdownStart);
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::BossCustomer), BuildBossCustomer);
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::BossCustomerResult), BuildBossResult);
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::NewLocation), BuildNewLocation);
}

}  // namespace kitchen::content
