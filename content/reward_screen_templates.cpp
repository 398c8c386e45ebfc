/*
 * Builds the object trees of three reward screens and of a compartment preview for each ingredient
 * type except None, and registers those builders under asset paths. A screen builder fills the
 * root it is handed: it adds the screen component, lays out the parts and stores pointers to them
 * in the component's fields, which is how the screen reaches its buttons, labels and animations.
 * Cards and offers are built once per screen as a switched-off template whose component the screen
 * keeps. The two ingredient screens share one builder for their common parts and differ in their
 * offers.
 */
#include "content/reward_screen_templates.h"

#include "content/fridge_templates.h"
#include "content/kitchen_art.h"
#include "content/ui_art.h"
#include "content/ui_templates.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mb_tween_animation.h"
#include "foundation/tweens/mb_tween_scale.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/tweens/mtween_scale.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "foundation/utilities/enum_names.h"
#include "foundation/values/string_extension.h"
#include "screens/rewards/get_ingredient_screen.h"
#include "screens/rewards/reward_customer_screen.h"
#include "screens/rewards/reward_ingredients_screen.h"

namespace kitchen::content {

namespace {

using CustomUI::ScreenType;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Some colours serve beyond their names: kTooDear also paints the Close button, kCardBack the skin
// disc on a card, and kPrize the icon discs and the skin panel. Changing one repaints those places
// too.
constexpr Color kCardBack{0.36f, 0.52f, 0.86f, 1.0f};
constexpr Color kCardFace{1.0f, 0.98f, 0.92f, 1.0f};
constexpr Color kAdButton{0.95f, 0.55f, 0.2f, 1.0f};
constexpr Color kTooDear{0.62f, 0.6f, 0.58f, 1.0f};
constexpr Color kPrize{0.95f, 0.75f, 0.25f, 1.0f};
constexpr Color kPremium{1.0f, 0.8f, 0.15f, 1.0f};

// The title of a reward screen over the kitchen, which stays in view behind it.
void Title(GameObject& root, const char* line) {
    // Anchored to the top edge, so the 330 unit drop is measured from there whatever the height of
    // the root.
    engine::Image* panel = AddPanel(root, "Title", Vector2(0.5f, 1.0f), Vector2(0.0f, -330.0f), Vector2(860.0f, 150.0f));
    AddLabel(*panel->GetGameObject(), "Line", line, 46.0f);
}

// The callers pass the screen's root rather than its content, so the content's scale animations
// leave this button alone.
UIAnimatedButtonWrapper* CloseButton(GameObject& root) {
    return Wrapped(AddButton(root, "CloseButton", "Close", Vector2(0.5f, 0.0f), Vector2(0.0f, 200.0f),
                             Vector2(420.0f, 140.0f), kTooDear));
}

// The flip of a card: its back folds away sideways.
Quenth::MBTweenAnimation* Flip(GameObject& owner, engine::Transform* back) {
    // The animation sits on a child of its own and reaches the back through the tween's target.
    // Only x goes to zero: a back 300 wide and 420 high narrows to nothing in 0.4 seconds and
    // keeps its height throughout.
    GameObject* go = GameObject::Create("OpenAnimation", owner.GetTransform());
    auto* flip = go->AddComponent<Quenth::MBTweenAnimation>();
    auto* fold = go->AddComponent<Quenth::MBTweenScale>();
    fold->target = back;
    fold->startScale = Vector3(1.0f);
    fold->endScale = Vector3(0.0f, 1.0f, 1.0f);
    fold->duration = 0.4f;
    // Enabled, a tween plays when the card appears; the flip plays on opening.
    fold->SetEnabled(false);
    flip->SetTweens({{fold, 0.0f, false}});
    return flip;
}

// The root must already have a RectTransform, as the pointer is used unchecked; BuildPrizeScreen
// makes the root with AddRect for that reason.
void BuildCard(GameObject& root) {
    auto* card = root.AddComponent<RewardCustomerScreenButton>();
    engine::RectTransform* rect = engine::GetRectTransform(&root);
    rect->SetSizeDelta(Vector2(300.0f, 420.0f));
    engine::Image* face = AddPanel(root, "Face", Vector2(0.5f, 0.5f), Vector2(0.0f), Vector2(300.0f, 420.0f), kCardFace);
    GameObject& faceObject = *face->GetGameObject();
    card->iconImage = AddDisc(faceObject, "Icon", Vector2(0.5f, 0.5f), Vector2(0.0f, 60.0f), Vector2(150.0f, 150.0f),
                              kPrize);
    // Coins and skin share one spot, 70 below the middle of the face, and both are left active
    // here. Shown together they would overlap, so the choice between them belongs to whoever fills
    // the card.
    engine::Image* money = AddDisc(faceObject, "MoneyReward", Vector2(0.5f, 0.5f), Vector2(0.0f, -70.0f),
                                   Vector2(120.0f, 120.0f), ui_palette::kCoin);
    card->moneyReward = money->GetGameObject();
    card->coinsCountLabel = AddLabel(*money->GetGameObject(), "CoinsCount", "+0", 40.0f);
    engine::Image* skin = AddPanel(faceObject, "SkinReward", Vector2(0.5f, 0.5f), Vector2(0.0f, -70.0f),
                                   Vector2(200.0f, 110.0f), kPrize);
    card->skinReward = skin->GetGameObject();
    card->skinImage = AddDisc(*skin->GetGameObject(), "Skin", Vector2(0.5f, 0.5f), Vector2(0.0f), Vector2(90.0f, 90.0f),
                              kCardBack);
    // The closed card is its back, which is also the free opening's button.
    engine::Button* back = AddButton(root, "Back", "?", Vector2(0.5f, 0.5f), Vector2(0.0f), Vector2(300.0f, 420.0f),
                                     kCardBack);
    // The back matches the face's 300 by 420, so no edge of the reward sticks out around it. The
    // button and the folding back are one object, so the button goes away with the fold.
    card->defaultButton = back;
    card->openAnimation = Flip(root, back->GetTransform());
    // A child of the card's root, not of the back, so the fold does not squash it. It is anchored
    // to the card's bottom edge and moved 70 further down.
    card->rewardedButton = Wrapped(AddButton(root, "RewardedButton", "Ad", Vector2(0.5f, 0.0f), Vector2(0.0f, -70.0f),
                                             Vector2(220.0f, 100.0f), kAdButton));
    card->showAnimation = AddScaleAnimation(root, "Show", rect, 0.0f, 1.0f, 0.25f);
    card->hideAnimation = AddScaleAnimation(root, "Hide", rect, 1.0f, 0.0f, 0.2f);
    // Show starts at zero, so the card waits at that scale. Without this line it would stand at
    // full size first and then jump to nothing when Show began.
    rect->SetLocalScale(Vector3(0.0f));
}

void BuildPrizeScreen(GameObject& root) {
    auto* screen = BuildScreen<RewardCustomerScreen>(root, ScreenType::RewardCustomer, true);
    Title(root, "A guest brings you a prize");
    engine::RectTransform* content = AddRect(root, "Content", Vector2(0.5f, 0.5f), Vector2(0.0f), Vector2(1080.0f, 1200.0f));
    GameObject& contentObject = *content->GetGameObject();
    engine::Image* prize = AddPanel(contentObject, "TopPrize", Vector2(0.5f, 1.0f), Vector2(0.0f, -180.0f),
                                    Vector2(300.0f, 220.0f), kCardFace);
    screen->topPrizeIcon = AddDisc(*prize->GetGameObject(), "TopPrizeIcon", Vector2(0.5f, 0.5f), Vector2(0.0f),
                                   Vector2(160.0f, 160.0f), kPrize);
    // The coin picture has the same place and size as the prize icon. It starts switched off so
    // that the two do not cover each other.
    screen->moneyImage = AddDisc(*prize->GetGameObject(), "MoneyImage", Vector2(0.5f, 0.5f), Vector2(0.0f),
                                 Vector2(160.0f, 160.0f), ui_palette::kCoin);
    screen->moneyImage->GetGameObject()->SetActive(false);
    // The prize jumps to 1.3 times its size and settles at 1, so the animation leaves it as it was
    // laid out.
    screen->showTopPrizeWinAnimation = AddScaleAnimation(contentObject, "PrizeWin",
                                                         engine::GetRectTransform(prize->GetGameObject()), 1.3f,
                                                         1.0f, 0.4f);
    screen->showScreenAnimation = AddScaleAnimation(contentObject, "ShowScreen", content, 0.8f, 1.0f, 0.3f);

    engine::RectTransform* row = AddRect(contentObject, "Cards", Vector2(0.5f, 0.5f), Vector2(0.0f, -60.0f),
                                         Vector2(1000.0f, 420.0f));
    // Three cards fill the row evenly: 3 * 300 plus two gaps of 30 is 960, which leaves 40 of the
    // 1000, and the left padding takes 20 of that. A fourth card would not fit at this size.
    auto* layout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 30.0f;
    layout->padding.left = 20.0f;
    screen->buttonsParent = row;

    // The template hangs under the root and not in the Cards row, so it is not one of the children
    // the layout group arranges.
    engine::RectTransform* cardRect = AddRect(root, "CardTemplate", Vector2(0.5f, 0.5f), Vector2(0.0f),
                                              Vector2(300.0f, 420.0f));
    BuildCard(*cardRect->GetGameObject());
    cardRect->GetGameObject()->SetActive(false);
    // BuildCard adds this component, so the lookup has to come after it.
    screen->rewardCustomerScreenButtonTemplate = cardRect->GetGameObject()->GetComponent<RewardCustomerScreenButton>();
    screen->cancelButton = CloseButton(root);
    screen->customerReactionDelay = 0.5f;
}

// Three anchors over the middle of the screen: the compartments stand on
// them, tilted toward the viewer, and the offers' buttons sit in a row
// below. The anchors scale the compartments' own units to canvas units.
RewardIngredientsScreenIngredientTransformInfo ThreeAnchorLayout(GameObject& parent) {
    RewardIngredientsScreenIngredientTransformInfo layout;
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 the x offsets are -330, 0 and 330. The anchors are added to the list in
        // that order, so index 0 is the leftmost.
        engine::RectTransform* anchor = AddRect(parent, "Anchor" + std::to_string(i), Vector2(0.5f, 0.5f),
                                                Vector2(-330.0f + 330.0f * float(i), 160.0f), Vector2(1.0f, 1.0f));
        anchor->SetLocalScale(Vector3(150.0f));
        anchor->SetLocalRotation(engine::math::Euler(-60.0f, 0.0f, 0.0f));
        layout.transformsInfos.emplace_back(anchor);
    }
    engine::RectTransform* row = AddRect(parent, "Offers", Vector2(0.5f, 0.5f), Vector2(0.0f, -140.0f),
                                         Vector2(1000.0f, 260.0f));
    // Three offers land under the three anchors: the row's left edge is at -500, and 20 of padding
    // plus half of a 300 wide offer puts the first centre at -330. Each next one is 300 + 30
    // further, at 0 and 330. The offer width, spacing, padding and anchor step have to change
    // together.
    auto* group = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->spacing = 30.0f;
    group->padding.left = 20.0f;
    layout.horizontalLayoutGroup = row;
    return layout;
}

// The 300 width is part of the sum that keeps the offers under their anchors in ThreeAnchorLayout.
engine::RectTransform* OfferRect(GameObject& root) {
    engine::RectTransform* rect = AddRect(root, "OfferTemplate", Vector2(0.5f, 0.5f), Vector2(0.0f), Vector2(300.0f, 260.0f));
    return rect;
}

void BuildPriceOffer(GameObject& root) {
    auto* offer = root.AddComponent<RewardIngredientsScreenButton>();
    engine::RectTransform* rect = engine::GetRectTransform(&root);
    // The buy, too dear and ad buttons share one place and size, and this builder leaves all three
    // active. They are alternatives, so the code that fills the offer decides which one shows.
    engine::Button* buy = AddButton(root, "BuyButton", "0", Vector2(0.5f, 0.5f), Vector2(0.0f, -40.0f),
                                    Vector2(260.0f, 110.0f));
    offer->defaultButton = Wrapped(buy);
    // The buy button and the too dear button have a label each, and both start at "0". A price
    // written to coinsCountLabel does not reach coinsLabel.
    offer->coinsCountLabel = buy->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    engine::Button* dear = AddButton(root, "TooDearButton", "0", Vector2(0.5f, 0.5f), Vector2(0.0f, -40.0f),
                                     Vector2(260.0f, 110.0f), kTooDear);
    offer->closeDefaultButton = Wrapped(dear);
    offer->coinsLabel = dear->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    offer->rewardedButton = Wrapped(AddButton(root, "RewardedButton", "Ad", Vector2(0.5f, 0.5f), Vector2(0.0f, -40.0f),
                                              Vector2(260.0f, 110.0f), kAdButton));
    offer->openAnimation = AddScaleAnimation(root, "Open", rect, 1.1f, 1.0f, 0.2f);
    offer->showAnimation = AddScaleAnimation(root, "Show", rect, 0.0f, 1.0f, 0.2f);
    offer->hideAnimation = AddScaleAnimation(root, "Hide", rect, 1.0f, 0.0f, 0.2f);
    // Waits at the scale Show starts from, like the prize card.
    rect->SetLocalScale(Vector3(0.0f));
}

// Unlike the price offer, this one has no show animation, so its scale is left alone: at zero,
// nothing built here would bring it back.
void BuildPickOffer(GameObject& root) {
    auto* offer = root.AddComponent<GetIngredientsScreenButton>();
    engine::RectTransform* rect = engine::GetRectTransform(&root);
    offer->freeButton = Wrapped(AddButton(root, "FreeButton", "Free", Vector2(0.5f, 0.5f), Vector2(0.0f, -40.0f),
                                          Vector2(260.0f, 110.0f)));
    offer->adsButton = Wrapped(AddButton(root, "AdsButton", "Ad", Vector2(0.5f, 0.5f), Vector2(0.0f, -40.0f),
                                         Vector2(260.0f, 110.0f), kAdButton));
    offer->hideAnimation = AddScaleAnimation(root, "Hide", rect, 1.0f, 0.0f, 0.2f);
}

// What both ingredient screens share: title, layout, fly target, labels,
// animations and the close button.
template <class Screen>
Screen* BuildIngredientScreen(GameObject& root, ScreenType type) {
    // Screen can be any type that has the fields assigned below, since the compiler checks them
    // for each type used. The caller gets the screen back to add its own buttons and offer
    // template.
    auto* screen = BuildScreen<Screen>(root, type, true);
    Title(root, "A guest brings you ingredients");
    engine::RectTransform* content = AddRect(root, "Content", Vector2(0.5f, 0.5f), Vector2(0.0f), Vector2(1080.0f, 1200.0f));
    GameObject& contentObject = *content->GetGameObject();
    screen->ingredientTransformInfos = {ThreeAnchorLayout(contentObject)};
    // Placed under the root, near its top edge, so the target keeps its place while the content
    // scales in and out.
    screen->ingredientsFlyTarget = AddRect(root, "FlyTarget", Vector2(0.5f, 1.0f), Vector2(-150.0f, -60.0f), Vector2(10.0f));
    screen->showScreenAnimation = AddScaleAnimation(contentObject, "ShowScreen", content, 0.8f, 1.0f, 0.3f);
    // This ends with the content at scale zero. Showing the same screen again relies on ShowScreen
    // to bring it back to 1.
    screen->hideScreenAnimation = AddScaleAnimation(contentObject, "HideScreen", content, 1.0f, 0.0f, 0.25f);
    screen->cancelButton = CloseButton(root);
    screen->ingredientsFlyStartDelay = 0.2f;
    screen->ingredientsFlyIntermediateDelay = 0.1f;
    screen->customerReactionDelay = 0.5f;
    return screen;
}

void BuildRewardIngredientsScreen(GameObject& root) {
    auto* screen = BuildIngredientScreen<RewardIngredientsScreen>(root, ScreenType::RewardIngredientsScreen);
    engine::Button* ads = AddButton(root, "CoinsAdButton", "Ad: +0 coins", Vector2(0.5f, 0.0f), Vector2(0.0f, 380.0f),
                                    Vector2(520.0f, 140.0f), kAdButton);
    screen->adsButton = Wrapped(ads);
    // The label is the one AddButton made for the button, so the "+0" text stays a placeholder
    // until the screen writes to it.
    screen->rewardButtonLabels = {ads->GetGameObject()->GetComponentInChildren<engine::Text>(true)};
    // The ad button doubles as the place for the coin effect, so moving the button moves the
    // effect's transform with it.
    screen->coinsCollectEffectTransform = ads->GetTransform();
    engine::RectTransform* offer = OfferRect(root);
    BuildPriceOffer(*offer->GetGameObject());
    offer->GetGameObject()->SetActive(false);
    screen->rewardIngredientButtonTemplate = offer->GetGameObject()->GetComponent<RewardIngredientsScreenButton>();
}

void BuildGetIngredientScreen(GameObject& root) {
    auto* screen = BuildIngredientScreen<GetIngredientScreen>(root, ScreenType::GetIngredientScreen);
    engine::RectTransform* offer = OfferRect(root);
    BuildPickOffer(*offer->GetGameObject());
    offer->GetGameObject()->SetActive(false);
    screen->rewardIngredientButtonTemplate = offer->GetGameObject()->GetComponent<GetIngredientsScreenButton>();
}

// A compartment of the ingredient with its premium looks: "PremiumRoot2"
// (a golden frame with a sparkle), the newer premium ribbon that plays
// away, and a glow.
void BuildIngredientPreview(GameObject& root, IngredientType type) {
    BuildFridgeCompartment(root, FridgeContainerKind(type, {1, 1}));
    // The pointer is used below without a check, so BuildFridgeCompartment has to run first and
    // leave a FridgeContainer on this root.
    auto* container = root.GetComponent<FridgeContainer>();
    const float w = kFridgeCellWidth, d = kFridgeCellDepth;

    // No field keeps this object, so it can be found only through its name or place in the tree.
    // Renaming it would break a lookup by name. The sparkle is its child and is switched on and
    // off along with the frame.
    GameObject* second = GameObject::Create("PremiumRoot2", root.GetTransform());
    AddShape(*second, "FrameBack", engine::MeshShapes::Box(Vector3(w, 0.2f, 0.12f)), kPremium, Vector3(0.0f, 0.2f, d * 0.5f));
    AddShape(*second, "FrameFront", engine::MeshShapes::Box(Vector3(w, 0.2f, 0.12f)), kPremium, Vector3(0.0f, 0.2f, -d * 0.5f));
    auto* sparkle = GameObject::Create("Sparkle", second->GetTransform())->AddComponent<engine::ParticleSystem>();
    sparkle->main.playOnAwake = true;
    sparkle->main.maxParticles = 12;
    second->SetActive(false);

    GameObject* premium = GameObject::Create("PremiumRoot", root.GetTransform());
    AddShape(*premium, "Ribbon", engine::MeshShapes::Box(Vector3(w * 1.05f, 0.1f, 0.3f)), kPremium, Vector3(0.0f, 0.5f, 0.0f));
    auto* away = premium->AddComponent<MTweens::MTweenAnimation>();
    auto* shrink = premium->AddComponent<MTweens::MTweenScale>();
    shrink->target = premium->GetTransform();
    shrink->startScale = Vector3(1.0f);
    shrink->endScale = Vector3(0.0f);
    shrink->duration = 0.3f;
    // The entry is added to the list directly, so the duration has to be recalculated afterwards;
    // before that the animation has not taken the 0.3 second shrink into account.
    away->tweensInfos.push_back({0.0f, shrink});
    away->RecalculateDuration();
    container->premiumRoot = premium;

    // The glow hangs under the root and not under the ribbon, so it does not shrink when the
    // ribbon plays away. At 1.1 times the cell's width and depth it reaches 5% past each side.
    GameObject* glow = AddShape(root, "PremiumEffect", engine::MeshShapes::Box(Vector3(w * 1.1f, 0.02f, d * 1.1f)),
                                Color(1.0f, 0.9f, 0.4f, 0.5f), Vector3(0.0f, 0.01f, 0.0f));
    container->premiumEffect = glow;
}

}  // namespace

std::string IngredientPreviewPath(IngredientType type) {
    // The path follows the spelling of the enum member, so renaming a member moves its preview to
    // another path. Using this function for both registering and loading keeps the two in step.
    return "previews/ingredient_" + StringExtension::ToSnakeCase(EnumToString(type));
}

void RegisterRewardScreenTemplates() {
    // The type given to ScreenPath here has to match the one the builder passes to BuildScreen, or
    // the path and the screen would disagree.
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::RewardCustomer), BuildPrizeScreen);
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::RewardIngredientsScreen), BuildRewardIngredientsScreen);
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::GetIngredientScreen), BuildGetIngredientScreen);
    for (const auto& member : EnumMembers<IngredientType>()) {
        const IngredientType type = member.value;
        // None gets no preview, so a caller should not expect a template at its path.
        if (type == IngredientType::None) continue;
        const std::string path = IngredientPreviewPath(type);
        // A preview path that already has a template keeps it, so a second call skips the
        // previews, while the three screens above are registered again. The builder captures type
        // by value and so does not depend on this loop's local.
        if (!engine::Assets::HasTemplate(path))
            engine::Assets::RegisterTemplate(path, [type](GameObject& root) { BuildIngredientPreview(root, type); });
    }
}

}  // namespace kitchen::content
