/*
 * Builds the fridge stage's overlay on the game screen: a horizontal pager over the fridge, a
 * recipe ribbon with a mass bar, a button to finish and a tutorial hand. Small helpers each create
 * one widget, fill in its component's fields and return it, and the entry function hangs them
 * under one full-screen root and adds the result to the screen's stage list. Repeated parts, such
 * as pages, dots and bar markers, are built once as inactive templates. Creation order is also
 * drawing order, so later widgets lie on top.
 */
#include "content/fridge_ui_templates.h"

#include <string>

#include "content/customer_art.h"
#include "content/ui_art.h"
#include "core/game_screen/game_screen.h"
#include "engine/core/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/input/pass_drag.h"
#include "stations/ingredients/fridge/ui_fridge_level_stage.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Where the fridge's pages lie on the phone's screen, in canvas units.
const Vector2 kPagerPosition(0.0f, -120.0f);
// Used for the viewport, the starting content and the page template alike, so one page fills the
// view exactly.
const Vector2 kPagerSize(1080.0f, 1060.0f);

// Anchors at the parent's opposite corners with zero offsets make the rect fill its parent and
// follow it at any size.
engine::RectTransform* Stretched(GameObject& parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetOffsetMin(Vector2(0.0f));
    rect->SetOffsetMax(Vector2(0.0f));
    return rect;
}

// A button that grows in when shown and shrinks away when hidden.
UIAnimatedButtonWrapper* AnimatedButton(GameObject& parent, const std::string& name, const std::string& text,
                                        const Vector2& anchor, const Vector2& position, const Vector2& size,
                                        const Color& color = ui_palette::kButton) {
    engine::Button* button = AddButton(parent, name, text, anchor, position, size, color);
    GameObject& go = *button->GetGameObject();
    auto* wrapper = go.AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = button;
    // Finds the text AddButton has put under the button, so the search has to come after that
    // call.
    wrapper->label = go.GetComponentInChildren<engine::Text>();
    // The only animation built here runs from 0 to 1; there is no separate one for hiding.
    wrapper->showTween = AddScaleAnimation(go, "ShowAnimation", go.GetComponent<engine::RectTransform>(), 0.0f, 1.0f,
                                           0.2f);
    return wrapper;
}

// A coin marker of the mass bar: a disc with its coins that swells once reached.
ProgressBarStage* Marker(GameObject& parent) {
    engine::Image* disc = AddDisc(parent, "Marker", Vector2(0.5f), Vector2(0.0f), Vector2(64.0f, 64.0f),
                                  ui_palette::kCoin);
    // Markers lie over the bar and are only for show, so they let presses through to what is
    // behind them.
    disc->raycastTarget = false;
    GameObject& go = *disc->GetGameObject();
    auto* marker = go.AddComponent<ProgressBarStage>();
    marker->rewardLabel = AddLabel(go, "Reward", "0", 26.0f);
    // At full swell the 64 unit disc measures 64 * 1.35 = 86.4.
    marker->achievementAnimation =
        AddScaleAnimation(go, "Achieved", go.GetComponent<engine::RectTransform>(), 1.0f, 1.35f, 0.2f);
    // The marker is a template and stays hidden; a copy has to be activated to be seen.
    go.SetActive(false);
    return marker;
}

RibbonRecipe* Ribbon(GameObject& root) {
    engine::Image* panel = AddPanel(root, "RibbonRecipe", Vector2(0.5f, 1.0f), Vector2(0.0f, -290.0f),
                                    Vector2(960.0f, 250.0f));
    panel->raycastTarget = false;
    GameObject& go = *panel->GetGameObject();
    auto* ribbon = go.AddComponent<RibbonRecipe>();
    // Showing starts at 0.8, so the ribbon appears at most of its size and grows the last fifth,
    // while hiding shrinks it to nothing.
    ribbon->showAnimation = AddScaleAnimation(go, "ShowAnimation", panel->GetRectTransform(), 0.8f, 1.0f, 0.2f);
    ribbon->hideAnimation = AddScaleAnimation(go, "HideAnimation", panel->GetRectTransform(), 1.0f, 0.0f, 0.2f);

    engine::Image* dish = AddDisc(go, "Dish", Vector2(0.0f, 0.5f), Vector2(90.0f, 30.0f), Vector2(120.0f, 120.0f),
                                  Color::White);
    dish->raycastTarget = false;
    ribbon->recipeResultImages.emplace_back(dish);
    // Sprites are found by the enum member's name, so the asset names have to match. A result type
    // without a sprite gets no entry, and whoever reads the list has to cope with that.
    for (const auto& member : EnumMembers<RecipeResultType>())
        if (engine::Sprite* sprite = engine::Assets::Load<engine::Sprite>("sprites/recipes/" + std::string(member.name)))
            ribbon->recipeResultTypeToSprite.emplace_back(member.value, sprite);

    engine::RectTransform* icons = AddRect(go, "Ingredients", Vector2(0.55f, 0.5f), Vector2(0.0f, 30.0f),
                                           Vector2(220.0f, 110.0f));
    auto* row = icons->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->spacing = 10.0f;
    ribbon->ingredientsView = icons;
    ribbon->ingredientsRoot = icons->GetTransform();
    ribbon->ingredientTemplate = engine::Assets::Load<RecipeEmojiIngredient>(kOrderIconPath);
    ribbon->singleIngredientViewWidth = 120.0f;
    ribbon->additionalViewWidthPerIngredient = 70.0f;
    // Takes the same anchor and offset as the ingredient row, as the two are alternatives; shown
    // together they would overlap.
    engine::RectTransform* none = AddRect(go, "NoIngredients", Vector2(0.55f, 0.5f), Vector2(0.0f, 30.0f),
                                          Vector2(400.0f, 100.0f));
    AddLabel(*none->GetGameObject(), "Label", "Anything you like", 40.0f);
    ribbon->noIngredientsView = none->GetGameObject();

    engine::Image* fill = AddBar(go, "MassBar", Vector2(0.5f, 0.0f), Vector2(60.0f, 50.0f), Vector2(700.0f, 40.0f));
    // AddBar returns the fill image and its parent is the bar itself. The progress component and
    // the markers go on the bar, so that they belong to its whole length and not to the filled
    // part.
    GameObject& bar = *fill->GetGameObject()->ParentObject();
    auto* staged = bar.AddComponent<StagedProgressBar>();
    staged->progressBar = fill;
    staged->minFill = 0.0f;
    staged->maxFill = 1.0f;
    staged->fillTime = 0.3f;
    staged->progressBarWidthFactor = 1.0f;
    staged->stageParent = bar.GetTransform();
    staged->stageTemplate = Marker(bar);
    ribbon->massProgressBar = staged;
    return ribbon;
}

UIFridgeAdditional* Pager(GameObject& root, Joystick* joystick) {
    engine::RectTransform* view = AddRect(root, "Pager", Vector2(0.5f), kPagerPosition, kPagerSize);
    GameObject& go = *view->GetGameObject();
    auto* pager = go.AddComponent<UIFridgeAdditional>();
    engine::RectTransform* content = AddRect(go, "Content", Vector2(0.0f, 0.5f), Vector2(0.0f), kPagerSize);
    // With the pivot and anchor at the left edge the content grows to the right only. Widened to
    // three pages, 3 * 1080 = 3240, it still starts at the view's left edge, on the first page.
    content->SetPivot(Vector2(0.0f, 0.5f));
    auto* scroll = go.AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    // Pages move sideways only.
    scroll->vertical = false;
    auto* snap = go.AddComponent<engine::ScrollSnap>();
    snap->transitionSpeed = 0.25f;
    snap->swipeThreshold = 80.0f;
    pager->scrollRect = scroll;
    pager->horizontalScrollSnap = snap;
    pager->pagesParent = content->GetTransform();

    // A page is clear: its presses and releases are the joystick's, its drags the scroll's.
    GameObject* page = GameObject::Create("Page", go.GetTransform());
    page->AddComponent<engine::RectTransform>()->SetSizeDelta(kPagerSize);
    // The alpha of 0 hides the image, but it is still there to be hit by the pointer. Without a
    // graphic the page would have nothing to receive the presses that PassDrag hands on.
    page->AddComponent<engine::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    page->AddComponent<PassDrag>()->passToJoystick = joystick;
    // The template hangs under the view and not under the content, so it does not count among the
    // pages there.
    page->SetActive(false);
    pager->pageTemplate = page;

    // Both arrows belong to the view and stay put while the content scrolls. On a 1080 wide view
    // their anchored positions are at x 80 and 1080 - 80 = 1000.
    pager->previousPageButton = AnimatedButton(go, "PreviousPage", "<", Vector2(0.0f, 0.5f), Vector2(80.0f, 0.0f),
                                               Vector2(110.0f, 150.0f), ui_palette::kBarBack);
    pager->nextPageButton = AnimatedButton(go, "NextPage", ">", Vector2(1.0f, 0.5f), Vector2(-80.0f, 0.0f),
                                           Vector2(110.0f, 150.0f), ui_palette::kBarBack);
    // The arrows drive the same ScrollSnap that handles swipes, so there is one place that knows
    // the current page.
    pager->previousPageButton->OnClick().AddPersistentListener(snap, &engine::ScrollSnap::PreviousScreen);
    pager->nextPageButton->OnClick().AddPersistentListener(snap, &engine::ScrollSnap::NextScreen);

    engine::RectTransform* dots = AddRect(go, "Pagination", Vector2(0.5f, 0.0f), Vector2(0.0f, 30.0f),
                                          Vector2(400.0f, 40.0f));
    auto* dotsRow = dots->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    dotsRow->childAlignment = engine::TextAnchor::MiddleCenter;
    dotsRow->spacing = 16.0f;
    // The snap and the pager have to be given the same row, since one reads the dots that the
    // other is told to put there.
    snap->pagination = dots->GetTransform();
    pager->paginationToggleParent = dots->GetTransform();
    // Like the page, the dot template is kept outside its row; inside it would be a child of the
    // layout group.
    engine::Image* dot = AddDisc(go, "PageToggle", Vector2(0.5f), Vector2(0.0f), Vector2(30.0f, 30.0f),
                                 ui_palette::kBarBack);
    dot->raycastTarget = false;
    engine::Image* on = AddDisc(*dot->GetGameObject(), "On", Vector2(0.5f), Vector2(0.0f), Vector2(22.0f, 22.0f),
                                ui_palette::kBarFill);
    on->raycastTarget = false;
    // The inner disc, 22 across within 30, is the toggle's graphic and so marks the dot that is
    // on, leaving a 4 unit ring around it.
    dot->GetGameObject()->AddComponent<engine::Toggle>()->graphic = on;
    dot->GetGameObject()->SetActive(false);
    pager->paginationToggleTemplate = dot->GetGameObject();
    return pager;
}

}  // namespace

// Needs a screen that already has its joystick, because the pager's page template takes it while
// being built.
void AddFridgeStageUI(GameScreen& screen) {
    GameObject& root = *Stretched(*screen.GetGameObject(), "UIFridgeLevelStage")->GetGameObject();
    auto* ui = root.AddComponent<UIFridgeLevelStage>();
    // The pager first, so the ribbon and the buttons are drawn over it.
    ui->fridgeAdditional = Pager(root, screen.GetJoystick());
    ui->ribbonRecipe = Ribbon(root);
    ui->nextStageButton = AnimatedButton(root, "NextStageButton", "Done", Vector2(0.5f, 0.0f),
                                         Vector2(0.0f, 150.0f), Vector2(380.0f, 140.0f));

    engine::Image* hand = AddDisc(root, "TutorialHand", Vector2(0.5f), Vector2(0.0f, -40.0f), Vector2(110.0f, 110.0f),
                                  Color(1.0f, 0.85f, 0.7f, 0.9f));
    // The hand points at something to tap, so it must not catch the tap itself.
    hand->raycastTarget = false;
    AddLabel(*hand->GetGameObject(), "Tap", "Tap!", 34.0f);
    ui->tutorialAnimationRoot = hand->GetGameObject();
    // Both hand animations sit on the stage's root, not on the hand they scale, so deactivating
    // the hand does not take them with it.
    ui->tutorialHandShowAnimation = AddScaleAnimation(root, "TutorialShow", hand->GetRectTransform(), 0.0f, 1.0f, 0.3f);
    ui->tutorialHandHideAnimation = AddScaleAnimation(root, "TutorialHide", hand->GetRectTransform(), 1.0f, 0.0f, 0.2f);
    // Added last, when all of the stage's parts are in place.
    screen.uiLevelStages.emplace_back(ui);
}

}  // namespace kitchen::content
