/*
 * Builds all that the decorating stages need: the tools (sauce bottles, shakers, whole toppings,
 * umbrellas), the plates they lie on, the stages themselves and their overlays. Registration
 * stores builder functions under paths, and the builders find each other only through those paths:
 * a stage loads its plates and tools, a tool loads its bottle, shaker or topping, and a bottle or
 * shaker loads its drop or bit. For the food dishes, a tool's kind, ingredient and colour all come
 * from the name of a decoration enum member, so the spelling of these names matters. The overlays
 * take another way: they are built straight into the game screen that is passed in.
 */
#include "content/decoration_templates.h"

#include <array>
#include <functional>
#include <map>

#include "content/kitchen_art.h"
#include "content/stage_templates.h"
#include "content/timing_art.h"
#include "content/ui_art.h"
#include "core/game_screen/game_screen.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/scene/game_layers.h"
#include "foundation/tweens/mtween_position.h"
#include "stations/serving/decorations/decoration_level_stages.h"
#include "stations/serving/decorations/decoration_selection_button.h"
#include "stations/serving/decorations/drink_decoration_level_stage.h"
#include "stations/serving/decorations/food_decoration_with_object.h"
#include "stations/serving/decorations/food_decoration_with_particles.h"
#include "stations/serving/decorations/food_decoration_with_sauce.h"
#include "stations/serving/decorations/shaker_particle.h"
#include "stations/serving/decorations/ui_decoration_level_stages.h"
#include "stations/serving/ice_cream/rotating_ball_particle.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The dish stands in the middle of the stage before: half a stage to the
// left; the ice-cream ball's toppings tray in the middle of the stage after.
constexpr float kDishX = -kStageWidth * 0.5f;
constexpr float kNextDishX = kStageWidth * 0.5f;
// How far above its target a bottle or shaker is offset when it is put to work. Both use this one
// value.
constexpr float kWorkHeight = 0.9f;

// Picks the builder in RegisterTools: a sauce is drawn as a line, a shaker lets bits fall, and a
// topping flies to the dish as one object.
enum class ToolKind { Sauce, Shaker, Topping };

// Sauces are checked first, then toppings if the dish takes them, and what is left is a shaker. So
// "Berry" is a topping on the waffle, the one dish registered with takesToppings, and would be
// shaken over any other. A new decoration becomes a shaker unless its name is added to one of the
// lists.
ToolKind KindOf(const std::string& name, bool takesToppings) {
    // Names are compared letter by letter, so each spelling of the syrups needs its own entry,
    // here and in ColorOf.
    static const char* const sauces[] = {"Barbeque", "ChocoSyrup", "ChocoSyrop", "Cream", "CreamSauce", "Ketchup",
                                         "MapleSyrup", "MapleSyrop", "Mayo", "Tabasco", "Yogurt", "Oil"};
    for (const char* s : sauces)
        if (name == s) return ToolKind::Sauce;
    static const char* const toppings[] = {"Berry", "Star", "CherryPart", "Bow", "Candy01", "Candy02", "Candy04",
                                           "Biscuit", "Marshmellow"};
    if (takesToppings)
        for (const char* t : toppings)
            if (name == t) return ToolKind::Topping;
    return ToolKind::Shaker;
}

// What a decoration adds to the dish, by its name; a few kinds go by
// another name in the ingredient list.
IngredientType IngredientOf(const std::string& name) {
    static const std::map<std::string, std::string> aliases = {
        {"Mayo", "Mayonnaise"}, {"ChocoSyrup", "ChocoSyrop"}, {"MapleSyrup", "MapleSyrop"},
        {"CreamSauce", "Cream"}, {"CherryPart", "Cherry"},   {"Pumpkin", "PumpkinDecor"},
        {"Heart", "Hearts"},     {"Berry", "Strawberry"},    {"Star", "Candy01"}};
    // "Berry" finds its alias and is parsed as "Strawberry"; "Ketchup" has no alias and is parsed
    // as it stands.
    const auto it = aliases.find(name);
    IngredientType type = IngredientType::None;
    TryParseEnum(it != aliases.end() ? it->second : name, type);
    return type;
}

// One colour per name, used for the bottle, its drops and line, the shaker's cap and bits, and the
// topping, so that a tool matches what it leaves on the dish.
Color ColorOf(const std::string& name) {
    static const std::map<std::string, Color> colors = {
        {"Ketchup", {0.85f, 0.12f, 0.1f, 1.0f}},   {"Mayo", {0.98f, 0.95f, 0.8f, 1.0f}},
        {"Barbeque", {0.45f, 0.18f, 0.08f, 1.0f}}, {"ChocoSyrup", {0.35f, 0.2f, 0.12f, 1.0f}},
        {"ChocoSyrop", {0.35f, 0.2f, 0.12f, 1.0f}}, {"Cream", {1.0f, 0.98f, 0.95f, 1.0f}},
        {"CreamSauce", {1.0f, 0.98f, 0.95f, 1.0f}}, {"MapleSyrup", {0.8f, 0.5f, 0.15f, 1.0f}},
        {"MapleSyrop", {0.8f, 0.5f, 0.15f, 1.0f}}, {"Tabasco", {0.95f, 0.3f, 0.05f, 1.0f}},
        {"Yogurt", {0.97f, 0.93f, 0.97f, 1.0f}},   {"Oil", {0.95f, 0.85f, 0.3f, 1.0f}},
        {"Salt", {0.97f, 0.97f, 0.97f, 1.0f}},     {"Pepper", {0.2f, 0.18f, 0.16f, 1.0f}},
        {"Sesame", {0.93f, 0.85f, 0.6f, 1.0f}},    {"Greens", {0.3f, 0.7f, 0.25f, 1.0f}},
        {"DryChili", {0.8f, 0.15f, 0.1f, 1.0f}},   {"Flowers", {0.95f, 0.5f, 0.75f, 1.0f}},
        {"Bacon", {0.75f, 0.3f, 0.25f, 1.0f}},     {"Olives", {0.25f, 0.3f, 0.15f, 1.0f}},
    };
    if (const auto it = colors.find(name); it != colors.end()) return it->second;
    // Anything else gets a bright colour of its own.
    const size_t h = std::hash<std::string>{}(name);
    // The hash is split into 7 steps of red, 5 of green and 3 of blue, each channel from 0.35 to
    // 0.95. A hash of 100 gives 100 % 7 = 2, (100 / 7) % 5 = 4 and (100 / 35) % 3 = 2, so (0.55,
    // 0.95, 0.95). That makes 105 colours, so two names can share one, and std::hash may give
    // other values with another standard library. Add a name to the table above to fix its colour.
    return Color(0.35f + 0.6f * float(h % 7) / 6.0f, 0.35f + 0.6f * float((h / 7) % 5) / 4.0f,
                 0.35f + 0.6f * float((h / 35) % 3) / 2.0f, 1.0f);
}

engine::Material* Paint(const Color& color, const std::string& name) {
    auto* material = engine::Material::Create("Standard", name);
    material->SetColor(color);
    return material;
}

// The layer and the box go on the same object, since physics queries filter by the layer of the
// object that owns the collider. Size and centre are in that object's own space.
void Pickable(GameObject& go, const Vector3& size, const Vector3& centre) {
    go.SetLayer(engine::LayerMask::NameToLayer(GameLayers::OBSTACLE));
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
}

// The bottle and the shaker share these settings, so a change here alters how both of them move.
kitchen::Mover* AddMover(GameObject& go) {
    auto* mover = go.AddComponent<kitchen::Mover>();
    mover->maxVelocity = 8.0f;
    mover->velocityDamping = 12.0f;
    // Over the dish only.
    mover->restrictiveArea.areaWidth = 1.4f;
    mover->restrictiveArea.areaDepth = 1.4f;
    return mover;
}

// ---- Sauce ----

std::string Path(const std::string& what, const std::string& name) { return "Decorations/" + what + "/" + name; }

// One falling drop. The body and the collider sit on the root, and the component is given both, so
// it needn't look them up.
void BuildDrop(GameObject& root, const std::string& name) {
    auto* drop = root.AddComponent<SauceComponent>();
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetDrag(1.0f);
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.04f);
    drop->rigidBody = body;
    drop->collider = sphere;
    AddShape(root, "Blob", engine::MeshShapes::Ellipsoid(Vector3(0.06f, 0.04f, 0.06f), 8, 5, "sauce_drop"),
             ColorOf(name), Vector3(0.0f));
}

void BuildBottle(GameObject& root, const std::string& name) {
    // Kept inactive while it is put together, so that the container wakes at the last line with
    // its fields already set.
    root.SetActive(false);
    auto* bottle = root.AddComponent<SauceContainer>();
    bottle->mover = AddMover(root);
    // Upside down, its nozzle at the pivot.
    AddShape(root, "Body",
             engine::MeshShapes::Lathe({{0.0f, 0.12f}, {0.1f, 0.14f}, {0.16f, 0.3f}, {0.16f, 0.75f}, {0.0f, 0.78f}}, 18,
                                       "sauce_bottle"),
             ColorOf(name), Vector3(0.0f));
    // The profile points are radius and height. The nozzle runs from its tip at 0 up to 0.14 and
    // the body starts at 0.12, so the two overlap and leave no gap.
    AddShape(root, "Nozzle",
             engine::MeshShapes::Lathe({{0.0f, 0.0f}, {0.025f, 0.0f}, {0.07f, 0.14f}, {0.0f, 0.14f}}, 10, "sauce_nozzle"),
             Color(0.95f, 0.95f, 0.95f, 1.0f), Vector3(0.0f));
    // The box reaches from 0 to 0.8 in height, which takes in the nozzle and the whole body up to
    // 0.78.
    Pickable(root, Vector3(0.4f, 0.8f, 0.4f), Vector3(0.0f, 0.4f, 0.0f));
    // Drops leave from the pivot, as the upside-down bottle has its tip there. Moving the model
    // means moving this point too.
    bottle->sauceSpawnTransform = StagePoint(root, "Nozzle", Vector3(0.0f));
    bottle->sauceComponentTemplate = engine::Assets::Load<SauceComponent>(Path("Drop", name));
    bottle->spawnTransformData.scale = Vector3(0.8f);
    bottle->decorationCreationPositionOffset = Vector3(0.0f, kWorkHeight, 0.0f);
    root.SetActive(true);
}

// The tool holds the bottle only as a template. What it owns from the start is the line of sauce,
// as a child object.
void BuildSauceTool(GameObject& root, const std::string& name) {
    auto* tool = root.AddComponent<FoodDecorationWithSauce>();
    tool->ingredientType = IngredientOf(name);
    tool->sauceContainerTemplate = engine::Assets::Load<SauceContainer>(Path("Bottle", name));
    GameObject* line = GameObject::Create("SauceLine", root.GetTransform());
    // The spline, filter and renderer share one object. The filter gets no mesh here: the line has
    // no shape until there is sauce to draw.
    auto* spline = line->AddComponent<engine::Spline>();
    spline->radius = 0.035f;
    line->AddComponent<engine::MeshFilter>();
    line->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Paint(ColorOf(name), "sauce_line"));
    tool->sauceSpline = spline;
}

// ---- Shaker ----

void BuildParticle(GameObject& root, const std::string& name) {
    auto* particle = root.AddComponent<ShakerParticle>();
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetDrag(0.5f);
    root.AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.05f));
    particle->rigidBody = body;
    // The bit stays where it lands, so it doesn't roll off the dish.
    particle->freezeAfterCollision = true;
    // Ranges, not fixed values: a turn of 0 to 360 degrees about each axis and a size of 0.8 to
    // 1.2, so that bits from one template don't look alike.
    particle->rotation = MinMaxVector3(Vector3(0.0f), Vector3(360.0f));
    particle->scale = MinMaxVector3(Vector3(0.8f), Vector3(1.2f));
    AddShape(root, "Bit", engine::MeshShapes::Box(Vector3(0.06f, 0.03f, 0.06f), "shaker_bit"), ColorOf(name),
             Vector3(0.0f));
}

// A bit shaken over the ice-cream ball's tray: a topping the ball picks up,
// so it lies loose where it lands instead of freezing in the ball's way.
void BuildBallTopping(GameObject& root, const std::string& name) {
    // Differs from BuildParticle in three ways: freezing is not switched on, no range of sizes is
    // set, and the collider sits on a child instead of the root.
    auto* particle = root.AddComponent<ShakerParticle>();
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(0.05f);
    body->SetDrag(1.0f);
    // The collider has an object of its own so that the ball's component can handle it, through
    // colliderRoot, apart from the body and the look.
    GameObject* colliders = GameObject::Create("Colliders", root.GetTransform());
    colliders->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.08f));
    particle->rigidBody = body;
    particle->rotation = MinMaxVector3(Vector3(0.0f), Vector3(360.0f));
    // The object plays two parts, a shaken bit and a topping for the ball. Both components hold
    // the same body, so a change to it through one is seen by the other.
    auto* topping = root.AddComponent<RotatingBallParticle>();
    topping->rigidBody = body;
    topping->colliderRoot = colliders;
    AddShape(root, "Bit", engine::MeshShapes::Box(Vector3(0.09f, 0.05f, 0.09f), "ball_topping_bit"), ColorOf(name),
             Vector3(0.0f));
}

// Built the same way for both kinds of bits; bitPath alone decides whether they freeze or stay
// loose. As with the bottle, the root is inactive until its fields are set.
void BuildShaker(GameObject& root, const std::string& name, const std::string& bitPath) {
    root.SetActive(false);
    auto* shaker = root.AddComponent<ParticlesShaker>();
    shaker->mover = AddMover(root);
    AddShape(root, "Body",
             engine::MeshShapes::Lathe({{0.0f, 0.1f}, {0.14f, 0.1f}, {0.15f, 0.55f}, {0.0f, 0.58f}}, 18, "shaker_body"),
             Color(0.9f, 0.93f, 0.97f, 1.0f), Vector3(0.0f));
    AddShape(root, "Cap", engine::MeshShapes::Lathe({{0.0f, 0.0f}, {0.15f, 0.0f}, {0.15f, 0.1f}, {0.0f, 0.1f}}, 18,
                                                    "shaker_cap"),
             ColorOf(name), Vector3(0.0f));
    Pickable(root, Vector3(0.4f, 0.6f, 0.4f), Vector3(0.0f, 0.3f, 0.0f));
    // The mouth lies 0.05 below the cap, whose underside is at 0, so bits start outside the
    // shaker. Their round area of 0.12 stays within the cap's radius of 0.15.
    shaker->particlesSpawnArea.transform = StagePoint(root, "Mouth", Vector3(0.0f, -0.05f, 0.0f));
    shaker->particlesSpawnArea.isRound = true;
    shaker->particlesSpawnArea.radius = 0.12f;
    shaker->particlesPortionSize = MinMaxInt(2, 5);
    // A list, though one template is put in: all bits from this shaker have the same shape and
    // colour.
    shaker->particleTemplates.emplace_back(engine::Assets::Load<GameObject>(bitPath));
    shaker->spawnTransformData.scale = Vector3(0.8f);
    shaker->decorationCreationPositionOffset = Vector3(0.0f, kWorkHeight, 0.0f);
    root.SetActive(true);
}

// The caller chooses the shaker by path, so this tool serves both frozen bits and the ball's
// toppings.
void BuildShakerTool(GameObject& root, const std::string& name, const std::string& shakerPath) {
    auto* tool = root.AddComponent<FoodDecorationWithParticles>();
    tool->ingredientType = IngredientOf(name);
    tool->shakerTemplate = engine::Assets::Load<ParticlesShaker>(shakerPath);
}

// ---- Topping ----

void BuildTopping(GameObject& root, const std::string& name) {
    // The topping is a single object that can be picked up by itself, with no container and no
    // rigidbody added here.
    auto* topping = root.AddComponent<FoodDecorationObject>();
    AddShape(root, "Look", engine::MeshShapes::Ellipsoid(Vector3(0.14f, 0.12f, 0.14f), 12, 8, "topping"),
             ColorOf(name), Vector3(0.0f, 0.12f, 0.0f));
    Pickable(root, Vector3(0.35f), Vector3(0.0f, 0.15f, 0.0f));
    topping->targetPositionOffset = Vector3(0.0f, 0.05f, 0.0f);
}

// The tool and the object it sends are separate templates: this one holds the flight, and the
// object under the "Topping" path holds the look and the pick-up box.
void BuildToppingTool(GameObject& root, const std::string& name) {
    auto* tool = root.AddComponent<FoodDecorationWithObject>();
    tool->ingredientType = IngredientOf(name);
    tool->decorationObjectTemplate = engine::Assets::Load<FoodDecorationObject>(Path("Topping", name));
    tool->flyAnimation.intermediatePointDatas = {{2.0f, 0.2f}, {2.0f, 0.8f}};
    tool->flyAnimation.duration = 0.6f;
    tool->decorationFeedbackDelay = 0.5f;
}

// ---- Drink decorations ----

// A cocktail umbrella: a stick under a canopy of the colour.
void BuildUmbrella(GameObject& root, const Color& canopy) {
    auto* umbrella = root.AddComponent<FoodDecorationObject>();
    AddShape(root, "Stick", engine::MeshShapes::Box(Vector3(0.025f, 0.5f, 0.025f), "umbrella_stick"), palette::kLightWood,
             Vector3(0.0f, 0.25f, 0.0f));
    // The profile runs from the underside up, so the canopy's faces look outward.
    AddShape(root, "Canopy",
             engine::MeshShapes::Lathe({{0.0f, 0.1f}, {0.24f, -0.01f}, {0.26f, 0.0f}, {0.0f, 0.12f}}, 12, "umbrella_canopy"),
             canopy, Vector3(0.0f, 0.45f, 0.0f));
    // The box ends at about 0.645, above the canopy's top at 0.45 + 0.12 = 0.57, so the umbrella
    // can be picked by its canopy as well as by its stick.
    Pickable(root, Vector3(0.5f, 0.65f, 0.5f), Vector3(0.0f, 0.32f, 0.0f));
    // Stuck in the glass's rim, leaning out.
    umbrella->targetRotation = Vector3(0.0f, 0.0f, -20.0f);
}

struct UmbrellaLook {
    DrinkDecorationType type;
    Color canopy;
};

// Each row gives an umbrella, a tool and an entry in the drink stage. A further umbrella needs a
// row here and its enum member, and no other change in the builders.
const UmbrellaLook kUmbrellas[] = {
    {DrinkDecorationType::Umbrella1, {0.95f, 0.3f, 0.45f, 1.0f}},
    {DrinkDecorationType::Umbrella2, {0.25f, 0.7f, 0.95f, 1.0f}},
    {DrinkDecorationType::Umbrella3, {0.98f, 0.8f, 0.2f, 1.0f}},
};

// The path of the umbrella object. Its tool lies under "Decorations/Drink/" with the same type
// name, so the two don't clash.
std::string UmbrellaPath(DrinkDecorationType type) { return "Decorations/Umbrella/" + EnumToString(type); }

void BuildUmbrellaTool(GameObject& root, DrinkDecorationType type) {
    // Unlike the food tools, this one sets no ingredientType, so the field keeps its default.
    auto* tool = root.AddComponent<FoodDecorationWithObject>();
    tool->decorationObjectTemplate = engine::Assets::Load<FoodDecorationObject>(UmbrellaPath(type));
    tool->flyAnimation.intermediatePointDatas = {{2.5f, 0.2f}, {2.5f, 0.8f}};
    tool->flyAnimation.duration = 0.6f;
}

// ---- Plates ----

// Where the slots of one layout lie on the plate's board.
struct DeskLayout {
    DecorationDeskType type;
    // Positions along the board's length, measured from its middle. An extent is half a width: a
    // centre of -0.4 with an extent of 1.2 covers -1.6 to 0.8.
    float defaultCentre, defaultExtent, premiumCentre, premiumExtent;
};

// The board reaches from -1.7 to 1.7, and each area must stay within it. In the first row the
// default area ends at 0.8, where the premium one, 0.8 to 1.6, begins; in the second they meet at
// 0.4. In the third the premium area, -0.3 to 0.3, lies in the middle of the default one.
constexpr DeskLayout kDesks[] = {
    {DecorationDeskType::ThreeDefaultOnePremium, -0.4f, 1.2f, 1.2f, 0.4f},
    {DecorationDeskType::TwoDefaultOnePremium, -0.4f, 0.8f, 0.8f, 0.4f},
    {DecorationDeskType::DefaultPremiumDefault, 0.0f, 1.6f, 0.0f, 0.3f},
};

// The drink's plate: its umbrellas across the whole board, no premium.
constexpr DeskLayout kDrinkDesk = {DecorationDeskType::ThreeDefaultOnePremium, 0.0f, 1.4f, 0.0f, 0.0f};
// The drink's plate needs a fixed path: its layout has the same type as the first row of kDesks,
// so PlatePath would give both plates the same path.
const std::string kDrinkPlatePath = "Decorations/Plate/Drink";

std::string PlatePath(DecorationDeskType type) { return Path("Plate", EnumToString(type)); }

void BuildPlate(GameObject& root, const DeskLayout& layout) {
    auto* plate = root.AddComponent<DecorationObjectsPlate>();
    // The board is a child so that it can slide while the root stays where the stage puts it.
    GameObject* board = GameObject::Create("Board", root.GetTransform());
    // The wood is 0.08 thick and centred at -0.04, which puts its top at height 0, where the slots
    // lie.
    AddShape(*board, "Wood", engine::MeshShapes::Box(Vector3(3.4f, 0.08f, 0.9f), "decoration_board"), palette::kWood,
             Vector3(0.0f, -0.04f, 0.0f));
    // Decorations are placed under the board, not the root, so they slide in along with it.
    plate->objectsParent = board->GetTransform();
    plate->objectsAreaBounds.center = Vector3(layout.defaultCentre, 0.0f, 0.0f);
    plate->objectsAreaBounds.extents = Vector3(layout.defaultExtent, 0.0f, 0.3f);
    plate->premiumObjectsAreaBounds.center = Vector3(layout.premiumCentre, 0.0f, 0.0f);
    plate->premiumObjectsAreaBounds.extents = Vector3(layout.premiumExtent, 0.0f, 0.3f);
    // A plate without a premium area (the drink's) has no glow.
    if (layout.premiumExtent > 0.0f)
        plate->premiumEffect = AddShape(*board, "PremiumGlow",
                                        engine::MeshShapes::Lathe({{0.0f, 0.0f}, {0.4f, 0.0f}, {0.4f, 0.01f}, {0.0f, 0.01f}},
                                                                  24, "premium_glow"),
                                        Color(1.0f, 0.85f, 0.2f, 1.0f), Vector3(layout.premiumCentre, 0.005f, 0.0f));
    // Slides in from the right, off the table's front.
    auto* slide = root.AddComponent<MTweens::MTweenAnimation>();
    auto* tween = root.AddComponent<MTweens::MTweenPosition>();
    tween->target = board->GetTransform();
    tween->startPosition = Vector3(6.0f, 0.0f, 0.0f);
    tween->endPosition = Vector3(0.0f);
    tween->duration = 0.5f;
    tween->easingMethod = MTweens::EasingMethod::EaseOut;
    tween->easingType = MTweens::EasingType::Quadratic;
    // The tween starts at once, at 0. The duration is worked out from this list, so the call below
    // has to come after the tween is added.
    slide->tweensInfos.push_back({0.0f, tween});
    slide->RecalculateDuration();
    plate->showAnimation = slide;
}

// ---- Stages ----

template <class Stage, class T>
void BuildStage(GameObject& root, const std::string& dish, float dishX) {
    // DressStage runs first, so the values set below it are the ones that stay. Moving it to the
    // end could bring back a width or a table.
    auto* stage = root.AddComponent<Stage>();
    DressStage(*stage);
    // The dish is decorated where the stage before left it: this stage
    // takes no room of its own in the row and brings no table.
    stage->width = 0.0f;
    stage->tableParent = nullptr;
    // Over the dish on the stage before, the plate in front of it.
    stage->defaultCameraTransform = StagePoint(root, "DefaultCamera", {dishX, 5.5f, -6.0f}, {42.0f, 0.0f, 0.0f});
    stage->loadingCameraTransform = StagePoint(root, "LoadingCamera", {dishX, 5.0f, -6.0f}, {38.0f, 0.0f, 0.0f});
    stage->plateParent = StagePoint(root, "PlateParent", {dishX, 0.06f, -1.9f});
    // The stage gets the plates of all three layouts, each listed with its type so that one can be
    // picked by it.
    for (const DeskLayout& layout : kDesks)
        stage->decorationDeskInfos.push_back({layout.type, engine::Assets::Load<DecorationObjectsPlate>(PlatePath(layout.type))});
    // The tools are found by dish and member name, the same pair that RegisterTools builds its
    // paths from.
    for (const auto& member : EnumMembers<T>()) {
        // The member with value 0 stands for no decoration and has no tool. RegisterTools skips it
        // as well; the two loops must agree, or a stage would ask for a path that has no template.
        if (static_cast<int>(member.value) == 0) continue;
        stage->decorationInfos.push_back(
            {member.value, engine::Assets::Load<BaseDecoration>(DecorationToolPath(dish, std::string(member.name)))});
    }
}

// What a dish's shakers put out: bits that freeze where they land, or,
// over the ice-cream ball's tray, toppings the ball picks up.
enum class Bits { Frozen, BallToppings };

// Registers a tool for each decoration of the dish, then the parts under its name. The parts of
// all kinds are registered whatever the tool's kind, so a shaker such as "Salt" also gets a bottle
// path. When two dishes share a decoration name, the part paths are registered again with the same
// builders, while the tool's path differs by dish.
template <class T>
void RegisterTools(const std::string& dish, bool takesToppings, Bits bits) {
    // The ball's bits and shakers have path names of their own. With shared ones, a name used both
    // on the ball's tray and on another dish would have two different builders for one path.
    const std::string shaker = bits == Bits::BallToppings ? "BallShaker" : "Shaker";
    const std::string bit = bits == Bits::BallToppings ? "BallTopping" : "Bit";
    for (const auto& member : EnumMembers<T>()) {
        if (static_cast<int>(member.value) == 0) continue;
        const std::string name(member.name);
        const ToolKind kind = KindOf(name, takesToppings);
        // The captures are copies, because the builder runs after this loop has moved on. It also
        // loads bottles, shakers and toppings that are registered only further down, so it must
        // not run before registration is done.
        engine::Assets::RegisterTemplate(DecorationToolPath(dish, name), [name, kind, shaker](GameObject& root) {
            if (kind == ToolKind::Sauce) BuildSauceTool(root, name);
            else if (kind == ToolKind::Topping) BuildToppingTool(root, name);
            else BuildShakerTool(root, name, Path(shaker, name));
        });
        // The shared parts, by decoration name (the same for every dish of a kind of bits).
        engine::Assets::RegisterTemplate(Path("Drop", name), [name](GameObject& root) { BuildDrop(root, name); });
        engine::Assets::RegisterTemplate(Path("Bottle", name), [name](GameObject& root) { BuildBottle(root, name); });
        engine::Assets::RegisterTemplate(Path(bit, name), [name, bits](GameObject& root) {
            if (bits == Bits::BallToppings) BuildBallTopping(root, name);
            else BuildParticle(root, name);
        });
        engine::Assets::RegisterTemplate(Path(shaker, name),
                                         [name, bit](GameObject& root) { BuildShaker(root, name, Path(bit, name)); });
        engine::Assets::RegisterTemplate(Path("Topping", name), [name](GameObject& root) { BuildTopping(root, name); });
    }
}

template <class Stage, class T>
void RegisterDish(LevelStageType type, const std::string& dish, bool takesToppings, float dishX = kDishX,
                  Bits bits = Bits::Frozen) {
    // The stage's builder loads the tools by the same dish name that is passed here, so both calls
    // must get the same string.
    RegisterTools<T>(dish, takesToppings, bits);
    engine::Assets::RegisterTemplate(StagePath(type),
                                     [dish, dishX](GameObject& root) { BuildStage<Stage, T>(root, dish, dishX); });
}

// The glass stands where the stage before left it; the plate of
// umbrellas in front of it.
void BuildDrinkDecorationStage(GameObject& root) {
    // Sets up what BuildStage does for the food dishes, but with one plate instead of a choice of
    // desks, and with umbrellas as the only decorations.
    auto* stage = root.AddComponent<DrinkDecorationLevelStage>();
    DressStage(*stage);
    stage->width = 0.0f;
    stage->tableParent = nullptr;
    // Both cameras have the same pose, so there is no move between loading and play.
    stage->defaultCameraTransform = StagePoint(root, "DefaultCamera", {kDishX, 5.0f, -5.5f}, {38.0f, 0.0f, 0.0f});
    stage->loadingCameraTransform = StagePoint(root, "LoadingCamera", {kDishX, 5.0f, -5.5f}, {38.0f, 0.0f, 0.0f});
    stage->plateParent = StagePoint(root, "PlateParent", {kDishX, 0.06f, -1.9f});
    // The umbrellas get a parent at the stage's own origin, apart from the plate, so they don't
    // depend on the plate once placed.
    stage->decorationsParent = StagePoint(root, "Decorations", Vector3(0.0f));
    stage->plateTemplate = engine::Assets::Load<DecorationObjectsPlate>(kDrinkPlatePath);
    for (const UmbrellaLook& look : kUmbrellas)
        stage->decorationInfos.push_back(
            {look.type, engine::Assets::Load<BaseDecoration>(DecorationToolPath("Drink", EnumToString(look.type)))});
}

}  // namespace

// Gives, for example, "Decorations/HotDish/Ketchup". The shared parts use the same pattern, so a
// dish must not be called "Drop", "Bottle", "Shaker", "Plate" or another part's folder name.
std::string DecorationToolPath(const std::string& dish, const std::string& decoration) {
    return "Decorations/" + dish + "/" + decoration;
}

void RegisterDecorationTemplates() {
    for (const DeskLayout& layout : kDesks) {
        // Points into kDesks, which lives as long as the program, so the pointer still holds when
        // the builder runs later. The umbrellas below do the same.
        const DeskLayout* l = &layout;
        engine::Assets::RegisterTemplate(PlatePath(layout.type), [l](GameObject& root) { BuildPlate(root, *l); });
    }
    engine::Assets::RegisterTemplate(kDrinkPlatePath, [](GameObject& root) { BuildPlate(root, kDrinkDesk); });
    for (const UmbrellaLook& look : kUmbrellas) {
        const UmbrellaLook* l = &look;
        engine::Assets::RegisterTemplate(UmbrellaPath(look.type), [l](GameObject& root) { BuildUmbrella(root, l->canopy); });
        engine::Assets::RegisterTemplate(DecorationToolPath("Drink", EnumToString(look.type)),
                                         [l](GameObject& root) { BuildUmbrellaTool(root, l->type); });
    }
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::DrinkDecoration), BuildDrinkDecorationStage);
    // The last argument is takesToppings. It is false for all dishes but the waffle, so names such
    // as "Star" or "Biscuit" are whole toppings only there.
    RegisterDish<HotDishDecorationLevelStage, HotDishDecorationType>(LevelStageType::HotDishDecoration, "HotDish", false);
    RegisterDish<SaladDecorationLevelStage, SaladDecorationType>(LevelStageType::SaladDecoration, "Salad", false);
    RegisterDish<PieDecorationLevelStage, PieDecorationType>(LevelStageType::PieDecoration, "Pie", false);
    RegisterDish<WaffleDecorationLevelStage, WaffleDecorationType>(LevelStageType::WaffleDecoration, "Waffle", true);
    // The kebab uses the salad's decorations, but under its own dish name, so its tools have paths
    // of their own while the bottles and shakers are shared.
    RegisterDish<KebabDecorationLevelStage, SaladDecorationType>(LevelStageType::KebabDecoration, "Kebab", false);
    // The ball is the one dish that sets the last two arguments: its tray lies in the stage after,
    // and its bits stay loose.
    RegisterDish<RotatingBallDecorationLevelStage, RotatingBallDecorationType>(LevelStageType::RotatingBallDecoration,
                                                                               "RotatingBall", false, kNextDishX,
                                                                               Bits::BallToppings);
}

// ---- Overlays ----

namespace {

// The button starts fully transparent and appears only when the wrapper's show tween runs, over
// 0.25 seconds.
UIAnimatedButtonWrapper* FadingButton(GameObject& parent, const std::string& name, const std::string& text,
                                      const Vector2& anchor, const Vector2& position, const Vector2& size,
                                      const Color& color) {
    engine::Button* button = AddButton(parent, name, text, anchor, position, size, color);
    GameObject& go = *button->GetGameObject();
    auto* group = go.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* wrapper = go.AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = button;
    wrapper->showTween = Fade(go, "Show", group, 0.0f, 1.0f, 0.25f);
    return wrapper;
}

// One hidden button that the three desks of an overlay share as a template. Its size, 260 by 110,
// is that of the return slots made in AddDesk, so change them together.
FoodDecorationReturnButton* ReturnButtonTemplate(GameObject& parent) {
    engine::Button* button =
        AddButton(parent, "ReturnButton", "Put back", {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 110.0f}, palette::kTomatoRed);
    GameObject& go = *button->GetGameObject();
    auto* group = go.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* panel = go.AddComponent<FoodDecorationReturnButton>();
    panel->button = button;
    panel->showAnimation = Fade(go, "Show", group, 0.0f, 1.0f, 0.2f);
    panel->hideAnimation = Fade(go, "Hide", group, 1.0f, 0.0f, 0.2f);
    // Switched off last, so the template stays out of sight and out of reach; a copy has to be
    // switched on before it can fade in.
    go.SetActive(false);
    return panel;
}

// The desk's icon button for picking a decoration by the screen; it wakes
// hidden and unclickable, and shows only when asked to.
DecorationSelectionButton* AddSelectionButton(GameObject& desk) {
    engine::Button* button =
        AddButton(desk, "SelectionButton", "", {0.0f, 1.0f}, {180.0f, -330.0f}, {140.0f, 140.0f}, ui_palette::kPanel);
    GameObject& go = *button->GetGameObject();
    auto* group = go.AddComponent<engine::CanvasGroup>();
    // Matches the start of the show fade, so there is no flash before it. Show and hide both drive
    // this one group, so they must not run at the same time.
    group->SetAlpha(0.0f);
    auto* selection = go.AddComponent<DecorationSelectionButton>();
    selection->button = button;
    selection->iconImage = AddDisc(go, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}, ui_palette::kGem);
    selection->showAnimation = Fade(go, "Show", group, 0.0f, 1.0f, 0.2f);
    selection->hideAnimation = Fade(go, "Hide", group, 1.0f, 0.0f, 0.2f);
    return selection;
}

UIDecorationDesk* AddDesk(GameObject& ui, DecorationDeskType type, FoodDecorationReturnButton* returnTemplate) {
    engine::RectTransform* rect = AddRect(ui, "Desk" + EnumToString(type), {0.5f, 0.0f}, {0.0f, 0.0f}, {1080.0f, 1.0f});
    // Anchors from corner to corner with no size of its own make the desk fill its parent and
    // replace the 1080 by 1 given above. The children's corner anchors then refer to the edges of
    // the overlay.
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetSizeDelta(Vector2(0.0f));
    GameObject& go = *rect->GetGameObject();
    auto* desk = go.AddComponent<UIDecorationDesk>();
    desk->deskType = type;
    desk->premiumDecorationButton = FadingButton(go, "PremiumButton", "Unlock premium (ad)", {1.0f, 0.0f},
                                                 {-250.0f, 470.0f}, {420.0f, 120.0f}, ui_palette::kGem);
    desk->returnButtonTemplate = returnTemplate;
    // One slot for each kind of decoration. They are 130 apart and 110 high, which leaves a gap of
    // 20, and both stand below the selection button at -330.
    desk->returnButtonInfos = {
        {FoodDecorationValueType::Default, AddRect(go, "DefaultReturns", {0.0f, 1.0f}, {180.0f, -460.0f}, {260.0f, 110.0f})},
        {FoodDecorationValueType::Premium, AddRect(go, "PremiumReturns", {0.0f, 1.0f}, {180.0f, -590.0f}, {260.0f, 110.0f})}};
    // At 760 from the bottom, 140 below the overlay's swipe hint at 900. Both are 110 high, so
    // they don't overlap if they show together.
    const FadingPanel tap = AddFadingPanel(go, "TapHint", "Tap a decoration on the board", {0.5f, 0.0f},
                                           {0.0f, 760.0f}, {820.0f, 110.0f}, 46.0f);
    desk->tapTutorialShowAnimation = tap.show;
    desk->tapTutorialHideAnimation = tap.hide;
    AddSelectionButton(go);
    return desk;
}

template <class UI>
void AddDecorationUI(GameScreen& screen, const std::string& name) {
    GameObject* go = GameObject::Create(name, screen.GetTransform());
    engine::RectTransform* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetSizeDelta(Vector2(0.0f));
    // Switched off until the panels, buttons and desks are in place, so that the overlay wakes
    // with its fields set. It must be switched on again before the end, or it would stay asleep.
    go->SetActive(false);
    auto* ui = go->AddComponent<UI>();
    const FadingPanel title = AddFadingPanel(*go, "Title", "Decorate it!", {0.5f, 1.0f}, {0.0f, -260.0f},
                                             {640.0f, 120.0f}, 64.0f);
    ui->titleShowAnimation = title.show;
    ui->titleHideAnimation = title.hide;
    const FadingPanel swipe = AddFadingPanel(*go, "SwipeHint", "Hold and move over the dish", {0.5f, 0.0f},
                                             {0.0f, 900.0f}, {820.0f, 110.0f}, 46.0f);
    ui->swipeTutorialShowAnimation = swipe.show;
    ui->swipeTutorialHideAnimation = swipe.hide;
    ui->nextStageButton =
        FadingButton(*go, "DoneButton", "Done", {0.5f, 0.0f}, {0.0f, 300.0f}, {420.0f, 150.0f}, ui_palette::kButton);
    FoodDecorationReturnButton* returnTemplate = ReturnButtonTemplate(*go);
    // Each overlay gets a desk for each layout in kDesks, the same table that the plates come
    // from, so a plate's type has a desk to match.
    for (const DeskLayout& layout : kDesks) ui->decorationDesks.emplace_back(AddDesk(*go, layout.type, returnTemplate));
    go->SetActive(true);
    // The overlay joins the screen's list only when it is complete.
    screen.uiLevelStages.emplace_back(ui);
}

}  // namespace

// One overlay for each of the seven stages registered in RegisterDecorationTemplates. A new
// decorating stage needs a line in both functions.
void AddDecorationStageUIs(GameScreen& screen) {
    AddDecorationUI<UIHotDishDecorationLevelStage>(screen, "UIHotDishDecorationLevelStage");
    AddDecorationUI<UIDrinkDecorationLevelStage>(screen, "UIDrinkDecorationLevelStage");
    AddDecorationUI<UISaladDecorationLevelStage>(screen, "UISaladDecorationLevelStage");
    AddDecorationUI<UIPieDecorationLevelStage>(screen, "UIPieDecorationLevelStage");
    AddDecorationUI<UIWaffleDecorationLevelStage>(screen, "UIWaffleDecorationLevelStage");
    AddDecorationUI<UIKebabDecorationLevelStage>(screen, "UIKebabDecorationLevelStage");
    AddDecorationUI<UIRotatingBallDecorationLevelStage>(screen, "UIRotatingBallDecorationLevelStage");
}

}  // namespace kitchen::content
