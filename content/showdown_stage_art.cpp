// The showdown's 3D side: the stage on the boss hub, the bosses and their
// dishes and the bosses' text bubble.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/animator_pose_tracks.h"
#include "content/customer_art.h"
#include "content/customer_shapes.h"
#include "content/kitchen_art.h"
#include "content/showdown_templates.h"
#include "content/ui_art.h"
#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/feedback/haptic_kind.h"
#include "foundation/tweens/mtween_animation.h"
#include "world/customers/customer.h"
#include "world/showdown/boss_customer.h"
#include "world/showdown/boss_hub_scene.h"
#include "world/showdown/referee_customer.h"
#include "world/showdown/showdown_settings.h"
#include "world/showdown/text_emoji.h"
#include "world/showdown/wheel_cart.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using shapes::AddPiece;
using shapes::Piece;

constexpr Color kInk{0.12f, 0.1f, 0.12f, 1.0f};
// Also used for the top of the dish stand, while the gold below it covers the cart's top, the dish
// mats and the stand's pillar, so a change recolours cart and stand together.
constexpr Color kCartRed{0.75f, 0.15f, 0.18f, 1.0f};
constexpr Color kGold{0.95f, 0.75f, 0.2f, 1.0f};
constexpr Color kPlateWhite{0.97f, 0.97f, 0.95f, 1.0f};
constexpr Color kRefereeShirt{0.92f, 0.92f, 0.92f, 1.0f};
constexpr Color kSkin{0.95f, 0.8f, 0.66f, 1.0f};
constexpr Color kSignBoard{1.0f, 0.98f, 0.9f, 1.0f};

// World-space labels are laid out in canvas units and scaled down to the stage.
constexpr float kLabelScale = 0.06f;
// A referee's vote: the arm swings the sign up, waves it while the number
// shows, then brings it down again (the first clip backward).
constexpr const char* kRaiseState = "RaiseSign";
// The state names are the link between the animator, the voting sequence and the pose tracks; all
// three use these constants, so a state's name has to match in each.
constexpr const char* kShowState = "ShowSign";
// Serves as both the clip's length and its playing time in the vote. The lowering time is the
// same, so the clip runs backward at the speed it ran forward.
constexpr float kRaiseSeconds = 0.35f;
constexpr float kShowSeconds = 2.0f;
constexpr float kLowerSeconds = 0.35f;
// The arm's swing from hanging to held up, about the shoulder.
constexpr float kArmDown = 12.0f;
// From 12 to 155 degrees the arm turns through 143, which carries the sign from beside the leg to
// above the shoulder.
constexpr float kArmUp = 155.0f;

// Position and angles are relative to the parent, and the angles are given in degrees and
// converted here, so callers must not pass radians.
GameObject* Child(GameObject& parent, const std::string& name, const Vector3& position = Vector3(0.0f),
                  const Vector3& euler = Vector3(0.0f)) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    go->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(euler)));
    return go;
}

// A world-space canvas of size (canvas units) at position under parent, facing the camera (-z).
GameObject* WorldCanvas(GameObject& parent, const std::string& name, const Vector2& size, const Vector3& position) {
    GameObject* go = Child(parent, name, position);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    // At 0.06 a canvas of 180 by 150 becomes 10.8 by 9 stage units, which fits a referee's board
    // of 12 by 10. Font sizes shrink by the same factor.
    go->GetTransform()->SetLocalScale(Vector3(kLabelScale));
    go->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    return go;
}

// Builds a referee from simple shapes and wires the vote: an animator that keeps time, pose tracks
// that move the arm and the sign, and a label for the number. Pieces are placed by their centres,
// so legs 14 high at y 7 stand on the floor and the shirt follows from 14 to 30.
RefereeCustomer* BuildReferee(GameObject& parent, const std::string& name, const Vector3& position) {
    GameObject* go = Child(parent, name, position);
    AddPiece(*go, "Legs", {shapes::Block({7.0f, 14.0f, 5.0f}), kInk, {0.0f, 7.0f, 0.0f}});
    AddPiece(*go, "Shirt", {shapes::Barrel(7.0f, 16.0f, 1.0f), kRefereeShirt, {0.0f, 22.0f, 0.0f}});
    // The stripes sit at heights 17, 21.5 and 26. They are 14.5 wide against a shirt of radius 7,
    // so they stick out by a quarter unit and are not buried in it.
    for (int i = 0; i < 3; ++i)
        AddPiece(*go, "Stripe" + std::to_string(i),
                 {shapes::Block({14.5f, 1.6f, 14.5f}), kInk, {0.0f, 17.0f + 4.5f * static_cast<float>(i), 0.0f}});
    AddPiece(*go, "Head", {shapes::Ball({5.0f, 5.5f, 5.0f}), kSkin, {0.0f, 35.0f, 0.0f}});
    AddPiece(*go, "Cap", {shapes::Disc(5.2f, 2.0f), kInk, {0.0f, 39.0f, 0.0f}});

    // The arm hangs from the shoulder; the sign in its hand is turned against
    // the arm's swing so that its board stays upright, its number on a little canvas.
    const Vector3 shoulder(7.5f, 28.0f, -1.0f);
    // This object's origin is the shoulder, and the sleeve and hand lie below it. Turning the
    // object therefore swings the whole arm about the shoulder.
    GameObject* arm = Child(*go, "Arm", shoulder, Vector3(0.0f, 0.0f, kArmDown));
    AddPiece(*arm, "Sleeve", {shapes::Block({3.0f, 12.0f, 3.0f}), kRefereeShirt, {0.0f, -6.0f, 0.0f}});
    AddPiece(*arm, "Hand", {shapes::Ball({1.8f, 1.8f, 1.8f}), kSkin, {0.0f, -12.0f, 0.0f}});
    const Vector3 hand(0.0f, -12.0f, -2.0f);
    // The sign is a child of the arm and inherits its turn of 12 degrees; the opposite turn here
    // brings the sum back to 0, so the board starts upright.
    GameObject* sign = Child(*arm, "Sign", hand, Vector3(0.0f, 0.0f, -kArmDown));
    AddPiece(*sign, "Stick", {shapes::Block({1.0f, 14.0f, 1.0f}), palette::kWood, {0.0f, 0.0f, 0.0f}});
    AddPiece(*sign, "Board", {shapes::Block({12.0f, 10.0f, 1.0f}), kSignBoard, {0.0f, 11.0f, 0.0f}});
    // The board is 1 thick, so its front lies at -0.5. The canvas at -0.7 is just ahead of it,
    // where the number is not hidden by the board.
    GameObject* canvas = WorldCanvas(*sign, "Number", Vector2(180.0f, 150.0f), Vector3(0.0f, 11.0f, -0.7f));
    engine::Text* label = AddLabel(*canvas, "Value", "", 120.0f, kInk);

    auto* referee = go->AddComponent<RefereeCustomer>();
    auto* animator = go->AddComponent<engine::Animator>();
    // A state is just a name and a length here; the movement itself is in the pose tracks added
    // below.
    animator->AddState(kRaiseState, kRaiseSeconds);
    animator->AddState(kShowState, kShowSeconds);
    animator->SetDefaultState(kRaiseState);
    referee->animator = animator;
    referee->votingValueLabel = label;
    // The vote plays raise, show and raise again with the last flag false, which runs it backward.
    // The three times add up to 2.7 seconds, and the arm ends where it began without a separate
    // lowering clip.
    referee->votingAnimationInfo.animationInfos = {{kRaiseState, 0.0f, kRaiseSeconds, true},
                                                   {kShowState, 0.0f, kShowSeconds, true},
                                                   {kRaiseState, 0.0f, kLowerSeconds, false}};

    using Key = AnimatorPoseTracks::Key;
    auto* poses = go->AddComponent<AnimatorPoseTracks>();
    poses->animator = animator;
    // Adds a pair of tracks for one state: the arm follows the given angles and the sign their
    // negatives, so the board stays level at every key. Times are fractions of the clip, which is
    // why both a clip of 0.35 seconds and one of 2 seconds end at 1.
    const auto swing = [&](const char* state, std::vector<std::pair<float, float>> angles) {
        AnimatorPoseTracks::Track armTrack{state, arm->GetTransform(), {}};
        AnimatorPoseTracks::Track signTrack{state, sign->GetTransform(), {}};
        for (const auto& [time, angle] : angles) {
            // A key stores position as well as rotation, so the fixed shoulder and hand positions
            // are repeated in each; with zeros the parts would jump to their parent's origin.
            armTrack.keys.push_back(Key{time, shoulder, Vector3(0.0f, 0.0f, angle)});
            signTrack.keys.push_back(Key{time, hand, Vector3(0.0f, 0.0f, -angle)});
        }
        poses->tracks.push_back(std::move(armTrack));
        poses->tracks.push_back(std::move(signTrack));
    };
    // The arm overshoots to 163 degrees at 0.8 of the clip and settles back to 155. It ends at the
    // angle the show clip starts from, so the two join without a jump.
    swing(kRaiseState, {{0.0f, kArmDown}, {0.8f, kArmUp + 8.0f}, {1.0f, kArmUp}});
    // A wave: out, in, out and back to the hold.
    swing(kShowState, {{0.0f, kArmUp}, {0.2f, kArmUp - 14.0f}, {0.45f, kArmUp + 6.0f}, {0.7f, kArmUp - 10.0f},
                       {1.0f, kArmUp}});
    // The lean of a referee who shows the number to the room.
    AnimatorPoseTracks::Track lean{kShowState, go->GetTransform(), {}};
    // The lean begins and ends at 0, matching the upright pose around the vote. Its keys carry the
    // referee's own position in the row, or all three would gather at the row's centre.
    for (const auto& [time, roll] : {std::pair{0.0f, 0.0f}, {0.3f, -4.0f}, {0.7f, 3.0f}, {1.0f, 0.0f}})
        lean.keys.push_back(Key{time, position, Vector3(0.0f, 0.0f, roll)});
    poses->tracks.push_back(std::move(lean));
    return referee;
}

// One slot of the cart: the anchor a dish is mounted on and the cook's name over it.
WheelCart::DishInfo BuildSlot(GameObject& cart, const std::string& name, float x, const std::string& cookName) {
    // The dish anchor is at 17, the height of the cart's upper face: the top slab is centred at
    // 16.4 and 1.2 thick. Raising the cart means raising this anchor and the mat.
    WheelCart::DishInfo slot;
    GameObject* anchor = Child(cart, name + "Dish", Vector3(x, 17.0f, 0.0f));
    AddPiece(cart, name + "Mat", {shapes::Disc(9.0f, 0.4f), kGold, {x, 16.6f, 0.0f}});
    slot.dishTransform = anchor->GetTransform();
    // In stage units the name tag is 21.6 by 5.4. The slots are 34 apart, so the two tags do not
    // touch.
    GameObject* canvas = WorldCanvas(cart, name + "Name", Vector2(360.0f, 90.0f), Vector3(x, 38.0f, 0.0f));
    engine::Image* back =
        AddPanel(*canvas, "Back", Vector2(0.5f), Vector2(0.0f), Vector2(340.0f, 80.0f), Color(0.1f, 0.08f, 0.12f, 0.85f));
    slot.cookNameLabel = AddLabel(*back->GetGameObject(), "Label", cookName, 48.0f, ui_palette::kLabelOnButton);
    // Shrinks the panel and not the canvas, whose own scale of 0.06 must stay as it is for the
    // text to keep its size.
    slot.cookNameAnimation = AddScaleAnimation(*canvas, "Hide", back->GetRectTransform(), 1.0f, 0.0f, 0.25f);
    return slot;
}

WheelCart* BuildCart(GameObject& parent) {
    GameObject* go = Child(parent, "WheelCart", Vector3(0.0f, 0.0f, -30.0f));
    AddPiece(*go, "Body", {shapes::Block({64.0f, 10.0f, 24.0f}), kCartRed, {0.0f, 11.0f, 0.0f}});
    AddPiece(*go, "Top", {shapes::Block({66.0f, 1.2f, 26.0f}), kGold, {0.0f, 16.4f, 0.0f}});
    for (int i = 0; i < 4; ++i) {
        // The index gives the corner: 0 and 1 are at x -24, 2 and 3 at 24, while even ones are in
        // front and odd ones behind. A height of 5 equals the wheel's radius, so the wheels touch
        // the floor.
        const float x = i < 2 ? -24.0f : 24.0f;
        const float z = i % 2 == 0 ? -12.5f : 12.5f;
        AddPiece(*go, "Wheel" + std::to_string(i), {shapes::Disc(5.0f, 2.0f), kInk, {x, 5.0f, z}, {0.0f, 0.0f, 90.0f}});
    }
    auto* cart = go->AddComponent<WheelCart>();
    cart->playerDishInfo = BuildSlot(*go, "Player", -17.0f, "You");
    cart->bossDishInfo = BuildSlot(*go, "Boss", 17.0f, "Boss");
    cart->hideAnimationInfo.delay = 0.1f;
    cart->hideAnimationInfo.duration = 0.8f;
    // The cart leaves along negative x by 260 units; with the delay of 0.1 and the duration of 0.8
    // it is gone after 0.9 seconds.
    cart->hideOffset = Vector3(-260.0f, 0.0f, 0.0f);
    return cart;
}

// The fade over the location: a dark overlay below every screen.
void BuildFade(GameObject& parent, BossHubScene& scene) {
    GameObject* go = Child(parent, "LocationFade");
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    go->AddComponent<engine::Canvas>()->sortingOrder = -1;
    auto* group = go->AddComponent<engine::CanvasGroup>();
    // Starts transparent, so the stage is seen undimmed until fadeAnimation plays.
    group->SetAlpha(0.0f);
    auto* shade = GameObject::Create("Shade", go->GetTransform());
    auto* shadeRect = shade->AddComponent<engine::RectTransform>();
    shadeRect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    shadeRect->SetOffsetMin(Vector2(0.0f));
    shadeRect->SetOffsetMax(Vector2(0.0f));
    auto* image = shade->AddComponent<engine::Image>();
    image->SetColor(Color(0.1f, 0.03f, 0.14f, 0.55f));
    // The overlay covers the whole canvas, so it must not take touches meant for something else.
    image->raycastTarget = false;
    scene.fadeObject = go;
    // The fade brings the group to full alpha, but the shade's own alpha is 0.55, so 45 percent of
    // the stage's light still comes through at the end.
    scene.fadeAnimation = Fade(*go, group, 0.0f, 1.0f, 0.4f);
}

// Returns a feedback with exactly one sound and one haptic, both given by the caller; further
// entries can be appended to its lists.
Feedback Sound(const char* audioName, HapticKind haptic) {
    Feedback feedback;
    Feedback::AudioInfo audio;
    audio.audioName = audioName;
    feedback.audioInfos.push_back(audio);
    Feedback::TapticInfo taptic;
    taptic.tapticType = haptic;
    feedback.tapticInfos.push_back(taptic);
    return feedback;
}

// --- Dishes: a plate with the dish kind's food on it.

struct DishLook {
    // The type also names the dish's template through BossDishPath, so it may appear just once in
    // the table below.
    RecipeResultType type;
    Color food;
    Color accent;
};

constexpr DishLook kDishes[] = {
    {RecipeResultType::HotDish, {0.75f, 0.45f, 0.25f, 1.0f}, {0.3f, 0.65f, 0.3f, 1.0f}},
    {RecipeResultType::Drink, {0.95f, 0.45f, 0.6f, 1.0f}, {0.95f, 0.9f, 0.3f, 1.0f}},
    {RecipeResultType::Salad, {0.4f, 0.75f, 0.3f, 1.0f}, {0.9f, 0.25f, 0.2f, 1.0f}},
    {RecipeResultType::Pie, {0.85f, 0.6f, 0.3f, 1.0f}, {0.7f, 0.15f, 0.3f, 1.0f}},
    {RecipeResultType::Waffle, {0.9f, 0.7f, 0.35f, 1.0f}, {0.55f, 0.3f, 0.15f, 1.0f}},
    {RecipeResultType::IceCream, {0.98f, 0.85f, 0.9f, 1.0f}, {0.45f, 0.25f, 0.15f, 1.0f}},
    {RecipeResultType::Kebab, {0.65f, 0.35f, 0.2f, 1.0f}, {0.95f, 0.8f, 0.3f, 1.0f}},
    {RecipeResultType::Chocobox, {0.4f, 0.22f, 0.12f, 1.0f}, {0.95f, 0.3f, 0.5f, 1.0f}},
    {RecipeResultType::Popcorn, {1.0f, 0.95f, 0.75f, 1.0f}, {0.9f, 0.2f, 0.2f, 1.0f}},
};

// The food's centre is at 3 and its vertical radius 3.5, so it sinks a little into the plate and
// leaves no gap. The garnish at 6.2 sits on the food's top and slightly towards the camera.
void BuildDish(GameObject& root, const DishLook& look) {
    AddPiece(root, "Plate", {shapes::Disc(8.0f, 0.8f), kPlateWhite, {0.0f, 0.0f, 0.0f}});
    AddPiece(root, "Food", {shapes::Ball({5.5f, 3.5f, 5.5f}), look.food, {0.0f, 3.0f, 0.0f}});
    AddPiece(root, "Garnish", {shapes::Ball({1.6f, 1.6f, 1.6f}), look.accent, {1.5f, 6.2f, -1.0f}});
}

// --- Bosses.

// Each boss's texts and rules are named by its number.
struct BossLook {
    CustomerType type;
    // Goes into the name key, the icon's name and the settings path. The type beside it decides
    // the template path, so the two must be kept in step.
    int number;
};

constexpr BossLook kBosses[] = {
    {CustomerType::Boss1, 1}, {CustomerType::Boss2, 2}, {CustomerType::Boss3, 3},
    {CustomerType::Boss4, 4}, {CustomerType::Boss5, 5},
};

// Makes numbered text keys starting at 1: "boss_intro" with 2 variants gives boss_intro_1 and
// boss_intro_2. With 0 variants the list stays empty.
BossCustomer::EmojiInfo Emoji(TextEmoji::TextType type, const std::string& key, int variants) {
    BossCustomer::EmojiInfo info;
    info.textType = type;
    for (int i = 1; i <= variants; ++i) info.textKeys.push_back(key + "_" + std::to_string(i));
    return info;
}

// Turns a customer template into a boss. The name, icon and settings depend on the boss's number,
// while the intro, win and lose texts and the dishes are the same for all five.
void BuildBoss(GameObject& root, const BossLook& look) {
    ConfigureCustomerTemplate(root);
    auto* boss = root.AddComponent<BossCustomer>();
    const std::string n = std::to_string(look.number);
    boss->nameKey = "boss_name_" + n;
    boss->icon = engine::Sprite::Create("Boss" + n + "IconCircle", nullptr, engine::Rect{0, 0, 64, 64});
    // The bubble and the dishes are loaded while the boss is built, so their templates have to be
    // registered by then.
    boss->emojiTemplate = engine::Assets::Load<TextEmoji>(kBossTextBubblePath);
    boss->emojiParent = Child(root, "BossBubble", Vector3(0.0f, 52.0f, -4.0f))->GetTransform();
    // The tone is chosen from the player's side: a boss who wins speaks in the negative red, one
    // who loses in the positive green. The intro is negative too and has no feedback of its own.
    boss->introEmojiInfo = Emoji(TextEmoji::TextType::Negative, "boss_intro", 2);
    boss->winEmojiInfo = Emoji(TextEmoji::TextType::Negative, "boss_win", 2);
    boss->winEmojiInfo.feedback = Sound("ButtonNegative", HapticKind::Warning);
    boss->loseEmojiInfo = Emoji(TextEmoji::TextType::Positive, "boss_lose", 2);
    boss->loseEmojiInfo.feedback = Sound("ButtonPositive", HapticKind::Success);
    boss->showdownSettings = engine::Assets::LoadSettings<ShowdownSettings>("ShowdownSettings/Boss" + n);
    // Every boss brings a dish of any kind its levels may make.
    for (const DishLook& dish : kDishes) {
        // One entry per dish kind, each with a single template; the list inside allows several
        // looks for the same kind.
        BossCustomer::DishInfo info;
        info.type = dish.type;
        info.templates.emplace_back(engine::Assets::Load<GameObject>(BossDishPath(dish.type)));
        boss->dishInfos.push_back(std::move(info));
    }
}

// --- The text bubble: one slot per tone.

void BuildTextBubble(GameObject& root) {
    const Vector2 size(420.0f, 170.0f);
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    // The bubble uses its own scale and not kLabelScale: 420 by 170 canvas units become 23.1 by
    // 9.35 on the stage.
    root.GetTransform()->SetLocalScale(Vector3(0.055f));
    root.AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    engine::Image* panel = AddPanel(root, "Panel", Vector2(0.5f), Vector2(0.0f), size, Color::White);
    auto* bubble = root.AddComponent<TextEmoji>();
    const struct {
        TextEmoji::TextType type;
        Color color;
    } tones[] = {{TextEmoji::TextType::Positive, {0.2f, 0.55f, 0.25f, 1.0f}},
                 {TextEmoji::TextType::Negative, {0.7f, 0.12f, 0.15f, 1.0f}}};
    // Each tone has its own slot and coloured label over the same panel, inset by 16 units on all
    // sides. Both start switched off, so the right one has to be turned on when a text is shown.
    for (const auto& tone : tones) {
        GameObject* slot = GameObject::Create(EnumToString(tone.type), panel->GetTransform());
        auto* slotRect = slot->AddComponent<engine::RectTransform>();
        slotRect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
        slotRect->SetOffsetMin(Vector2(16.0f));
        slotRect->SetOffsetMax(Vector2(-16.0f));
        engine::Text* label = AddLabel(*slot, "Label", "", 38.0f, tone.color);
        slot->SetActive(false);
        bubble->textInfos.push_back({tone.type, slot, label});
    }
    // Both animations scale the panel. The root's scale sets the bubble's size on the stage, so
    // animating the root would spoil it.
    bubble->showAnimation = AddScaleAnimation(root, "Show", panel->GetRectTransform(), 0.2f, 1.0f, 0.25f);
    bubble->hideAnimation = AddScaleAnimation(root, "Hide", panel->GetRectTransform(), 1.0f, 0.0f, 0.2f);
    // Hidden from the start, in the same state in which the hide animation leaves it.
    panel->GetTransform()->SetLocalScale(Vector3(0.0f));
}

}  // namespace

// Used for registering the boss templates and open to callers outside, so the path format is
// defined in this one place.
std::string BossTemplatePath(CustomerType type) { return "Customers/Bosses/" + EnumToString(type); }

std::string BossDishPath(RecipeResultType type) { return "Showdown/Dishes/" + EnumToString(type); }

// Adds the stage below the hub scene's object and fills in the scene's references. It loads the
// boss kitchen, so RegisterShowdownStageArt must have run before. In depth the cart is at -30, the
// dish stand at 18 and the referees at 45, with the cameras on the negative side.
void BuildShowdownStage(BossHubScene& scene) {
    GameObject& root = *scene.GetGameObject();
    GameObject* stage = Child(root, "Showdown");
    scene.kitchenShopItem = engine::Assets::Load<KitchenShopItem>(kBossKitchenPath);
    scene.wheelCart = BuildCart(*stage);

    // The referees stand in a row behind the dish stand, facing the camera.
    GameObject* referees = Child(*stage, "Referees", Vector3(0.0f, 0.0f, 45.0f));
    // The three referees stand at x -30, 0 and 30.
    for (int i = 0; i < 3; ++i)
        scene.refereeCustomers.emplace_back(
            BuildReferee(*referees, "Referee" + std::to_string(i + 1), Vector3(-30.0f + 30.0f * i, 0.0f, 0.0f)));
    GameObject* stand = Child(*stage, "DishStand", Vector3(0.0f, 0.0f, 18.0f));
    AddPiece(*stand, "Pillar", {shapes::Disc(6.0f, 15.0f), kGold, {0.0f, 0.0f, 0.0f}});
    AddPiece(*stand, "Top", {shapes::Disc(10.0f, 1.0f), kCartRed, {0.0f, 15.0f, 0.0f}});
    // The pillar is 15 high and the top 1, so a dish at 16 rests on the stand. The hide offset of
    // -40 takes it down to -24, below the floor.
    scene.dishShowTransform = Child(*stand, "DishShow", Vector3(0.0f, 16.0f, 0.0f))->GetTransform();
    scene.dishShowAnimationInfo.duration = 0.4f;
    scene.dishHideOffset = Vector3(0.0f, -40.0f, 0.0f);
    scene.dishHideAnimationInfo.duration = 0.4f;

    // The cart seen from the front, then the referees over the stand.
    scene.wheelCartCameraTransform = Child(*stage, "CartCamera", Vector3(0.0f, 40.0f, -175.0f), Vector3(6.0f, 0.0f, 0.0f))
                                         ->GetTransform();
    scene.refereeCameraTransform = Child(*stage, "RefereeCamera", Vector3(0.0f, 44.0f, -215.0f), Vector3(3.0f, 0.0f, 0.0f))
                                       ->GetTransform();
    scene.cameraTranslateDelay = 0.3f;
    // The two camera poses are about 40 units and 3 degrees apart. At 60 units and 60 degrees per
    // second the move takes about 0.7 seconds and the turn is done well before it.
    scene.cameraTranslateSettings.velocity = 60.0f;
    scene.cameraTranslateSettings.angularVelocity = 60.0f;

    BuildFade(*stage, scene);
    scene.playerWinFeedback = Sound("ButtonPositive", HapticKind::Success);
    scene.playerLoseFeedback = Sound("ButtonNegative", HapticKind::Error);
}

// Dishes and the bubble are registered ahead of the bosses, whose builder loads them. The lambdas
// capture table rows by reference, which holds because both tables have static storage and outlive
// the loops.
void RegisterShowdownStageArt() {
    for (const DishLook& look : kDishes)
        engine::Assets::RegisterTemplate(BossDishPath(look.type), [&look](GameObject& root) { BuildDish(root, look); });
    engine::Assets::RegisterTemplate(kBossTextBubblePath, BuildTextBubble);
    for (const BossLook& look : kBosses)
        engine::Assets::RegisterTemplate(BossTemplatePath(look.type), [&look](GameObject& root) { BuildBoss(root, look); });
    // The kitchen is created only when none is found at this path, so a second call, or an asset
    // already in place, is left alone.
    if (!engine::Assets::Load(kBossKitchenPath)) {
        auto kitchen = std::make_unique<KitchenShopItem>();
        kitchen->SetName(kBossKitchenPath);
        kitchen->commonTableAsset.path = "tables/boss_common_table";
        kitchen->customerTableAsset.path = "tables/boss_customer_table";
        // Ownership passes to the asset registry here, so the kitchen must be completely filled in
        // before this line.
        engine::Assets::RegisterAsset(kBossKitchenPath, std::move(kitchen));
    }
}

}  // namespace kitchen::content
