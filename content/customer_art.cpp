/*
 * Builds the customer scene in code and registers the builder functions as templates under asset
 * paths, so that later loads and instantiations go by path. The small helpers at the top create
 * child objects, anchors and scale animations, and the larger builders put them together into
 * effects, heads, faces, bubbles, customers, the line's controller and the counter room. Templates
 * refer to one another by path: a customer loads its bubbles and effects, and the controller loads
 * the customer and head. Those paths must therefore be registered by the time a builder that loads
 * them runs. RegisterCustomerArt does the registering, and CreateCustomersAndCook then
 * instantiates the scene under a given parent.
 */
#include "content/customer_art.h"

#include <memory>
#include <string>
#include <vector>

#include "content/customer_parts.h"
#include "content/customer_shapes.h"
#include "content/icon_art.h"
#include "content/ui_art.h"
#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_scale.h"
#include "world/customers/customer_controller.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using MTweens::MTweenAnimation;
using namespace anchors;

const Color kInk(0.15f, 0.12f, 0.12f);

// Position and euler are local to the parent, and euler is in degrees, since it is turned into
// radians here before the quaternion is built. The scale is left as created.
GameObject* Child(GameObject& parent, const std::string& name, const Vector3& position = Vector3(0.0f),
                  const Vector3& euler = Vector3(0.0f)) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    go->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(euler)));
    return go;
}

// For places that other code needs as a transform: the same empty child, with its Transform
// returned instead of the object.
engine::Transform* Anchor(GameObject& parent, const std::string& name, const Vector3& position,
                          const Vector3& euler = Vector3(0.0f)) {
    return Child(parent, name, position, euler)->GetTransform();
}

// An animation of one scale tween on target, on the object go.
MTweenAnimation* ScaleAnimationOn(GameObject* go, engine::Transform* target, const Vector3& from, const Vector3& to,
                                  float seconds, const engine::AnimationCurve* curve = nullptr) {
    // The animation and its tween sit on go, while the object that changes size is target; the two
    // may differ. BuildHead passes the same object for both, and ScaleAnimation puts the
    // components on a child so that one owner can hold several animations.
    auto* animation = go->AddComponent<MTweenAnimation>();
    auto* scale = go->AddComponent<MTweens::MTweenScale>();
    scale->target = target;
    scale->startScale = from;
    scale->endScale = to;
    scale->duration = seconds;
    // With a curve, the curve's value decides how far the scale has moved from startScale to
    // endScale, so a curve that returns to 0 ends back at the start scale. Without one the tween
    // runs once from start to end with a cubic ease-out.
    if (curve) {
        scale->easingMethod = MTweens::EasingMethod::Curve;
        // Assigned by value, so callers can pass the address of a curve that is local to their
        // builder.
        scale->currentCurve = *curve;
    } else {
        scale->easingMethod = MTweens::EasingMethod::EaseOut;
        scale->easingType = MTweens::EasingType::Cubic;
    }
    // The tween starts at offset 0. The total is recalculated after the push and after
    // scale->duration is set, because it is derived from the tweens in the list.
    animation->tweensInfos.push_back({0.0f, scale});
    animation->RecalculateDuration();
    return animation;
}

// The same on its own child of owner.
MTweenAnimation* ScaleAnimation(GameObject& owner, const std::string& name, engine::Transform* target,
                                const Vector3& from, const Vector3& to, float seconds,
                                const engine::AnimationCurve* curve = nullptr) {
    return ScaleAnimationOn(Child(owner, name), target, from, to, seconds, curve);
}

// For UI rects, where a single float scales the panel evenly; the work is done by the shared
// helper of the UI art.
MTweenAnimation* UIScaleAnimation(GameObject& owner, const std::string& name, engine::RectTransform* target,
                                  float from, float to, float seconds) {
    return AddScaleAnimation(owner, name, target, from, to, seconds);
}

// --- Effects: short bursts that end themselves.

void BuildBurst(GameObject& root, const Color& color, float speed, float gravity, int count) {
    // One burst of count particles at time 0 and no steady emission. Each particle lives 0.6 to
    // 1.0 seconds, so a one-shot burst is gone after about a second and the stop action then
    // destroys the object. Nothing plays on awake, so the system must be started by whoever
    // instantiates it.
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    particles->main.duration = 0.6f;
    particles->main.loop = false;
    particles->main.playOnAwake = false;
    particles->main.startLifetime = engine::ParticleRange(0.6f, 1.0f);
    // Speed is the upper bound: Hearts with 9 gives starting speeds from 5.4 to 9.
    particles->main.startSpeed = engine::ParticleRange(speed * 0.6f, speed);
    particles->main.startSize = engine::ParticleRange(0.8f, 1.6f);
    particles->main.startColor = color;
    particles->main.gravityModifier = gravity;
    particles->main.stopAction = engine::ParticleSystemStopAction::Destroy;
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts.push_back({0.0f, count});
    particles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    particles->shape.radius = 1.5f;
    auto* renderer = root.AddComponent<engine::ParticleSystemRenderer>();
    // The material is white and the tint comes from startColor above. It is named after the
    // template's root object.
    renderer->SetSharedMaterial(shapes::Colored(root.GetName(), Color::White));
}

// One row of the reaction effect table. The name is also the last part of the asset path, so it
// must match the string given to Effect().
struct EffectLook {
    const char* name;
    Color color;
    // The top starting speed, and the gravity modifier: a negative value makes the particles rise,
    // a positive one makes them fall.
    float speed, gravity;
    int count;
};

const EffectLook kReactionEffects[] = {
    {"Hearts", {0.95f, 0.2f, 0.35f}, 9.0f, -0.4f, 14},
    {"Sparkles", {1.0f, 0.9f, 0.3f}, 10.0f, 0.0f, 12},
    {"Drops", {0.35f, 0.55f, 0.95f}, 4.0f, 1.2f, 10},
    {"Storm", {0.3f, 0.3f, 0.35f}, 3.0f, -0.2f, 16},
};

std::string EffectPath(const std::string& name) { return "Customers/Effects/" + name; }

engine::Ref<GameObject> Effect(const std::string& name) { return engine::Assets::Load<GameObject>(EffectPath(name)); }

void RegisterEffects() {
    // The lambda copies its row, so the registered builder does not depend on the loop variable.
    // The name in the copy points to a string literal, which lives as long as the program.
    for (const EffectLook& look : kReactionEffects)
        engine::Assets::RegisterTemplate(EffectPath(look.name), [look](GameObject& root) {
            BuildBurst(root, look.color, look.speed, look.gravity, look.count);
        });
    engine::Assets::RegisterTemplate(EffectPath("Crumbs"), [](GameObject& root) {
        BuildBurst(root, Color(0.85f, 0.65f, 0.35f), 3.0f, 1.0f, 10);
        // Set after BuildBurst, which turns looping off. The burst now repeats with each 0.6
        // second cycle, so an effect kept running for 1.6 seconds bursts at 0, 0.6 and 1.2. A
        // looping system does not end by itself, so its user has to stop it.
        root.GetComponent<engine::ParticleSystem>()->main.loop = true;
    });
    engine::Assets::RegisterTemplate(EffectPath("Splash"), [](GameObject& root) {
        BuildBurst(root, Color::White, 3.0f, 0.8f, 8);
        root.GetComponent<engine::ParticleSystem>()->main.loop = true;
    });
}

// --- Heads and faces.

void BuildHead(GameObject& root) {
    // Parts and emotions get separate roots: hair, hat and similar pieces go under one, the faces
    // under the other, which sits at the front of the head at face height.
    auto* head = root.AddComponent<CustomerHead>();
    head->partsRoot = Anchor(root, "Parts", Vector3(0.0f));
    head->emotionsRoot = Anchor(root, "Emotions", Vector3(0.0f, kFaceY, kFaceZ));
    // A slow nod while the customer waits.
    const engine::AnimationCurve nod({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    // The curve goes 0, 1, 0, so the height grows to 1.03 after one second and is back at 1.0
    // after two. Because it ends where it began, runs can follow one another without a jump.
    head->animation = ScaleAnimationOn(&root, root.GetTransform(), Vector3(1.0f), Vector3(1.0f, 1.03f, 1.0f), 2.0f, &nod);
}

// Creates an empty face: three roots and two animations. The drawn parts are placed under the
// roots afterwards, as BuildRewardCustomer does, and then move with the animations.
void BuildEmotion(GameObject& root) {
    auto* emotion = root.AddComponent<CustomerEmotion>();
    emotion->eyebrowsRoot = Anchor(root, "Eyebrows", Vector3(0.0f));
    emotion->eyesRoot = Anchor(root, "Eyes", Vector3(0.0f));
    // The mouth root is lowered to where the mouth is drawn because its animation scales about
    // this point. With the root at the face's centre the mouth would slide down as it opens.
    emotion->mouthRoot = Anchor(root, "Mouth", Vector3(0.0f, -2.4f, 0.0f));
    // A blink at the end of every run, a few words while the order is shown.
    const engine::AnimationCurve blink({{0.0f, 0.0f}, {0.9f, 0.0f}, {0.95f, 1.0f}, {1.0f, 0.0f}});
    // On the roots they move: a customer carries five faces.
    emotion->eyesAnimation = ScaleAnimationOn(emotion->eyesRoot->GetGameObject(), emotion->eyesRoot.Get(), Vector3(1.0f),
                                              Vector3(1.0f, 0.1f, 1.0f), 3.0f, &blink);
    // Blink runs for 3 seconds: the eyes start closing at 2.7, are down to a tenth of their height
    // at 2.85 and open again at 3. The talk curve below has two peaks in 1.2 seconds, at 0.24 and
    // 0.72, where the mouth is 2.2 times as high; between them, at 0.48, it falls back to 1.24.
    const engine::AnimationCurve talk({{0.0f, 0.0f}, {0.2f, 1.0f}, {0.4f, 0.2f}, {0.6f, 1.0f}, {0.8f, 0.3f}, {1.0f, 0.0f}});
    emotion->mouthAnimation = ScaleAnimationOn(emotion->mouthRoot->GetGameObject(), emotion->mouthRoot.Get(),
                                               Vector3(1.0f), Vector3(1.1f, 2.2f, 1.0f), 1.2f, &talk);
}

// --- Bubbles: world-space panels over the customer.

constexpr float kBubbleScale = 0.055f;

// Sizes and positions are in canvas units, which the bubble's root scales down to world units.
engine::RectTransform* Rect(GameObject& parent, const std::string& name, const Vector2& size,
                            const Vector2& position = Vector2(0.0f)) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// An image with a flat colour. Its sprite has no texture, just a name and a 64 by 64 rect, so
// callers ask for another look by passing another sprite name.
engine::Image* Panel(GameObject& parent, const std::string& name, const Vector2& size, const Color& color,
                     const Vector2& position = Vector2(0.0f), const char* sprite = "BubblePanel") {
    engine::RectTransform* rect = Rect(parent, name, size, position);
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Create(sprite, nullptr, engine::Rect{0, 0, 64, 64}));
    image->SetColor(color);
    return image;
}

// The text itself is left empty here; the component that holds the label fills it.
engine::Text* Label(GameObject& parent, const std::string& name, const Vector2& size, const Vector2& position,
                    float fontSize, const Color& color) {
    engine::RectTransform* rect = Rect(parent, name, size, position);
    auto* text = rect->GetGameObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    return text;
}

// The canvas of a bubble and the panel inside it that pops in.
GameObject* BubbleFrame(GameObject& root, const Vector2& size, const Color& color) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    // At 0.055 an order bubble of 300 by 170 canvas units is 16.5 by 9.35 world units.
    root.GetTransform()->SetLocalScale(Vector3(kBubbleScale));
    root.AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    engine::Image* panel = Panel(root, "Panel", size, color);
    // The tail under the bubble.
    Panel(*panel->GetGameObject(), "Tail", Vector2(36.0f, 36.0f), color, Vector2(-size.x * 0.25f, -size.y * 0.5f),
          "BubbleTailCircle");
    return panel->GetGameObject();
}

// The root keeps its 60 by 60 size for the row that lays it out, and the Pop child is what grows.
// The bar and the ready dot are children of Pop, so they scale along with the icon and also have
// animations of their own.
void BuildIcon(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(Vector2(60.0f, 60.0f));
    auto* icon = root.AddComponent<RecipeEmojiIngredient>();
    engine::RectTransform* pop = Rect(root, "Pop", Vector2(60.0f, 60.0f));
    auto* image = pop->GetGameObject()->AddComponent<engine::Image>();
    icon->ingredientImage = image;
    icon->showAnimation = UIScaleAnimation(root, "Show", pop, 0.0f, 1.0f, 0.2f);
    // A red bar across a wrong ingredient.
    engine::Image* cross = Panel(*pop->GetGameObject(), "Forbidden", Vector2(66.0f, 12.0f), Color(0.9f, 0.1f, 0.1f));
    // Turned by 45 degrees, the 66 long bar spans about 47 units each way, which keeps it within
    // the 60 by 60 icon.
    cross->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(0.0f, 0.0f, 45.0f))));
    icon->forbiddenShowAnimation = UIScaleAnimation(root, "ForbiddenShow", cross->GetRectTransform(), 0.0f, 1.0f, 0.2f);
    engine::Image* ready = Panel(*pop->GetGameObject(), "Ready", Vector2(22.0f, 22.0f), Color(0.2f, 0.8f, 0.3f),
                                 Vector2(22.0f, -22.0f), "ReadyDot");
    icon->readyAnimation = UIScaleAnimation(root, "ReadyShow", ready->GetRectTransform(), 0.0f, 1.0f, 0.2f);
    // Puts the dot at the start of its animation, scale 0, so the icon does not look ready until
    // the animation is played.
    icon->readyAnimation->SetBeginState();
}

// Shared by the plain and the event order, which differ in panel colour. The dish picture and the
// name share the upper part, and the ingredient icons fill a row below.
void BuildOrderBubble(GameObject& root, const Color& color) {
    const Vector2 size(300.0f, 170.0f);
    GameObject* panel = BubbleFrame(root, size, color);
    auto* bubble = root.AddComponent<RecipeEmoji>();
    bubble->recipeName = Label(*panel, "RecipeName", Vector2(200.0f, 50.0f), Vector2(30.0f, 50.0f), 26.0f, kInk);
    // The dish covers x from -136 to -80 and the label from -70 to 130, which leaves a gap of 10.
    // Widening either one means moving the other.
    engine::Image* dish = Panel(*panel, "Dish", Vector2(56.0f, 56.0f), Color::White, Vector2(-108.0f, 48.0f));
    bubble->recipeResultImages = {dish};
    // The strip is sized for three icons: 210 less the padding of 5 on each side is 200, which is
    // three icons of 60 with two gaps of 10. Its inner height is 60, one icon.
    engine::RectTransform* strip = Rect(*panel, "Ingredients", Vector2(210.0f, 70.0f), Vector2(0.0f, -30.0f));
    auto* row = strip->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->spacing = 10.0f;
    row->padding = {5.0f, 5.0f, 5.0f, 5.0f};
    bubble->ingredientsView = strip;
    bubble->ingredientsRoot = strip->GetTransform();
    // The icon template is loaded by path, so kOrderIconPath must be registered before an order
    // bubble is built.
    bubble->ingredientTemplate = engine::Assets::Load<RecipeEmojiIngredient>(kOrderIconPath);
    // 0.25 is also the length of the Show animation below, so the first icon follows the panel's
    // pop. With 0.12 between icons the third comes at 0.49, ahead of the 0.6 of the first
    // forbidden bar.
    bubble->firstIngredientShowDelay = 0.25f;
    bubble->showDelayBetweenIngredients = 0.12f;
    bubble->firstForbiddenShowDelay = 0.6f;
    bubble->showDelayBetweenForbiddens = 0.12f;
    auto* panelRect = panel->GetComponent<engine::RectTransform>();
    bubble->showAnimation = UIScaleAnimation(root, "Show", panelRect, 0.2f, 1.0f, 0.25f);
    bubble->hideAnimation = UIScaleAnimation(root, "Hide", panelRect, 1.0f, 0.0f, 0.2f);
}

// The prize and ingredient customers' bubble: a badge popping in and out as
// the order bubble does.
void BuildRewardBubble(GameObject& root, const char* badge, const Color& badgeColor) {
    const Vector2 size(150.0f, 130.0f);
    GameObject* panel = BubbleFrame(root, size, Color::White);
    Panel(*panel, "Badge", Vector2(76.0f, 76.0f), badgeColor, Vector2(0.0f), badge);
    auto* bubble = root.AddComponent<RewardCustomerEmoji>();
    auto* panelRect = panel->GetComponent<engine::RectTransform>();
    bubble->showAnimation = UIScaleAnimation(root, "Show", panelRect, 0.2f, 1.0f, 0.25f);
    bubble->hideAnimation = UIScaleAnimation(root, "Hide", panelRect, 1.0f, 0.0f, 0.2f);
    // The template starts with the panel at scale 0, so a fresh bubble is not seen until Show
    // runs. Show itself starts from 0.2, which makes the badge appear at once and then grow.
    panelRect->SetLocalScale(Vector3(0.0f));
}

// The comment bubble: a line of text for the reaction, popping in and out.
void BuildCommentBubble(GameObject& root) {
    GameObject* panel = BubbleFrame(root, Vector2(300.0f, 120.0f), Color::White);
    auto* bubble = root.AddComponent<RecipeCommentEmoji>();
    const std::pair<CustomerReactionType, const char*> reactions[] = {
        {CustomerReactionType::VeryHappy, "comment_very_happy"},
        {CustomerReactionType::Happy, "comment_happy"},
        {CustomerReactionType::Sad, "comment_sad"},
        {CustomerReactionType::VerySad, "comment_very_sad"},
    };
    // One label per reaction, stacked in the same place and all inactive, so just the label of the
    // current reaction may be switched on. Each entry also has two text keys: Happy gets
    // comment_happy_1 and comment_happy_2.
    for (const auto& [reaction, key] : reactions) {
        engine::Text* label = Label(*panel, EnumToString(reaction), Vector2(270.0f, 100.0f), Vector2(0.0f), 26.0f, kInk);
        label->GetGameObject()->SetActive(false);
        bubble->commentInfos.push_back({reaction, {std::string(key) + "_1", std::string(key) + "_2"}, label});
    }
    auto* panelRect = panel->GetComponent<engine::RectTransform>();
    bubble->showAnimation = UIScaleAnimation(root, "Show", panelRect, 0.0f, 1.0f, 0.25f);
    bubble->hideAnimation = UIScaleAnimation(root, "Hide", panelRect, 1.0f, 0.0f, 0.2f);
    panelRect->SetLocalScale(Vector3(0.0f));
}

// --- The customer.

Customer::FoodAnimationInfo Meal(const char* state, std::vector<Customer::AnimationInfo> steps) {
    for (auto& step : steps) step.animaionName = state;
    return Customer::FoodAnimationInfo{std::move(steps), Feedback{}};
}

Customer::EmotionData Emotion(CustomerEmotionType type) { return Customer::EmotionData{type, nullptr}; }

// The anchors, animations, meals, reactions and bubbles every customer
// has; its parts come from a builder or are added to the template.
Customer* ConfigureCustomer(GameObject& root) {
    // Body, legs, arms and head hang under Figure, while the bubble and effect anchors hang under
    // the root. Show and hide scale Figure, so the bubbles neither shrink nor move with the body.
    GameObject* figure = Child(root, "Figure");
    auto* customer = root.AddComponent<Customer>();
    customer->bodyPartsTransform = figure->GetTransform();
    customer->legsPartsTransform = Anchor(*figure, "Legs", Vector3(0.0f, kHip, 0.0f));
    customer->headTransform = Anchor(*figure, "Head", Vector3(0.0f, kNeck, 0.0f));
    // Left is at positive x and right mirrors it. The hands sit 0.4 further out than the shoulders
    // and slightly forward; the customer faces negative z, towards the counter and the cameras.
    customer->leftForearmTransform = Anchor(*figure, "LeftForearm", Vector3(kShoulderX, kShoulderY, 0.0f));
    customer->rightForearmTransform = Anchor(*figure, "RightForearm", Vector3(-kShoulderX, kShoulderY, 0.0f));
    customer->leftHandTransform = Anchor(*figure, "LeftHand", Vector3(kShoulderX + 0.4f, kHandY, -0.5f));
    customer->rightHandTransform = Anchor(*figure, "RightHand", Vector3(-kShoulderX - 0.4f, kHandY, -0.5f));
    // Bubbles over the head, a little to the right of the cook when it stands in front.
    customer->newRecipeEmojiTransform = Anchor(root, "RecipeEmoji", Vector3(4.0f, 53.0f, -3.0f));
    customer->oldRecipeEmojiTransform = Anchor(root, "RecipeEmojiCentred", Vector3(0.0f, 49.0f, -2.0f));
    customer->newEventRecipeEmojiTransform = Anchor(root, "EventRecipeEmoji", Vector3(4.0f, 53.0f, -3.0f));
    customer->oldEventRecipeEmojiTransform = Anchor(root, "EventRecipeEmojiCentred", Vector3(0.0f, 49.0f, -2.0f));
    customer->recipeCommentEmojiTransform = Anchor(root, "CommentEmoji", Vector3(9.0f, 46.0f, -2.0f));
    customer->emojiEffectTransform = Anchor(root, "EmojiEffect", Vector3(0.0f, 44.0f, -3.0f));
    customer->eatEffectTransform = Anchor(root, "EatEffect", Vector3(0.0f, kNeck + 3.0f, -6.5f));

    // These loads need the bubble paths to be registered already. The customer holds the templates
    // themselves, not bubbles of its own.
    customer->recipeEmojiTemplate = engine::Assets::Load<RecipeEmoji>(kOrderBubblePath);
    customer->eventRecipeEmojiTemplate = engine::Assets::Load<RecipeEmoji>(kEventOrderBubblePath);
    customer->rewardCustomerEmojiTemplate = engine::Assets::Load<RewardCustomerEmoji>(kRewardBubblePath);
    customer->rewardIngredientsCustomerEmojiTemplate =
        engine::Assets::Load<RewardCustomerEmoji>(kRewardIngredientsBubblePath);
    customer->recipeCommentEmojiTemplate = engine::Assets::Load<RecipeCommentEmoji>(kCommentBubblePath);

    customer->showAnimation =
        ScaleAnimation(root, "ShowAnimation", figure->GetTransform(), Vector3(0.2f), Vector3(1.0f), 0.3f);
    customer->hideAnimation =
        ScaleAnimation(root, "HideAnimation", figure->GetTransform(), Vector3(1.0f), Vector3(0.0f), 0.35f);

    // The state names must be the same strings as those passed to Meal below, since a meal step
    // finds its state by name. The animator starts disabled and has to be enabled before a state
    // can play.
    auto* animator = root.AddComponent<engine::Animator>();
    for (const char* state : {"Eat", "Drink", "IceCreamEat", "PopcornEat"}) animator->AddState(state, 1.0f);
    animator->SetEnabled(false);
    customer->animator = animator;
    // A plate is eaten where it stands; a glass and an ice cream are picked
    // up (a glass put down again), popcorn is eaten from the box.
    customer->eatAnimationInfo = Meal("Eat", {{"", 0.2f, 1.6f, true, false}});
    // Three steps on the one Drink state. Both flags are set in the first two and cleared in the
    // last, where the glass goes back down; the ice cream has no such last step.
    customer->drinkAnimationInfo =
        Meal("Drink", {{"", 0.1f, 0.3f, true, true}, {"", 0.0f, 1.4f, true, true}, {"", 0.0f, 0.3f, false, false}});
    customer->iceCreamEatAnimationInfo = Meal("IceCreamEat", {{"", 0.1f, 0.3f, true, true}, {"", 0.0f, 1.5f, true, true}});
    customer->popcornEatAnimationInfo = Meal("PopcornEat", {{"", 0.1f, 1.8f, true, false}});
    // One entry per kind of food, all with the same crumbs. A new result type has no eating effect
    // here until it is added to this list or given an entry of its own, as Drink is.
    for (RecipeResultType type : {RecipeResultType::HotDish, RecipeResultType::Salad, RecipeResultType::Pie,
                                  RecipeResultType::Waffle, RecipeResultType::IceCream, RecipeResultType::Kebab,
                                  RecipeResultType::Chocobox, RecipeResultType::Popcorn}) {
        Customer::EatEffectInfo info;
        info.recipeResultType = type;
        info.effectTemplate = engine::Assets::Load<engine::ParticleSystem>(EffectPath("Crumbs"));
        info.delay = 0.3f;
        info.duration = 1.6f;
        customer->eatEffectInfos.push_back(info);
    }
    Customer::EatEffectInfo drink;
    drink.recipeResultType = RecipeResultType::Drink;
    drink.effectTemplate = engine::Assets::Load<engine::ParticleSystem>(EffectPath("Splash"));
    // These match the Drink steps above: the first takes 0.1 + 0.3 = 0.4, and the second lasts
    // 1.4, so the splashes go with the drinking itself.
    drink.delay = 0.4f;
    drink.duration = 1.4f;
    customer->eatEffectInfos.push_back(drink);

    customer->idleEmotionData = Emotion(CustomerEmotionType::Default);
    // Very happy and happy share the Happy face and differ by the added hearts, while very sad
    // uses the Angry face. The effect names must exist in kReactionEffects.
    customer->reactionDatas = {
        {CustomerReactionType::VeryHappy, Emotion(CustomerEmotionType::Happy), {Effect("Hearts"), Effect("Sparkles")}, {}},
        {CustomerReactionType::Happy, Emotion(CustomerEmotionType::Happy), {Effect("Sparkles")}, {}},
        {CustomerReactionType::Sad, Emotion(CustomerEmotionType::Sad), {Effect("Drops")}, {}},
        {CustomerReactionType::VerySad, Emotion(CustomerEmotionType::Angry), {Effect("Storm")}, {}},
    };
    const engine::AnimationCurve walk = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // The queue has two entries whose number pairs differ, such as 0.0 and 0.15; the pairs of the
    // move to the target are equal, so they leave no spread.
    customer->movementInQueueAnimationInfos = {{{0.0f, 0.15f}, {0.6f, 0.8f}, walk}, {{0.05f, 0.3f}, {0.7f, 0.9f}, walk}};
    customer->movementToTargetAnimationInfo = {{0.0f, 0.0f}, {0.9f, 0.9f}, walk};
    return customer;
}

// The prize customer: a tall host in gold with a top hat, whole in the
// template, with the five faces of the builders.
void BuildRewardCustomer(GameObject& root) {
    using shapes::Piece;
    // Comes first because the pieces below are attached to the anchors that this call creates.
    Customer* customer = ConfigureCustomer(root);
    const Color gold(0.95f, 0.75f, 0.2f), skin(0.9f, 0.72f, 0.58f), dark(0.12f, 0.1f, 0.12f);
    GameObject& figure = *customer->bodyPartsTransform->GetGameObject();
    shapes::AddPiece(figure, "Suit", {shapes::Barrel(7.0f, 16.0f, 1.0f), gold, {0, 20.0f, 0}});
    shapes::AddPiece(figure, "Bow", {shapes::Ball({2.0f, 1.0f, 0.8f}), Color(0.85f, 0.1f, 0.2f), {0, 27.0f, -6.0f}});
    shapes::AddPiece(figure, "Neck", {shapes::Disc(2.2f, 3.0f), skin, {0, kNeck - 2.0f, 0}});
    GameObject& legs = *customer->legsPartsTransform->GetGameObject();
    for (float x : {-2.7f, 2.7f}) {
        // The leg hangs from the hip and is 1.0 shorter than the hip height, so it ends 1.0 above
        // the floor. The shoe is 1.6 high and centred at 0.8, so it hides that end and its sole
        // rests at height 0.
        shapes::AddPiece(legs, "Leg", {shapes::HangingRod(2.3f, kHip - 1.0f), dark, {x, 0, 0}});
        shapes::AddPiece(legs, "Shoe", {shapes::Block({3.2f, 1.6f, 5.0f}), dark, {x, 0.8f - kHip, -0.8f}});
    }
    // The sleeve stops 1.0 above the hand, and the glove, a ball of 1.9, covers the gap.
    for (auto* arm : {customer->leftForearmTransform.Get(), customer->rightForearmTransform.Get()})
        shapes::AddPiece(*arm->GetGameObject(), "Sleeve", {shapes::HangingRod(1.9f, kShoulderY - kHandY - 1.0f), gold, {}});
    GameObject* left = shapes::AddPiece(*customer->leftHandTransform->GetGameObject(), "Glove",
                                        {shapes::Ball({1.9f, 1.9f, 1.9f}), Color::White, {}});
    shapes::AddPiece(*customer->rightHandTransform->GetGameObject(), "Glove",
                     {shapes::Ball({1.9f, 1.9f, 1.9f}), Color::White, {}});
    customer->AddLeftHand(left);
    // The head: its own parts and the builders' faces.
    GameObject* headObject = Child(*customer->headTransform->GetGameObject(), "HostHead");
    // Called directly instead of loading the head template, because this head belongs to the
    // template being built and gets its own parts straight away.
    BuildHead(*headObject);
    auto* head = headObject->GetComponent<CustomerHead>();
    GameObject& parts = *head->partsRoot->GetGameObject();
    shapes::AddPiece(parts, "Face", {shapes::Ball({5.6f, 6.0f, 5.6f}), skin, {0, kFaceY, 0}});
    shapes::AddPiece(parts, "Hat", {shapes::Disc(4.6f, 9.0f), dark, {0, 10.0f, 0}});
    shapes::AddPiece(parts, "Brim", {shapes::Disc(7.4f, 0.6f), dark, {0, 10.0f, 0}});
    shapes::AddPiece(parts, "Band", {shapes::Disc(4.7f, 1.2f), gold, {0, 10.6f, 0}});
    shapes::AddPiece(parts, "Nose", {shapes::Ball({0.9f, 0.9f, 1.0f}), skin, {0, kFaceY - 0.8f, kFaceZ - 0.5f}});
    // One face per entry of the emotion data, each with its own roots, type and animations, so
    // that a change of emotion is a change of face object.
    for (const auto& data : CustomerEmotionDatas()) {
        GameObject* face = Child(*head->emotionsRoot->GetGameObject(), "Emotion");
        BuildEmotion(*face);
        auto* emotion = face->GetComponent<CustomerEmotion>();
        emotion->SetType(data.type);
        // The face parts are drawn in the template itself, one set per face.
        const struct {
            const CustomerPartData* part;
            engine::Transform* root;
        } pieces[] = {{&data.eyebrowsPartData, emotion->eyebrowsRoot.Get()},
                      {&data.eyesPartData, emotion->eyesRoot.Get()},
                      {&data.mouthPartData, emotion->mouthRoot.Get()}};
        for (const auto& p : pieces) {
            const GameObject* source = p.part->partTemplate.Get();
            // An emotion may lack one of the three parts; that root then stays empty and the face
            // is still added.
            if (!source) continue;
            // The true also takes in inactive children. A renderer without a mesh filter has no
            // mesh to copy and is skipped.
            for (const auto& renderer : source->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                auto* filter = renderer->GetGameObject()->GetComponent<engine::MeshFilter>();
                if (!filter) continue;
                GameObject* copy = Child(*p.root->GetGameObject(), source->GetName());
                const glm::mat4 world = renderer->GetTransform()->LocalToWorldMatrix();
                // The part's position is relative to the face, but the copy is placed under a root
                // that may itself be moved. Taking the root's offset away cancels that: a mouth
                // piece at y -2.4 becomes 0 under the mouth root at -2.4 and is drawn in the same
                // place, now centred on the point it is scaled about.
                copy->GetTransform()->SetLocalPosition(Vector3(world[3]) - p.root->GetLocalPosition());
                copy->GetTransform()->SetLocalRotation(renderer->GetTransform()->GetRotation());
                // Mesh and material are shared with the source part, not duplicated, so changing
                // either one here would show on the ordinary customers too.
                copy->AddComponent<engine::MeshFilter>()->SetSharedMesh(filter->GetSharedMesh());
                copy->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(renderer->GetSharedMaterial());
            }
        }
        head->emotions.emplace_back(emotion);
    }
    // Added last, when the head's list of faces is complete.
    customer->AddHead(head);
}

// --- The line.

void BuildController(GameObject& root) {
    // Sets up one controller with its standing places, cameras, builders and settings. The
    // builders sit on a child object and are reached through the director.
    auto* controller = root.AddComponent<CustomerController>();
    controller->customerTransform = Anchor(root, "CustomerSpot", Vector3(0.0f));
    // The boss stands 6 further from the counter than an ordinary customer. The offset below puts
    // the queue's start further back still, and to one side.
    controller->bossCustomerTransform = Anchor(root, "BossSpot", Vector3(0.0f, 0.0f, 6.0f));
    controller->queueStartPositionOffset = Vector3(10.0f, 0.0f, 20.0f);
    // The counter as seen over the cook's shoulder, and the meal close up.
    controller->defaultCameraTransform = Anchor(root, "CounterCamera", Vector3(0.0f, 38.0f, -110.0f), Vector3(6.0f, 0, 0));
    controller->defaultCameraTranslateSettings.velocity = 120.0f;
    controller->defaultCameraTranslateSettings.angularVelocity = 180.0f;
    controller->resultCameraTransform = Anchor(root, "MealCamera", Vector3(0.0f, 34.0f, -60.0f), Vector3(6.0f, 0, 0));
    controller->resultCameraTranslateSettings.velocity = 90.0f;
    controller->resultCameraTranslateSettings.angularVelocity = 150.0f;

    GameObject* builders = Child(root, "Builders");
    auto* male = builders->AddComponent<MaleCustomerBuilder>();
    auto* female = builders->AddComponent<FemaleCustomerBuilder>();
    auto* reward = builders->AddComponent<RewardCustomerBuilder>();
    // The casts give the braced list a single element type; without them the two different pointer
    // types would not compile. Both builders share the customer and head templates, while the
    // reward customer has its own template with the head already inside.
    for (BaseCustomerBuilder* builder : {static_cast<BaseCustomerBuilder*>(male), static_cast<BaseCustomerBuilder*>(female)}) {
        builder->customerTemplate = engine::Assets::Load<Customer>(kCustomerTemplatePath);
        builder->headTemplate = engine::Assets::Load<CustomerHead>(kCustomerHeadPath);
    }
    FillMaleBuilder(*male);
    FillFemaleBuilder(*female);
    reward->customerTemplate = engine::Assets::Load<Customer>(kRewardCustomerTemplatePath);
    auto* director = builders->AddComponent<CustomerDirector>();
    director->customerBuilders = {male, female, reward};
    controller->customerDirector = director;

    // Without a catalog the list of customer settings keeps its default value, and the controller
    // is still built.
    if (auto* catalog = engine::Assets::LoadSettings<CustomerSettingsCatalog>("CustomerSettingsCatalog"))
        controller->customersSettings = catalog->All();
    controller->rewardCustomerSettings = engine::Assets::LoadSettings<RewardCustomerSettings>("RewardCustomerSettings");
}

// The floor, the counter between the cook and the guest, the back wall.
void BuildCounterRoom(GameObject& root) {
    using shapes::Piece;
    // Blocks are placed by their centre. The floor is 1.0 thick at -0.5, so its surface is at
    // height 0 where the customers stand, and it reaches from z -95 to 235, where the wall is.
    shapes::AddPiece(root, "Floor", {shapes::Block({260.0f, 1.0f, 330.0f}), Color(0.93f, 0.83f, 0.68f), {0, -0.5f, 70.0f}});
    shapes::AddPiece(root, "Counter", {shapes::Block({46.0f, 13.0f, 7.0f}), Color(0.72f, 0.48f, 0.3f), {-4.0f, 6.5f, -8.0f}});
    // Lowered by half its thickness of 1.2, so that its upper face is exactly at kCounterTop, the
    // height at which dishes are placed.
    shapes::AddPiece(root, "CounterTop", {shapes::Block({48.0f, 1.2f, 8.0f}), Color(0.95f, 0.92f, 0.85f),
                                          {-4.0f, kCounterTop - 0.6f, -8.0f}});
    shapes::AddPiece(root, "Wall", {shapes::Block({260.0f, 90.0f, 2.0f}), Color(0.62f, 0.85f, 0.95f), {0, 45.0f, 235.0f}});
}

void RegisterSkins() {
    const struct {
        const char* tone;
        Color color;
    } skins[] = {{"light", {0.98f, 0.84f, 0.72f}}, {"tan", {0.9f, 0.7f, 0.52f}},   {"brown", {0.68f, 0.47f, 0.32f}},
                 {"dark", {0.45f, 0.3f, 0.2f}},     {"pale", {0.9f, 0.9f, 0.95f}},  {"green", {0.55f, 0.75f, 0.45f}},
                 {"white", {0.98f, 0.98f, 0.98f}},  {"olive", {0.8f, 0.68f, 0.45f}}};
    for (const auto& skin : skins) {
        const std::string path = kSkinMaterialFolder + "skin_" + skin.tone;
        // A material already present under this path is kept, so a second call neither replaces it
        // nor creates a duplicate.
        if (engine::Assets::Load(path)) continue;
        auto material = std::make_unique<engine::Material>("Standard");
        material->SetName(path);
        material->SetColor(skin.color);
        // Ownership of the material passes to the asset store; the local pointer is empty
        // afterwards.
        engine::Assets::RegisterAsset(path, std::move(material));
    }
}

}  // namespace

// To be called before anything here is loaded or instantiated by path. The two order bubbles and
// the two reward bubbles each share one builder and are told apart by the arguments in their
// lambdas.
void RegisterCustomerArt() {
    RegisterIconArt();
    RegisterSkins();
    RegisterEffects();
    RegisterCustomerParts();
    engine::Assets::RegisterTemplate(kCustomerHeadPath, BuildHead);
    engine::Assets::RegisterTemplate(kCustomerEmotionPath, BuildEmotion);
    engine::Assets::RegisterTemplate(kOrderIconPath, BuildIcon);
    engine::Assets::RegisterTemplate(kOrderBubblePath,
                                     [](GameObject& root) { BuildOrderBubble(root, Color(1.0f, 1.0f, 1.0f)); });
    // An event order is told apart by a warm bubble.
    engine::Assets::RegisterTemplate(kEventOrderBubblePath,
                                     [](GameObject& root) { BuildOrderBubble(root, Color(1.0f, 0.85f, 0.55f)); });
    engine::Assets::RegisterTemplate(kRewardBubblePath, [](GameObject& root) {
        BuildRewardBubble(root, "GiftCircle", Color(0.95f, 0.3f, 0.4f));
    });
    engine::Assets::RegisterTemplate(kRewardIngredientsBubblePath, [](GameObject& root) {
        BuildRewardBubble(root, "BasketCircle", Color(0.4f, 0.8f, 0.35f));
    });
    engine::Assets::RegisterTemplate(kCommentBubblePath, [](GameObject& root) {
        BuildCommentBubble(root);
    });
    // This template has anchors, animations and meals but no body or head; those are added by the
    // male and female builders.
    engine::Assets::RegisterTemplate(kCustomerTemplatePath, [](GameObject& root) { ConfigureCustomer(root); });
    engine::Assets::RegisterTemplate(kRewardCustomerTemplatePath, BuildRewardCustomer);
    engine::Assets::RegisterTemplate(kCustomerControllerPath, BuildController);
    engine::Assets::RegisterTemplate(kCounterRoomPath, BuildCounterRoom);
}

// Makes the common setup available outside this namespace block, for templates that add their own
// parts. The Customer is not returned, so callers fetch the component from root.
void ConfigureCustomerTemplate(GameObject& root) { ConfigureCustomer(root); }

// Everything is parented to one Counter object, which is returned, so moving or destroying it
// affects the whole scene. The four templates are loaded by path and must be registered first; the
// cook and wardrobe paths are not among those RegisterCustomerArt registers directly.
GameObject* CreateCustomersAndCook(engine::Transform* parent) {
    GameObject* counter = GameObject::Create("Counter", parent);
    engine::Instantiate(engine::Assets::Load<GameObject>(kCounterRoomPath), counter->GetTransform());
    // The spot is found by its name, as no pointer to it is kept. It lies on the counter's
    // surface: z -6 is within the slab's -12 to -4, on the side nearer to the customer.
    Anchor(*counter, kDishSpotName, Vector3(2.0f, kCounterTop, -6.0f));
    engine::Instantiate(engine::Assets::Load<GameObject>(kCustomerControllerPath), counter->GetTransform());
    engine::Instantiate(engine::Assets::Load<GameObject>(kCookControllerPath), counter->GetTransform());
    engine::Instantiate(engine::Assets::Load<GameObject>(kWardrobePath), counter->GetTransform());
    return counter;
}

}  // namespace kitchen::content
