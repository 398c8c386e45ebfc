/*
 * Builds the result screen, the surprise box popup and the rate-us prompt in code, piece by piece.
 * Registration binds asset paths to Build functions; those functions create the objects, add the
 * components and fill the public fields that the screen classes work with. Small repeated pieces
 * (map strip, map point, stage mark, offer button) are templates of their own, fetched by path
 * while a larger piece is built, so their paths have to be registered by then. The Add functions
 * build straight into a parent and return the component for the caller to wire up. Delays and
 * animations are just stored here; nothing in this code plays them.
 */
#include "content/result_screen_templates.h"

#include "content/ui_art.h"
#include "content/ui_templates.h"
#include "engine/core/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/render/spline.h"
#include "engine/render/spline_follower.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_spline_strip.h"
#include "foundation/tweens/mtween_animation.h"
#include "screens/menu/rate_us_popup_new.h"
#include "screens/menu/surprise_box_popup.h"
#include "screens/results/default_result_screen.h"
#include "screens/results/location_map.h"
#include "screens/results/location_map_point.h"
#include "screens/results/location_map_spline.h"

namespace kitchen::content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The front colour serves twice: for the filled part of a map strip and for the ring under a point
// that is ready. The green is shared by passed map points and the correct mark of a stage.
const Color kMapBack(0.55f, 0.5f, 0.46f, 1.0f);
const Color kMapFront(1.0f, 0.72f, 0.2f, 1.0f);
const Color kPassed(0.35f, 0.78f, 0.35f, 1.0f);
const Vector2 kMiddle(0.5f, 0.5f);

// Fetches the rect that sits on the same object as the component. The component must not be null,
// as it is dereferenced at once.
engine::RectTransform* RectOf(engine::Component* c) { return c->GetGameObject()->GetComponent<engine::RectTransform>(); }

// A wave across the map: the strip runs through these, left to right.
void BuildMapSpline(GameObject& root) {
    // The rect goes on before the map component, and the strip, its points and the follower all
    // hang below this root, so one instance of the template carries its whole path with it.
    root.AddComponent<engine::RectTransform>();
    auto* map = root.AddComponent<LocationMapSpline>();
    GameObject* stripObject = GameObject::Create("Strip", root.GetTransform());
    stripObject->AddComponent<engine::RectTransform>();
    auto* spline = stripObject->AddComponent<engine::Spline>();
    spline->shape = engine::Spline::Shape::Strip;
    spline->radius = 12.0f;
    spline->stepsPerSegment = 8;
    // Five points, 200 apart from x -400 to 400, swing between y -50 and 50. They become children
    // of the strip object and enter pathPoints in the same left-to-right order, so reordering this
    // list changes the direction of the path.
    for (const Vector2& p : {Vector2(-400.0f, -50.0f), Vector2(-200.0f, 50.0f), Vector2(0.0f, -50.0f),
                             Vector2(200.0f, 50.0f), Vector2(400.0f, -50.0f)}) {
        GameObject* point = GameObject::Create("PathPoint", stripObject->GetTransform());
        point->AddComponent<engine::RectTransform>()->SetAnchoredPosition(p);
        map->pathPoints.emplace_back(point->GetTransform());
    }
    auto* strip = stripObject->AddComponent<engine::UISplineStrip>();
    strip->raycastTarget = false;
    // The follower is a sibling of the strip, not its child; it is tied to the path through its
    // spline pointer alone.
    GameObject* followerObject = GameObject::Create("Follower", root.GetTransform());
    followerObject->AddComponent<engine::RectTransform>();
    auto* follower = followerObject->AddComponent<engine::SplineFollower>();
    follower->spline = spline;
    map->spline = spline;
    map->strip = strip;
    map->follower = follower;
    // The fill takes 0.6 and eases from 0 to 1 at both ends, so the strip starts and stops softly.
    map->fillAnimationInfo.duration = 0.6f;
    map->fillAnimationInfo.curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

// A look of the point: a disc in colour with a picture over it.
LocationMapPoint::PointTypeInfo PointLook(GameObject& root, LocationMapPoint::PointType type, const char* name,
                                          float size, const Color& color) {
    // All parts scale with size. For the boss, size 84 gives a picture of 58.8, a passed mark of
    // 37.8 at (29.4, -29.4) and a ready ring of 25.2 centred 63 below the middle. A new point type
    // therefore needs just one number to keep its proportions.
    GameObject* look = GameObject::Create(name, root.GetTransform());
    look->AddComponent<engine::RectTransform>();
    AddDisc(*look, "Disc", kMiddle, Vector2(0.0f), Vector2(size), color);
    LocationMapPoint::PointTypeInfo info;
    info.pointType = type;
    info.root = look;
    // An empty point is a bare disc: info.image is left unset for it, so code that puts a picture
    // on a point has to allow for that.
    if (type != LocationMapPoint::PointType::Empty)
        info.image = AddDisc(*look, "Picture", kMiddle, Vector2(0.0f), Vector2(size * 0.7f), Color::White);
    // Passed: a green mark grows over it; ready: a ring grows under it.
    engine::Image* passed = AddDisc(*look, "PassedMark", kMiddle, Vector2(size * 0.35f, -size * 0.35f),
                                    Vector2(size * 0.45f), kPassed);
    // Scale 0 hides the mark and equals the first value of its show animation, so the mark does
    // not jump when the animation starts. The ring below follows the same rule.
    RectOf(passed)->SetLocalScale(Vector3(0.0f));
    engine::Image* ring = AddDisc(*look, "ReadyRing", kMiddle, Vector2(0.0f, -size * 0.75f), Vector2(size * 0.3f),
                                  kMapFront);
    RectOf(ring)->SetLocalScale(Vector3(0.0f));
    // Each entry pairs a state with its animation, and the braces fill the fields by position:
    // state, reset type, animation. SetBeginState is chosen for both, as the begin state of either
    // animation is the hidden one, scale 0.
    info.pointStateInfos.push_back({LocationMapPoint::PointState::Passed,
                                    LocationMapPoint::PointStateResetType::SetBeginState,
                                    AddScaleAnimation(*look, "PassedShow", RectOf(passed), 0.0f, 1.0f, 0.3f)});
    info.pointStateInfos.push_back({LocationMapPoint::PointState::ReadyToPass,
                                    LocationMapPoint::PointStateResetType::SetBeginState,
                                    AddScaleAnimation(*look, "ReadyShow", RectOf(ring), 0.0f, 1.0f, 0.3f)});
    return info;
}

// Builds all four looks on top of each other under one root and switches none of them off. Which
// one is seen is up to LocationMapPoint, which finds them through pointTypeInfos.
void BuildMapPoint(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(70.0f));
    auto* point = root.AddComponent<LocationMapPoint>();
    using Type = LocationMapPoint::PointType;
    // The braces are evaluated left to right, so the looks become children in this order. The root
    // stays 70 wide whatever the type: the boss disc of 84 reaches 7 beyond it on each side, the
    // empty one of 44 stays 13 inside.
    point->pointTypeInfos = {PointLook(root, Type::Empty, "Empty", 44.0f, Color::White),
                             PointLook(root, Type::Mechanics, "Mechanics", 64.0f, Color(0.3f, 0.6f, 0.95f, 1.0f)),
                             PointLook(root, Type::Event, "Event", 64.0f, Color(0.85f, 0.4f, 0.9f, 1.0f)),
                             PointLook(root, Type::Boss, "Boss", 84.0f, Color(0.9f, 0.25f, 0.25f, 1.0f))};
}

// Despite the name this changes the group's alpha and no scale. It adds a name to what Fade makes,
// so that the several animations of one owner can be told apart in the object tree.
MTweens::MTweenAnimation* FadeScale(GameObject& owner, const std::string& name, engine::CanvasGroup* group,
                                    float from, float to, float seconds) {
    MTweens::MTweenAnimation* animation = Fade(owner, group, from, to, seconds);
    animation->GetGameObject()->SetName(name);
    return animation;
}

// A panel that fades in and out as a whole.
template <class T>
T* FadedPanel(GameObject& parent, const std::string& name, const Vector2& position, const Vector2& size) {
    // T has to be a component with showAnimation and hideAnimation fields; a panel without a hide
    // animation, such as the stage feedback one, is put together by hand instead.
    engine::RectTransform* rect = AddRect(parent, name, kMiddle, position, size);
    GameObject& root = *rect->GetGameObject();
    auto* group = root.AddComponent<engine::CanvasGroup>();
    // Starts fully transparent, which is where the show animation begins. The object itself is not
    // switched off, so a panel that is never shown is still there, unseen.
    group->SetAlpha(0.0f);
    auto* panel = root.AddComponent<T>();
    panel->showAnimation = FadeScale(root, "Show", group, 0.0f, 1.0f, 0.3f);
    panel->hideAnimation = FadeScale(root, "Hide", group, 1.0f, 0.0f, 0.25f);
    return panel;
}

// Makes two levels: a rect with the given name and place, and the text inside it. The returned
// text is the inner one, so RectOf on it gives the label's own rect, not the named one around it.
engine::Text* LabelIn(GameObject& parent, const std::string& name, const Vector2& position, const Vector2& size,
                      const std::string& text, float fontSize, const Color& color = ui_palette::kLabel) {
    engine::RectTransform* rect = AddRect(parent, name, kMiddle, position, size);
    return AddLabel(*rect->GetGameObject(), "Label", text, fontSize, color);
}

// For fields that take the animated wrapper. Fields that want a plain Button, such as
// collectXButton of the collect panel, are filled from AddButton directly.
UIAnimatedButtonWrapper* ShownButton(GameObject& parent, const std::string& name, const std::string& text,
                                     const Vector2& position, const Vector2& size,
                                     const Color& color = ui_palette::kButton) {
    return Wrapped(AddButton(parent, name, text, kMiddle, position, size, color));
}

// --- Stage one.

CoinsRewardPanel* AddCoinsPanel(GameObject& parent) {
    // Stands at the same height as the collect panel, 330 above the middle of stage one. The two
    // can share the spot because each screen type is given one or the other, never both.
    auto* panel = FadedPanel<CoinsRewardPanel>(parent, "CoinsRewardPanel", Vector2(0.0f, 330.0f), Vector2(560.0f, 170.0f));
    GameObject& root = *panel->GetGameObject();
    // The backing is decoration, so it is taken out of raycasts and does not catch taps meant for
    // something else.
    AddPanel(root, "Back", kMiddle, Vector2(0.0f), Vector2(560.0f, 170.0f))->raycastTarget = false;
    panel->cashImage = AddDisc(root, "Cash", kMiddle, Vector2(-170.0f, 0.0f), Vector2(110.0f), ui_palette::kCoin);
    panel->coinsCountLabel = LabelIn(root, "Coins", Vector2(20.0f, 0.0f), Vector2(260.0f, 120.0f), "+0", 72.0f);
    panel->emotionImage = AddDisc(root, "Emotion", kMiddle, Vector2(200.0f, 0.0f), Vector2(100.0f), Color(1.0f, 0.85f, 0.3f, 1.0f));
    return panel;
}

// Shows the plain reward on the left and the multiplied one inside a button on the right. Across
// the 700 wide panel the coin covers x -320 to -220, the plain amount -220 to -20 and the button
// 40 to 300, so a wider label soon runs into the button.
CollectRewardPanel* AddCollectPanel(GameObject& parent) {
    auto* panel =
        FadedPanel<CollectRewardPanel>(parent, "CollectRewardPanel", Vector2(0.0f, 330.0f), Vector2(700.0f, 200.0f));
    GameObject& root = *panel->GetGameObject();
    AddPanel(root, "Back", kMiddle, Vector2(0.0f), Vector2(700.0f, 200.0f))->raycastTarget = false;
    panel->defaultRewardImage = AddDisc(root, "Cash", kMiddle, Vector2(-270.0f, 0.0f), Vector2(100.0f), ui_palette::kCoin);
    panel->defaultRewardLabel = LabelIn(root, "Default", Vector2(-120.0f, 0.0f), Vector2(200.0f, 110.0f), "0", 64.0f);
    engine::Button* collect = AddButton(root, "CollectX", "", kMiddle, Vector2(170.0f, 0.0f), Vector2(260.0f, 140.0f),
                                        Color(0.95f, 0.55f, 0.15f, 1.0f));
    panel->collectXButton = collect;
    // Coin and multiplier are children of the button, so they move and scale with it. Their
    // positions count from its middle: the coin ends at x -45, just where the label's rect begins.
    panel->multipliedRewardImage = AddDisc(*collect->GetGameObject(), "Cash", kMiddle, Vector2(-80.0f, 0.0f),
                                           Vector2(70.0f), ui_palette::kCoin);
    panel->multipliedRewardLabel = LabelIn(*collect->GetGameObject(), "Multiplier", Vector2(30.0f, 0.0f),
                                           Vector2(150.0f, 100.0f), "X3", 56.0f, ui_palette::kLabelOnButton);
    return panel;
}

// One stage's mark: its picture over a disc, a tick or a cross beside it.
void BuildFeedbackItem(GameObject& root) {
    // The mark's disc holds both the correct and the incorrect root. Scaling that one parent hides
    // or reveals them together, which is why a single animation is enough.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(96.0f));
    auto* item = root.AddComponent<LevelStageFeedbackItem>();
    item->levelStageImage = AddDisc(root, "Stage", kMiddle, Vector2(0.0f), Vector2(86.0f), Color::White);
    engine::Image* mark = AddDisc(root, "Mark", kMiddle, Vector2(30.0f, -30.0f), Vector2(44.0f), Color::White);
    RectOf(mark)->SetLocalScale(Vector3(0.0f));
    item->emotionImage = mark;
    item->emotionShowAnimation = AddScaleAnimation(root, "MarkShow", RectOf(mark), 0.0f, 1.0f, 0.25f);
    // Both roots lie at the same place with the same size, and neither is switched off here. The
    // item has to pick one, or the later child covers the other.
    item->correctRoot = AddDisc(*mark->GetGameObject(), "Correct", kMiddle, Vector2(0.0f), Vector2(44.0f), kPassed)
                            ->GetGameObject();
    item->incorrectRoot = AddDisc(*mark->GetGameObject(), "Incorrect", kMiddle, Vector2(0.0f), Vector2(44.0f),
                                  Color(0.9f, 0.25f, 0.25f, 1.0f))
                              ->GetGameObject();
}

template <class T>
T* AddFeedbackBubble(GameObject& parent, const std::string& name) {
    engine::RectTransform* rect = AddRect(parent, name, kMiddle, Vector2(0.0f, 120.0f), Vector2(222.0f, 90.0f));
    GameObject& root = *rect->GetGameObject();
    auto* bubble = root.AddComponent<T>();
    AddPanel(root, "Back", kMiddle, Vector2(0.0f), Vector2(222.0f, 90.0f))->raycastTarget = false;
    engine::RectTransform* strip = AddRect(root, "Icons", kMiddle, Vector2(0.0f), Vector2(222.0f, 80.0f));
    auto* row = strip->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->spacing = 6.0f;
    bubble->ingredientsView = strip;
    bubble->ingredientsRoot = strip->GetTransform();
    bubble->ingredientTemplate = engine::Assets::Load<RecipeEmojiIngredient>(kFeedbackIconPath);
    bubble->showAnimation = AddScaleAnimation(root, "Show", rect, 0.0f, 1.0f, 0.25f);
    bubble->hideAnimation = AddScaleAnimation(root, "Hide", rect, 1.0f, 0.0f, 0.2f);
    rect->SetLocalScale(Vector3(0.0f));
    root.SetActive(false);
    return bubble;
}

// Just a 56 wide disc in a 60 wide rect; the rect's size is what a layout row has to go by.
void BuildFeedbackIcon(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(60.0f));
    auto* icon = root.AddComponent<RecipeEmojiIngredient>();
    icon->ingredientImage = AddDisc(root, "Icon", kMiddle, Vector2(0.0f), Vector2(56.0f), Color::White);
}

// Wired by hand rather than through FadedPanel, since this panel gets a show animation but no hide
// animation. The group starts at alpha 0 to match.
LevelStagesFeedbackPanel* AddFeedbackPanel(GameObject& parent) {
    engine::RectTransform* rect = AddRect(parent, "LevelStagesFeedbackPanel", kMiddle, Vector2(0.0f, 60.0f),
                                          Vector2(900.0f, 200.0f));
    GameObject& root = *rect->GetGameObject();
    auto* group = root.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* panel = root.AddComponent<LevelStagesFeedbackPanel>();
    panel->showAnimation = FadeScale(root, "Show", group, 0.0f, 1.0f, 0.3f);
    // Bar and item row both start at width 0 on the same centre. The panel receives the bar's rect
    // and the row's layout group, so it can size them once it knows how many items there are.
    engine::Image* slider = AddPanel(root, "Slider", kMiddle, Vector2(0.0f), Vector2(0.0f, 14.0f), ui_palette::kBarBack);
    slider->raycastTarget = false;
    panel->sliderRectTransform = RectOf(slider);
    engine::RectTransform* row = AddRect(root, "Items", kMiddle, Vector2(0.0f), Vector2(0.0f, 110.0f));
    auto* layout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    panel->itemsLayoutGroup = layout;
    // Loads the stage mark by path, so BuildFeedbackItem must be registered before this panel is
    // built.
    panel->itemTemplate = engine::Assets::Load<LevelStageFeedbackItem>(kFeedbackItemPath);
    // Both outcomes get the same disc. Right and wrong are told apart by the green and red roots
    // inside the item, not by these sprites.
    panel->correctEmotionSprite = DiscSprite();
    panel->incorrectEmotionSprite = DiscSprite();
    // Walks the enum instead of a written list, so each stage type except None gets a picture
    // entry.
    for (const auto& member : EnumMembers<LevelStageType>())
        if (member.value != LevelStageType::None) panel->levelStageInfos.push_back({member.value, DiscSprite()});
    return panel;
}

// The panel's noButtonTransform is not set here, because the button it refers to is made later, in
// the loop of BuildResultScreen. Anyone reusing this function has to fill that field too.
SkinPurchasePanel* AddOffersPanel(GameObject& parent) {
    auto* panel = FadedPanel<SkinPurchasePanel>(parent, "SkinPurchasePanel", Vector2(0.0f, 40.0f), Vector2(700.0f, 300.0f));
    GameObject& root = *panel->GetGameObject();
    engine::RectTransform* row = AddRect(root, "Offers", kMiddle, Vector2(0.0f), Vector2(700.0f, 280.0f));
    auto* layout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // With offers 280 wide and this gap, two take 600 of the row's 700; a third would bring it to
    // 920 and past the edges.
    layout->spacing = 40.0f;
    panel->buttonParent = row->GetTransform();
    panel->buttonTemplate = engine::Assets::Load<SkinPurchaseButton>(kOfferButtonPath);
    return panel;
}

// The wrapper is added by hand because the plain button is needed as well, as the parent of the
// icon, coin and price and as the target of both animations.
void BuildOfferButton(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(280.0f));
    auto* offer = root.AddComponent<SkinPurchaseButton>();
    engine::Button* button = AddButton(root, "Button", "", kMiddle, Vector2(0.0f), Vector2(260.0f), ui_palette::kPanel);
    auto* wrapper = button->GetGameObject()->AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = button;
    offer->button = wrapper;
    offer->image = AddDisc(*button->GetGameObject(), "Icon", kMiddle, Vector2(0.0f, 30.0f), Vector2(150.0f), Color::White);
    AddDisc(*button->GetGameObject(), "Coin", kMiddle, Vector2(-60.0f, -90.0f), Vector2(44.0f), ui_palette::kCoin);
    offer->priceLabel = LabelIn(*button->GetGameObject(), "Price", Vector2(30.0f, -90.0f), Vector2(150.0f, 60.0f), "0", 40.0f);
    // Both animations start off size and end at 1, so the button is back at its normal size
    // whichever ran last. A purchase starts larger, at 1.2, and a refusal smaller, at 0.9. Icon,
    // coin and price follow, being children of the button.
    offer->purchaseAnimation = AddScaleAnimation(root, "Purchase", RectOf(button), 1.2f, 1.0f, 0.3f);
    offer->notEnoughAnimation = AddScaleAnimation(root, "NotEnough", RectOf(button), 0.9f, 1.0f, 0.2f);
}

// --- Stage two.

NewSkinProgress* AddNewSkinProgress(GameObject& parent, std::vector<engine::Ref<engine::Text>>& captions) {
    // Holds two separately faded groups, the bar and the reward, with the two main buttons
    // directly under the root. Fading either group therefore leaves Get it and No thanks alone;
    // they have wrappers of their own.
    engine::RectTransform* rect = AddRect(parent, "NewSkinProgress", kMiddle, Vector2(0.0f, -250.0f), Vector2(900.0f, 520.0f));
    GameObject& root = *rect->GetGameObject();
    auto* panel = root.AddComponent<NewSkinProgress>();
    // The bar and its caption fade in and out as one; the reward apart.
    engine::CanvasGroup* barGroup = Faded(root, "Bar");
    GameObject& bar = *barGroup->GetGameObject();
    panel->showAnimation = FadeScale(root, "Show", barGroup, 0.0f, 1.0f, 0.3f);
    panel->hideAnimation = FadeScale(root, "Hide", barGroup, 1.0f, 0.0f, 0.25f);
    // The caption goes to the list passed in, not to the panel: the screen owns the texts for it.
    // It starts empty for that reason.
    captions.emplace_back(LabelIn(bar, "Caption", Vector2(0.0f, 90.0f), Vector2(800.0f, 60.0f), "", 40.0f));
    panel->progressBar = AddBar(bar, "Progress", kMiddle, Vector2(0.0f, 20.0f), Vector2(640.0f, 60.0f));
    panel->progressText = LabelIn(bar, "Percent", Vector2(0.0f, 20.0f), Vector2(200.0f, 60.0f), "0%", 40.0f,
                                  ui_palette::kLabelOnButton);
    // Only the percent text grows to 1.15; the bar behind it, centred on the same point, keeps its
    // size.
    panel->bounceProgressTextAnimation =
        AddScaleAnimation(root, "Bounce", RectOf(panel->progressText.Get()), 1.0f, 1.15f, 0.3f);
    engine::CanvasGroup* rewardGroup = Faded(root, "Reward");
    GameObject& reward = *rewardGroup->GetGameObject();
    // Three animations drive one group. Collect and hide have the same values but stay separate
    // objects, so each can be played, waited for or changed without touching the other.
    panel->showRewardAnimation = FadeScale(root, "ShowReward", rewardGroup, 0.0f, 1.0f, 0.3f);
    panel->collectRewardAnimation = FadeScale(root, "CollectReward", rewardGroup, 1.0f, 0.0f, 0.3f);
    panel->hideRewardAnimation = FadeScale(root, "HideReward", rewardGroup, 1.0f, 0.0f, 0.3f);
    AddDisc(reward, "Halo", kMiddle, Vector2(0.0f, 80.0f), Vector2(240.0f), Color(1.0f, 0.9f, 0.5f, 1.0f));
    // The two places coincide, both centred on the halo. They are kept apart as fields so that a
    // kitchen reward can be placed differently from the other items without moving those.
    panel->rewardTransform = AddRect(reward, "RewardPlace", kMiddle, Vector2(0.0f, 80.0f), Vector2(200.0f))->GetTransform();
    panel->kitchenRewardTransform =
        AddRect(reward, "KitchenRewardPlace", kMiddle, Vector2(0.0f, 80.0f), Vector2(200.0f))->GetTransform();
    panel->getItButton = ShownButton(root, "GetIt", "Get it", Vector2(0.0f, -120.0f), Vector2(420.0f, 140.0f));
    // Alpha 0 makes the button invisible while it covers the whole halo, so tapping the preview
    // acts as a second Get it. It sits in the reward group, unlike the real button.
    engine::Button* preview = AddButton(reward, "PreviewTap", "", kMiddle, Vector2(0.0f, 80.0f), Vector2(240.0f),
                                        Color(1.0f, 1.0f, 1.0f, 0.0f));
    panel->additionalGetItButton = preview;
    panel->noThanksButton = ShownButton(root, "NoThanks", "No, thanks", Vector2(0.0f, -240.0f), Vector2(340.0f, 90.0f),
                                        ui_palette::kBarBack);
    return panel;
}

// --- The screen.

void BuildResultScreen(GameObject& root) {
    // The screen component has to exist first, since everything below is stored in its fields. The
    // type given here must be the one whose path BuildResultScreen is registered under.
    auto* screen = BuildScreen<DefaultResultScreen>(root, CustomUI::ScreenType::DefaultResultScreen, true);
    // These delays are tuning data that the screen reads when it runs its stages; changing one
    // here does not alter how anything is built.
    screen->customerEatingAnimationStartDelay = 0.3f;
    screen->customerReactionDelay = 2.0f;
    screen->customerCommentShowDelay = 2.3f;
    screen->customerCommentHideDelay = 0.3f;
    screen->customerHideDelay = 0.8f;
    screen->coinsRewardPanelShowDelay = 1.0f;
    screen->coinsRewardPanelHideDelay = 0.1f;
    screen->nextScreenStageButtonHideDelay = 0.0f;
    screen->levelStagesFeedbackPanelShowDelay = 1.5f;
    screen->levelStagesFeedbackPanelHideDelay = 0.1f;
    screen->filledProgressBarShowDelay = 1.5f;
    screen->filledProgressBarHideDelay = 0.1f;
    screen->coinsCounterShowDelay = 0.4f;
    screen->surpriseBoxPopupShowDelay = 1.0f;
    screen->announcerShowDelay = 0.5f;
    screen->locationMapShowDelay = 1.2f;
    screen->nextLevelButtonShowDelay = 2.0f;
    screen->deliveryButtonShowDelay = 2.0f;
    screen->newSkinProgressShowDelay = 1.0f;

    // Stage one stands in the lower half, under the customer.
    GameObject& stageOne = *AddRect(root, "StageOne", kMiddle, Vector2(0.0f, -420.0f), Vector2(1080.0f, 1000.0f))->GetGameObject();
    // Made once, before the loop, because the screen types share them: Default points to the coin
    // panel and the other three all point to the same collect panel.
    CoinsRewardPanel* coins = AddCoinsPanel(stageOne);
    CollectRewardPanel* collect = AddCollectPanel(stageOne);
    screen->levelStagesFeedbackPanel = AddFeedbackPanel(stageOne);
    screen->skinPurchasePanel = AddOffersPanel(stageOne);
    for (ResultScreenType type : {ResultScreenType::Default, ResultScreenType::SkinsOffer,
                                  ResultScreenType::SkinsOfferAndNewProgress, ResultScreenType::OnlySkinsOffer}) {
        // Each type gets its own button root, named after it, such as ButtonsDefault. The roots
        // have the same size and place, so the screen has to show the one that fits and hide the
        // rest.
        DefaultResultScreen::ScreenInfo info;
        info.type = type;
        GameObject& buttons = *AddRect(stageOne, "Buttons" + EnumToString(type), kMiddle, Vector2(0.0f),
                                       Vector2(1080.0f, 1000.0f))->GetGameObject();
        info.buttonsRoot = &buttons;
        UIAnimatedButtonWrapper* next = nullptr;
        if (type == ResultScreenType::Default) {
            // Exactly one of the two reward panels is set per type. Code reading a ScreenInfo has
            // to expect the other to be empty.
            info.coinsRewardPanel = coins;
            // The offer comes and goes with the coins it multiplies: under
            // the coin panel, which stands 530 above it.
            engine::Button* collectX = AddButton(*coins->GetGameObject(), "CollectX", "Collect x3", kMiddle,
                                                 Vector2(0.0f, -530.0f), Vector2(480.0f, 150.0f),
                                                 Color(0.95f, 0.55f, 0.15f, 1.0f));
            screen->collectXButton = collectX->GetGameObject()->AddComponent<UIAnimatedButtonWrapper>();
            screen->collectXButton->button = collectX;
            // Positions come from two parents. The offer is centred at 330 - 530 = -200 within
            // stage one and ends at -275; this button is centred at -360 and starts at -310, which
            // leaves 35 between them. Moving the coin panel moves the offer but not this button.
            next = ShownButton(buttons, "Next", "No, thanks", Vector2(0.0f, -360.0f), Vector2(340.0f, 100.0f),
                               ui_palette::kBarBack);
        } else {
            info.collectRewardPanel = collect;
            next = ShownButton(buttons, "Next", "Next", Vector2(0.0f, -300.0f), Vector2(400.0f, 140.0f));
        }
        // One button is added per pass, just as one entry is added to screenInfos, so both lists
        // share their index: 1 is SkinsOffer in each.
        screen->nextScreenStageButtons.emplace_back(next);
        // Set once, on the SkinsOffer pass; the two later types find it filled and leave it. One
        // rect can speak for all three, as their Next buttons have the same position and size.
        if (type != ResultScreenType::Default && !screen->skinPurchasePanel->noButtonTransform)
            screen->skinPurchasePanel->noButtonTransform = RectOf(next);
        screen->screenInfos.push_back(info);
    }

    // Stage two comes in with its title: the order, the map and the bar.
    engine::CanvasGroup* stageTwo = Faded(root, "StageTwo");
    GameObject& second = *stageTwo->GetGameObject();
    // Animates the whole stage two group, so title, order number and map appear as one. The skin
    // progress and the buttons below are added to the root instead and are not affected by this
    // fade.
    screen->announcerShowAnimation = FadeScale(second, "AnnouncerShow", stageTwo, 0.0f, 1.0f, 0.4f);
    LabelIn(second, "OrderTitle", Vector2(-60.0f, 720.0f), Vector2(400.0f, 100.0f), "Order", 64.0f);
    screen->orderLabel = LabelIn(second, "OrderNumber", Vector2(170.0f, 720.0f), Vector2(200.0f, 100.0f), "1", 64.0f);
    screen->locationMap = AddLocationMap(second, Vector2(0.0f, 360.0f));
    // The second argument is the screen's own label list, to which the caption text is appended.
    screen->newSkinProgress = AddNewSkinProgress(root, screen->newSkinProgressLabels);
    // Maps each item type to the text key for its caption. Several types share a key: plate and
    // bowl both use the tableware one, and the three cook parts use the skin one. An item type
    // missing here gets no entry; the last field is left empty for all.
    for (const auto& [type, key] : std::vector<std::pair<ItemType, std::string>>{
             {ItemType::Knife, "progress_new_knife"}, {ItemType::Plate, "progress_new_tableware"},
             {ItemType::Bowl, "progress_new_tableware"}, {ItemType::Kitchen, "progress_new_kitchen"},
             {ItemType::CookBody, "progress_new_skin"}, {ItemType::CookHead, "progress_new_skin"},
             {ItemType::CookExtra, "progress_new_skin"}})
        screen->newSkinProgressInfos.push_back({type, key, {}});
    // Next level and Delivery occupy the same rect, so they would cover each other if both were
    // visible. The screen is given both, and both have the same show delay.
    screen->nextLevelButton = ShownButton(root, "NextLevel", "Next level", Vector2(0.0f, -780.0f), Vector2(480.0f, 160.0f));
    screen->deliveryButton = ShownButton(root, "Delivery", "Delivery", Vector2(0.0f, -780.0f), Vector2(480.0f, 160.0f),
                                         Color(0.3f, 0.6f, 0.95f, 1.0f));
}

// --- Between the stages.

void BuildSurpriseBox(GameObject& root) {
    // Creates the popup component on the root along with the common popup parts. The rest of this
    // function fills the window and relies on the root it has prepared.
    auto* popup = BuildPopup<SurpriseBoxPopup>(root, PopupType::SurpriseBox, false);
    engine::Image* back = AddPanel(root, "Window", kMiddle, Vector2(0.0f), Vector2(860.0f, 1000.0f));
    GameObject& window = *back->GetGameObject();
    LabelIn(window, "Title", Vector2(0.0f, 400.0f), Vector2(760.0f, 100.0f), "Surprise box!", 64.0f);
    AddDisc(window, "Box", kMiddle, Vector2(0.0f, 120.0f), Vector2(320.0f), Color(0.95f, 0.4f, 0.5f, 1.0f));
    engine::RectTransform* place = AddRect(window, "RewardPlace", kMiddle, Vector2(0.0f, 120.0f), Vector2(300.0f));
    // Every item type is given the same spawn place, in the middle of the box, so a lookup by type
    // finds an entry whatever the reward is.
    for (const auto& member : EnumMembers<ItemType>()) popup->rewardSpawnInfos.push_back({member.value, place->GetTransform()});
    popup->claimButton = ShownButton(window, "Claim", "Claim", Vector2(0.0f, -220.0f), Vector2(460.0f, 150.0f));
    // An invisible button the size of the box, centred on it, so tapping the box claims the reward
    // just like the Claim button.
    popup->additionalClaimButtons.emplace_back(AddButton(window, "BoxTap", "", kMiddle, Vector2(0.0f, 120.0f),
                                                         Vector2(320.0f), Color(1.0f, 1.0f, 1.0f, 0.0f)));
    popup->skipButton = ShownButton(window, "Skip", "Skip", Vector2(0.0f, -380.0f), Vector2(300.0f, 100.0f),
                                    ui_palette::kBarBack);
    // Expects a CanvasGroup on the root already; this function does not add one, and both hide
    // animations need it.
    auto* group = root.GetComponent<engine::CanvasGroup>();
    // Claiming fades the whole popup out in 0.4, skipping in half that time. They are separate so
    // that the popup can tell the two ways out apart.
    popup->claimAnimation = FadeScale(root, "ClaimHide", group, 1.0f, 0.0f, 0.4f);
    popup->skipAnimation = FadeScale(root, "SkipHide", group, 1.0f, 0.0f, 0.2f);
}

}  // namespace

// Built directly into the parent rather than registered under a path, so each call makes a new
// prompt. The caller gets it switched off and has to activate it before the show animation can be
// seen.
RateUsPopupNew* AddRateUsPrompt(GameObject& parent) {
    engine::CanvasGroup* group = Faded(parent, "RateUs");
    GameObject* go = group->GetGameObject();
    auto* prompt = go->AddComponent<RateUsPopupNew>();
    prompt->customPopupDelay = 0.2f;
    prompt->buttonsDelay = 4.0f;
    prompt->starsDelay = 0.15f;
    prompt->showAnimation = FadeScale(*go, "Show", group, 0.0f, 1.0f, 0.3f);
    engine::Image* back = AddPanel(*go, "Window", kMiddle, Vector2(0.0f), Vector2(860.0f, 700.0f));
    GameObject& window = *back->GetGameObject();
    LabelIn(window, "Title", Vector2(0.0f, 230.0f), Vector2(760.0f, 100.0f), "Enjoying the kitchen?", 56.0f);
    for (int i = 0; i < 5; ++i) {
        // Spreads five stars evenly around the middle: x is -300, -150, 0, 150, 300. At 120 wide
        // they leave 30 between neighbours. Another number of stars needs a new starting x to stay
        // centred.
        const Vector2 at(-300.0f + 150.0f * static_cast<float>(i), 40.0f);
        engine::Button* star = AddButton(window, "Star" + std::to_string(i + 1), "", kMiddle, at, Vector2(120.0f),
                                         ui_palette::kBarBack);
        // Button and animation are added in the same pass, so index i means the same star in
        // starButtons and starOnAnimations. Skipping one of them for a star would shift all that
        // follow.
        prompt->starButtons.emplace_back(star);
        engine::Image* lit = AddDisc(*star->GetGameObject(), "Lit", kMiddle, Vector2(0.0f), Vector2(110.0f), ui_palette::kCoin);
        // The lit disc waits at scale 0 over the unlit button, and its own animation grows it to
        // 1. Stars can thus light up one by one.
        RectOf(lit)->SetLocalScale(Vector3(0.0f));
        prompt->starOnAnimations.emplace_back(AddScaleAnimation(*star->GetGameObject(), "On", RectOf(lit), 0.0f, 1.0f, 0.2f));
    }
    // Rate and Close sit in a group of their own, so they can fade in later than the window and
    // the stars.
    engine::CanvasGroup* buttons = Faded(window, "Buttons");
    prompt->buttonsShowAnimation = FadeScale(window, "ButtonsShow", buttons, 0.0f, 1.0f, 0.3f);
    prompt->rateButton = AddButton(*buttons->GetGameObject(), "Rate", "Rate", kMiddle, Vector2(150.0f, -200.0f),
                                   Vector2(260.0f, 120.0f));
    prompt->closeButton = AddButton(*buttons->GetGameObject(), "Close", "Later", kMiddle, Vector2(-150.0f, -200.0f),
                                    Vector2(260.0f, 120.0f), ui_palette::kBarBack);
    // Switched off last, once every field is filled, so the prompt stays out of sight until it is
    // asked for.
    go->SetActive(false);
    return prompt;
}

// Builds the map's frame: picture, name and two empty parents. The strips and points themselves
// are not created here; the map gets the templates for them.
LocationMap* AddLocationMap(GameObject& parent, const Vector2& position) {
    engine::RectTransform* rect = AddRect(parent, "LocationMap", kMiddle, position, Vector2(900.0f, 360.0f));
    GameObject& root = *rect->GetGameObject();
    auto* map = root.AddComponent<LocationMap>();
    engine::Image* picture = AddDisc(root, "LocationImage", kMiddle, Vector2(-330.0f, 130.0f), Vector2(90.0f), Color::White);
    map->locationImage = picture;
    engine::RectTransform* name = AddRect(root, "LocationName", kMiddle, Vector2(60.0f, 130.0f), Vector2(600.0f, 70.0f));
    map->locationLabel = AddLabel(*name->GetGameObject(), "Label", "", 40.0f);
    // Both parents have zero size and lie on the map's centre, so a child placed at x -400 to 400,
    // like the path points, is measured from the middle. Strips come before points, which puts the
    // points later in the child order.
    map->mapParent = AddRect(root, "Strips", kMiddle, Vector2(0.0f), Vector2(0.0f))->GetTransform();
    map->pointParent = AddRect(root, "Points", kMiddle, Vector2(0.0f), Vector2(0.0f))->GetTransform();
    map->pointTemplate = engine::Assets::Load<LocationMapPoint>(kMapPointPath);
    // The six hubs listed share one strip template and one pair of colours; separate entries let a
    // hub be given its own later. A hub type not in this list has no MapInfo.
    for (HubType hub : {HubType::Default, HubType::Beach, HubType::Boss, HubType::North, HubType::WildWest,
                        HubType::Asia}) {
        LocationMap::MapInfo info;
        info.hubType = hub;
        info.splineTemplate = engine::Assets::Load<LocationMapSpline>(kMapSplinePath);
        info.backColor = kMapBack;
        info.frontColor = kMapFront;
        map->mapInfos.push_back(info);
    }
    return map;
}

// Binds each path to its builder. The small templates come before the screen that loads them, so
// the order holds even if a template is built soon after it is registered. Each path must be the
// same constant the loading code uses, or the load will not find its builder.
void RegisterResultScreenTemplates() {
    engine::Assets::RegisterTemplate(kMapSplinePath, BuildMapSpline);
    engine::Assets::RegisterTemplate(kMapPointPath, BuildMapPoint);
    engine::Assets::RegisterTemplate(kFeedbackIconPath, BuildFeedbackIcon);
    engine::Assets::RegisterTemplate(kFeedbackItemPath, BuildFeedbackItem);
    engine::Assets::RegisterTemplate(kOfferButtonPath, BuildOfferButton);
    engine::Assets::RegisterTemplate(ScreenPath(CustomUI::ScreenType::DefaultResultScreen), BuildResultScreen);
    engine::Assets::RegisterTemplate(PopupPath(PopupType::SurpriseBox), BuildSurpriseBox);
}

}  // namespace kitchen::content
