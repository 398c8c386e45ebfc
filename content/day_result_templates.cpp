/*
 * Builds the object trees of the two screens that close a day, an ordinary one and an event one,
 * and registers a builder function for each under its screen path. Each builder creates its screen
 * component first, then hands it to BuildCommon for the announcer, reactions, earnings and No
 * button, and last adds its own claim buttons and rewards. The small helpers return pointers to
 * what they made, and the builders store these in the screen's fields, which is how the screen
 * reaches its labels, icons and animations. The show delays are set there too, next to the panels
 * they belong to.
 */
#include "content/day_result_templates.h"

#include <string>

#include "content/icon_art.h"
#include "content/ui_art.h"
#include "content/ui_templates.h"
#include "core/assets/resource_manager.h"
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
#include "screens/menu/customer_reaction_icon.h"
#include "screens/menu/day_result_panel.h"
#include "screens/results/day_result_screen.h"
#include "screens/results/day_result_screen_event.h"

namespace kitchen::content {

namespace {

using CustomUI::ScreenType;
using engine::GameObject;
using engine::Vector2;

// Seconds. Used for the panels' fades and for the event reward's scale-in.
constexpr float kPanelSeconds = 0.3f;
constexpr engine::Color kNoButton{0.6f, 0.55f, 0.5f, 1.0f};

// A group that fades in as a whole: its show animation's end state is shown.
MTweens::MTweenAnimation* FadingIn(GameObject& go) {
    // A new CanvasGroup is added at each call, so call this once per object. The tween drives the
    // group's alpha, not the colours of the single images and labels.
    auto* group = go.AddComponent<engine::CanvasGroup>();
    return Fade(go, group, 0.0f, 1.0f, kPanelSeconds);
}

// The anchor is fixed at the parent's middle, so position is an offset from there. The white tint
// leaves the sprite's own colours as they are.
engine::Image* CurrencyIcon(GameObject& parent, const std::string& name, const Vector2& position, float size) {
    engine::Image* icon = AddDisc(parent, name, Vector2(0.5f), position, Vector2(size), engine::Color::White);
    // The resource table's sprite replaces it when the screen wakes.
    icon->SetSprite(ResourceManager::LoadSprite("sprites/currency/gems_big"));
    return icon;
}

// Anchored to the middle of the bottom edge, so y counts upwards from there: 200 for No, 430 for
// the claim.
UIAnimatedButtonWrapper* ScreenButton(GameObject& root, const std::string& name, const std::string& text,
                                      float y, const Vector2& size, const engine::Color& color) {
    engine::Button* button = AddButton(root, name, text, Vector2(0.5f, 0.0f), Vector2(0.0f, y), size, color);
    UIAnimatedButtonWrapper* wrapper = Wrapped(button);
    // Relies on AddButton naming its text child "Label", also when the text is empty: the claim
    // buttons with a face of their own pass "" and then switch this label off through the wrapper.
    wrapper->label = button->GetGameObject()->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::Text>();
    return wrapper;
}

// The reaction faces, one per finished level, popping in one by one.
DayResultPanel* ReactionsPanel(GameObject& root) {
    engine::Image* back = AddPanel(root, "DayResultPanel", Vector2(0.5f, 1.0f), Vector2(0.0f, -700.0f),
                                   Vector2(900.0f, 220.0f));
    // The panel is only something to look at, so it must not catch taps. The announcer and the
    // earnings do the same.
    back->raycastTarget = false;
    GameObject& go = *back->GetGameObject();
    auto* panel = go.AddComponent<DayResultPanel>();
    panel->showAnimation = FadingIn(go);
    panel->iconsShowStartDelay = 0.2f;
    panel->delayBetweenIconsShow = 0.15f;
    // At their own width of 140 with gaps of 20, five faces take 5 * 140 + 4 * 20 = 780 of the
    // row's 840. A sixth would need 940.
    engine::RectTransform* row = AddRect(go, "Icons", Vector2(0.5f), Vector2(0.0f), Vector2(840.0f, 160.0f));
    auto* layout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->spacing = 20.0f;
    panel->iconsRoot = layout;

    // The template is a child of the panel and not of the row, so the layout group doesn't count
    // it as one of the faces.
    engine::Image* face = AddDisc(go, "ReactionIcon", Vector2(0.5f), Vector2(0.0f), Vector2(140.0f),
                                  engine::Color::White);
    GameObject& iconObject = *face->GetGameObject();
    // Switched off so that the template itself doesn't show among the faces.
    iconObject.SetActive(false);
    auto* icon = iconObject.AddComponent<CustomerReactionIcon>();
    icon->iconImage = face;
    icon->showAnimation = AddScaleAnimation(iconObject, "Show", engine::GetRectTransform(&iconObject), 0.0f, 1.0f, 0.2f);
    // Only the types listed here get a sprite. A new reaction type has to be added by hand, or
    // iconDatas has no entry for it.
    for (CustomerReactionType type : {CustomerReactionType::VeryHappy, CustomerReactionType::Happy,
                                      CustomerReactionType::Sad, CustomerReactionType::VerySad})
        icon->iconDatas.push_back({type, ResourceManager::LoadSprite(ReactionIconPath(type))});
    panel->iconTemplate = icon;
    return panel;
}

// What both screens share; the claim button's face is the caller's.
void BuildCommon(DayResultScreenBase& screen, GameObject& root, const std::string& title) {
    // The announcer, reactions and earnings hang from the top edge at -420, -700 and -1000, and
    // their delays grow in the same order: 0.1, 0.3 and 0.5, then 0.7 for the claim button. Change
    // the two together to keep the screen filling from top to bottom.
    engine::Image* announcer = AddPanel(root, "Announcer", Vector2(0.5f, 1.0f), Vector2(0.0f, -420.0f),
                                        Vector2(860.0f, 200.0f), ui_palette::kCoin);
    announcer->raycastTarget = false;
    screen.announcerShowAnimation = FadingIn(*announcer->GetGameObject());
    screen.announcerShowDelay = 0.1f;
    engine::Text* heading = AddLabel(*announcer->GetGameObject(), "Title", title, 80.0f);
    // Only the event screen keeps a pointer to its heading. For the ordinary screen the cast gives
    // null and the step is skipped.
    if (auto* event = dynamic_cast<DayResultScreenEvent*>(&screen)) event->titleLabel = heading;

    screen.dayResultPanel = ReactionsPanel(root);
    screen.dayResultPanelShowDelay = 0.3f;

    engine::Image* earned = AddPanel(root, "EarnedPanel", Vector2(0.5f, 1.0f), Vector2(0.0f, -1000.0f),
                                     Vector2(600.0f, 200.0f));
    earned->raycastTarget = false;
    GameObject& earnedObject = *earned->GetGameObject();
    screen.earnedCashPanelShowAnimation = FadingIn(earnedObject);
    screen.earnedCashPanelShowDelay = 0.5f;
    // Measured from the panel's middle, the count spans -120 to 240 and the icon below -255 to
    // -125, so they sit side by side inside the edges at -300 and 300.
    engine::RectTransform* count = AddRect(earnedObject, "Count", Vector2(0.5f), Vector2(60.0f, 0.0f),
                                           Vector2(360.0f, 160.0f));
    screen.earnedCashCountLabel = AddLabel(*count->GetGameObject(), "Label", "0", 110.0f);
    screen.currencyBigIcons.emplace_back(CurrencyIcon(earnedObject, "Icon", Vector2(-190.0f, 0.0f), 130.0f));
    // The effect is tied to the whole panel, so it follows when the panel is moved.
    screen.gemsCollectEffectTransform = earnedObject.GetTransform();

    screen.collectXButtonShowDelay = 0.7f;
    screen.noButton = ScreenButton(root, "NoButton", "No, thanks", 200.0f, Vector2(420.0f, 120.0f), kNoButton);
}

void BuildDayResult(GameObject& root) {
    auto* screen = BuildScreen<DayResultScreen>(root, ScreenType::DayResult, true);
    BuildCommon(*screen, root, "Day complete!");
    engine::Image* day = AddDisc(root, "DayNumber", Vector2(0.5f, 1.0f), Vector2(0.0f, -250.0f), Vector2(140.0f),
                                 ui_palette::kPanel);
    screen->dayNumberLabel = AddLabel(*day->GetGameObject(), "Label", "1", 70.0f);

    // The text is empty because three separate parts make up this button's face.
    UIAnimatedButtonWrapper* claim =
        ScreenButton(root, "CollectXButton", "", 430.0f, Vector2(560.0f, 200.0f), ui_palette::kButton);
    screen->collectXButton = claim;
    GameObject& face = *claim->GetGameObject();
    // The button reads "X3" over the multiplied sum and its currency.
    claim->Label()->GetGameObject()->SetActive(false);
    // From the face's middle the multiplier spans -230 to -70, the sum -40 to 160 and the icon 155
    // to 245, all within the button's edges at -280 and 280. Widening one part means shifting the
    // others.
    engine::RectTransform* multiplier = AddRect(face, "Multiplier", Vector2(0.5f), Vector2(-150.0f, 0.0f),
                                                Vector2(160.0f, 160.0f));
    screen->collectXButtonMultiplierLabels.emplace_back(
        AddLabel(*multiplier->GetGameObject(), "Label", "X3", 80.0f, ui_palette::kLabelOnButton));
    engine::RectTransform* sum = AddRect(face, "Sum", Vector2(0.5f), Vector2(60.0f, 0.0f), Vector2(200.0f, 160.0f));
    screen->collectXButtonLabels.emplace_back(
        AddLabel(*sum->GetGameObject(), "Label", "0", 80.0f, ui_palette::kLabelOnButton));
    screen->currencySmallIcons.emplace_back(CurrencyIcon(face, "Icon", Vector2(200.0f, 0.0f), 90.0f));
    // The ad's hint beside it takes the tap as the button does.
    engine::Button* extra = AddButton(root, "AdditionalCollectXButton", "Watch an ad", Vector2(0.5f, 0.0f),
                                      Vector2(0.0f, 580.0f), Vector2(360.0f, 80.0f), ui_palette::kGem);
    screen->additionalCollectXButton = extra;
}

// Both forms of reward are built here: a currency pack and an item at the same spot, -1280 from
// the top, and two claim buttons at the same height of 430. They would cover each other, so the
// screen has to show one of each pair at a time.
void BuildDayResultEvent(GameObject& root) {
    auto* screen = BuildScreen<DayResultScreenEvent>(root, ScreenType::DayResultEvent, true);
    BuildCommon(*screen, root, "Event day complete!");

    // A pack of coins or gems: its icon and amount.
    engine::Image* cash = AddPanel(root, "CashPanel", Vector2(0.5f, 1.0f), Vector2(0.0f, -1280.0f),
                                   Vector2(520.0f, 200.0f), ui_palette::kPanel);
    cash->raycastTarget = false;
    GameObject& cashObject = *cash->GetGameObject();
    screen->cashPanelShowAnimation = FadingIn(cashObject);
    engine::RectTransform* amount = AddRect(cashObject, "Amount", Vector2(0.5f), Vector2(60.0f, 0.0f),
                                            Vector2(300.0f, 160.0f));
    // The pack's amount stands in two places, here and on the second claim button. Both labels go
    // into this one list, the panel's first.
    screen->collectGemsCounts.emplace_back(AddLabel(*amount->GetGameObject(), "Label", "0", 100.0f));
    screen->rewardCurrencyBoxIcons.emplace_back(CurrencyIcon(cashObject, "Icon", Vector2(-170.0f, 0.0f), 140.0f));

    // An item: its 3D preview stands where the pack would.
    engine::RectTransform* reward = AddRect(root, "Reward", Vector2(0.5f, 1.0f), Vector2(0.0f, -1280.0f),
                                            Vector2(400.0f, 300.0f));
    GameObject& rewardObject = *reward->GetGameObject();
    // The two animations scale the same transform in opposite directions, so they must not run
    // together.
    screen->showRewardAnimation = AddScaleAnimation(rewardObject, "ShowReward", reward, 0.0f, 1.0f, kPanelSeconds);
    screen->collectRewardAnimation = AddScaleAnimation(rewardObject, "CollectReward", reward, 1.0f, 0.0f, 0.4f);
    // Both preview mounts are children of the reward, so whatever is placed under them grows and
    // shrinks with its animations.
    screen->rewardTransform = AddRect(rewardObject, "Preview", Vector2(0.5f), Vector2(0.0f), Vector2(100.0f));
    screen->knifeRewardTransform = AddRect(rewardObject, "KnifePreview", Vector2(0.5f), Vector2(0.0f), Vector2(100.0f));

    screen->collectXButton =
        ScreenButton(root, "CollectXButton", "Claim", 430.0f, Vector2(560.0f, 200.0f), ui_palette::kButton);
    // The claim button for a pack: its own label gives way to the amount, spanning -190 to 110,
    // and the currency icon, 125 to 215.
    UIAnimatedButtonWrapper* pack =
        ScreenButton(root, "CollectXButton2", "", 430.0f, Vector2(560.0f, 200.0f), ui_palette::kButton);
    screen->collectXButton2 = pack;
    pack->Label()->GetGameObject()->SetActive(false);
    engine::RectTransform* packAmount = AddRect(*pack->GetGameObject(), "Amount", Vector2(0.5f), Vector2(-40.0f, 0.0f),
                                                Vector2(300.0f, 160.0f));
    screen->collectGemsCounts.emplace_back(
        AddLabel(*packAmount->GetGameObject(), "Label", "0", 80.0f, ui_palette::kLabelOnButton));
    screen->rewardCurrencySmallIcons.emplace_back(
        CurrencyIcon(*pack->GetGameObject(), "Icon", Vector2(170.0f, 0.0f), 90.0f));
    engine::Button* extra = AddButton(root, "AdditionalCollectXButton", "Watch an ad", Vector2(0.5f, 0.0f),
                                      Vector2(0.0f, 580.0f), Vector2(360.0f, 80.0f), ui_palette::kGem);
    screen->additionalCollectXButton = extra;
}

}  // namespace

// Call this before either screen is loaded by its path.
void RegisterDayResultTemplates() {
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::DayResult), BuildDayResult);
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::DayResultEvent), BuildDayResultEvent);
}

}  // namespace kitchen::content
