/*
 * Builds the game's ingredients from one table of looks, in which a row gives a type its
 * silhouette, size and colour. BuildMesh turns a row into a mesh, and BuildIngredient adds the
 * material, physics, cutting and grilling around it. RegisterIngredientTemplates stores these
 * builders under asset paths, next to those of the cut effect, baker, scales and hand, and fills
 * the mesh table from the same rows. The lookups by type read that table too, so a new ingredient
 * needs just a new row. The table is static and never changes, which lets builders and pointers
 * refer into it.
 */
#include "content/ingredient_templates.h"

#include <cmath>
#include <memory>

#include "content/kitchen_art.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_combiner.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/scene/game_layers.h"
#include "foundation/scene/trigger_handler.h"
#include "stations/cooking/grill/grillable.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/hands/hand.h"
#include "stations/ingredients/optimization/ingredient_mesh_container.h"
#include "stations/ingredients/optimization/ingredients_baker.h"
#include "stations/ingredients/scales/kitchen_scales_container.h"

namespace kitchen::content {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::MeshShapes;
using engine::Vector2;
using engine::Vector3;

namespace {

// The silhouettes ingredients are made of; size reads per shape below.
enum class Shape {
    Round,   // an ellipsoid of radii size
    Cone,    // a root tapering to a tip at the bottom: radius x, length y
    Rod,     // a long body with rounded ends: radius x, length y
    Cap,     // a mushroom: cap radius x, height y
    Bulb,    // a pear: widest low, narrow top: radius x, height y
    Slab,    // a box of size
    Fillet,  // a flat fish outline, length x, thickness z
    Star,    // a star-shaped slice (carambola, octopus): radius x, thickness z
    Bottle,  // a sauce bottle: radius x, height y
};

// One row of the table. What size means depends on shape, and a component the shape does not read
// is left at zero: a Rod ignores z, a Fillet ignores y, while Round and Slab need all three.
struct Look {
    IngredientType type;
    Shape shape;
    Vector3 size;
    Color color;
};

using T = IngredientType;

// Sizes are in the game's units (a tomato is one across), so the pieces a
// knife leaves stay above Cuttable's smallest thickness.
const std::vector<Look>& Looks() {
    // Built on the first call and kept until the program ends. FindLook and the template builders
    // hold addresses of these rows, so the vector must not be returned by value or changed after
    // it is filled. Rows are found by a scan from the top, so if a type stood here twice, the
    // first row would win.
    static const std::vector<Look> looks = {
        {T::Banana, Shape::Rod, {0.3f, 2.2f, 0}, {0.98f, 0.86f, 0.25f}},
        {T::GreenApple, Shape::Round, {0.5f, 0.48f, 0.5f}, {0.55f, 0.85f, 0.3f}},
        {T::Eggplant, Shape::Bulb, {0.4f, 1.6f, 0}, {0.35f, 0.15f, 0.45f}},
        {T::Onion, Shape::Round, {0.45f, 0.4f, 0.45f}, {0.85f, 0.7f, 0.5f}},
        {T::Tomato, Shape::Round, {0.5f, 0.42f, 0.5f}, {0.9f, 0.15f, 0.1f}},
        {T::Carrot, Shape::Cone, {0.25f, 1.8f, 0}, {1.0f, 0.5f, 0.1f}},
        {T::Sausage, Shape::Rod, {0.18f, 1.4f, 0}, {0.7f, 0.35f, 0.25f}},
        {T::Steak, Shape::Slab, {1.4f, 0.35f, 1.0f}, {0.65f, 0.15f, 0.15f}},
        {T::Cheese, Shape::Slab, {0.9f, 0.6f, 0.9f}, {1.0f, 0.85f, 0.3f}},
        {T::Strawberry, Shape::Cone, {0.3f, 0.6f, 0}, {0.95f, 0.2f, 0.3f}},
        {T::Orange, Shape::Round, {0.5f, 0.5f, 0.5f}, {1.0f, 0.6f, 0.1f}},
        {T::Salad, Shape::Round, {0.6f, 0.35f, 0.6f}, {0.45f, 0.8f, 0.3f}},
        {T::Mushroom, Shape::Cap, {0.4f, 0.7f, 0}, {0.85f, 0.75f, 0.6f}},
        {T::Fish, Shape::Fillet, {1.2f, 0, 0.25f}, {0.95f, 0.6f, 0.5f}},
        {T::Leek, Shape::Rod, {0.2f, 2.4f, 0}, {0.6f, 0.85f, 0.45f}},
        {T::DragonFruit, Shape::Round, {0.5f, 0.6f, 0.5f}, {0.95f, 0.2f, 0.55f}},
        {T::PineApple, Shape::Round, {0.45f, 0.75f, 0.45f}, {0.85f, 0.65f, 0.2f}},
        {T::Cucumber, Shape::Rod, {0.22f, 1.8f, 0}, {0.2f, 0.55f, 0.2f}},
        {T::BellPepperRed, Shape::Bulb, {0.45f, 0.9f, 0}, {0.8f, 0.05f, 0.05f}},
        {T::BellPepperYellow, Shape::Bulb, {0.45f, 0.9f, 0}, {1.0f, 0.85f, 0.1f}},
        {T::Egg, Shape::Round, {0.35f, 0.45f, 0.35f}, {0.98f, 0.95f, 0.88f}},
        {T::FishSteak, Shape::Slab, {1.0f, 0.3f, 0.7f}, {0.95f, 0.55f, 0.45f}},
        {T::Kiwi, Shape::Round, {0.35f, 0.3f, 0.3f}, {0.55f, 0.4f, 0.2f}},
        {T::Lemon, Shape::Round, {0.42f, 0.32f, 0.32f}, {1.0f, 0.95f, 0.2f}},
        {T::Pear, Shape::Bulb, {0.45f, 1.0f, 0}, {0.75f, 0.85f, 0.3f}},
        {T::Radish, Shape::Round, {0.3f, 0.3f, 0.3f}, {0.9f, 0.2f, 0.45f}},
        {T::Shrimp, Shape::Rod, {0.15f, 0.9f, 0}, {1.0f, 0.5f, 0.4f}},
        {T::Watermelon, Shape::Round, {0.9f, 0.75f, 0.75f}, {0.2f, 0.5f, 0.2f}},
        {T::Asparagus, Shape::Rod, {0.1f, 1.6f, 0}, {0.45f, 0.65f, 0.3f}},
        {T::Broccoli, Shape::Cap, {0.55f, 0.9f, 0}, {0.2f, 0.55f, 0.2f}},
        {T::Carambola, Shape::Star, {0.5f, 0, 0.8f}, {0.95f, 0.85f, 0.3f}},
        {T::Choco, Shape::Slab, {1.0f, 0.25f, 0.6f}, {0.35f, 0.2f, 0.1f}},
        {T::Coconut, Shape::Round, {0.5f, 0.5f, 0.5f}, {0.45f, 0.3f, 0.15f}},
        {T::Garnet, Shape::Round, {0.45f, 0.45f, 0.45f}, {0.7f, 0.05f, 0.15f}},
        {T::Papaya, Shape::Round, {0.4f, 0.7f, 0.4f}, {0.95f, 0.6f, 0.2f}},
        {T::Potato, Shape::Round, {0.5f, 0.38f, 0.4f}, {0.75f, 0.6f, 0.4f}},
        {T::Blackberry, Shape::Round, {0.22f, 0.26f, 0.22f}, {0.2f, 0.05f, 0.25f}},
        {T::Cabbage, Shape::Round, {0.6f, 0.55f, 0.6f}, {0.7f, 0.85f, 0.55f}},
        {T::ChocoWhite, Shape::Slab, {1.0f, 0.25f, 0.6f}, {0.95f, 0.9f, 0.8f}},
        {T::Figs, Shape::Bulb, {0.3f, 0.6f, 0}, {0.45f, 0.25f, 0.4f}},
        {T::Garlic, Shape::Round, {0.3f, 0.28f, 0.3f}, {0.95f, 0.92f, 0.85f}},
        {T::Kiwano, Shape::Round, {0.35f, 0.55f, 0.35f}, {1.0f, 0.6f, 0.15f}},
        {T::Octopus, Shape::Star, {0.7f, 0, 0.3f}, {0.85f, 0.4f, 0.5f}},
        {T::Peach, Shape::Round, {0.45f, 0.45f, 0.45f}, {1.0f, 0.7f, 0.5f}},
        {T::Plum, Shape::Round, {0.33f, 0.35f, 0.33f}, {0.45f, 0.15f, 0.4f}},
        {T::Pumpkin, Shape::Round, {0.7f, 0.5f, 0.7f}, {1.0f, 0.5f, 0.05f}},
        {T::Bone, Shape::Rod, {0.12f, 1.4f, 0}, {0.95f, 0.95f, 0.9f}},
        {T::Lizard, Shape::Fillet, {0.8f, 0, 0.2f}, {0.35f, 0.7f, 0.25f}},
        {T::SkeletonFish, Shape::Fillet, {1.0f, 0, 0.15f}, {0.9f, 0.9f, 0.85f}},
        {T::Toadstool, Shape::Cap, {0.4f, 0.7f, 0}, {0.85f, 0.1f, 0.1f}},
        {T::WormPink, Shape::Rod, {0.08f, 1.0f, 0}, {1.0f, 0.55f, 0.7f}},
        {T::ZombieHand, Shape::Slab, {0.6f, 1.2f, 0.25f}, {0.5f, 0.65f, 0.45f}},
        {T::Clam, Shape::Round, {0.45f, 0.2f, 0.35f}, {0.85f, 0.8f, 0.7f}},
        {T::Avocado, Shape::Bulb, {0.4f, 0.9f, 0}, {0.25f, 0.4f, 0.15f}},
        {T::Lobster, Shape::Rod, {0.3f, 1.6f, 0}, {0.85f, 0.2f, 0.1f}},
        {T::Eel, Shape::Rod, {0.15f, 2.6f, 0}, {0.25f, 0.25f, 0.3f}},
        {T::Crab, Shape::Round, {0.7f, 0.25f, 0.5f}, {0.9f, 0.35f, 0.15f}},
        {T::WormBlue, Shape::Rod, {0.08f, 1.0f, 0}, {0.3f, 0.5f, 1.0f}},
        {T::WormYellow, Shape::Rod, {0.08f, 1.0f, 0}, {1.0f, 0.9f, 0.3f}},
        {T::Artichoke, Shape::Cone, {0.4f, 0.8f, 0}, {0.45f, 0.6f, 0.35f}},
        {T::Ketchup, Shape::Bottle, {0.3f, 1.2f, 0}, {0.85f, 0.1f, 0.05f}},
        {T::Mayonnaise, Shape::Bottle, {0.3f, 1.2f, 0}, {0.98f, 0.95f, 0.8f}},
        {T::Tabasco, Shape::Bottle, {0.18f, 0.9f, 0}, {0.6f, 0.05f, 0.05f}},
        {T::Barbeque, Shape::Bottle, {0.3f, 1.2f, 0}, {0.4f, 0.2f, 0.1f}},
        {T::ChocoSyrop, Shape::Bottle, {0.3f, 1.2f, 0}, {0.25f, 0.12f, 0.05f}},
        {T::Cream, Shape::Bottle, {0.35f, 1.0f, 0}, {1.0f, 1.0f, 0.97f}},
        {T::MapleSyrop, Shape::Bottle, {0.25f, 1.1f, 0}, {0.8f, 0.45f, 0.1f}},
        {T::Yogurt, Shape::Bottle, {0.35f, 0.8f, 0}, {0.97f, 0.9f, 0.92f}},
        {T::ChocoChip, Shape::Round, {0.15f, 0.12f, 0.15f}, {0.3f, 0.15f, 0.05f}},
        {T::Pepper, Shape::Round, {0.12f, 0.12f, 0.12f}, {0.1f, 0.1f, 0.1f}},
        {T::Salt, Shape::Slab, {0.2f, 0.2f, 0.2f}, {1.0f, 1.0f, 1.0f}},
        {T::Cherry, Shape::Round, {0.22f, 0.22f, 0.22f}, {0.6f, 0.0f, 0.1f}},
        {T::Greens, Shape::Fillet, {0.5f, 0, 0.05f}, {0.3f, 0.75f, 0.2f}},
        {T::MMS, Shape::Round, {0.15f, 0.08f, 0.15f}, {0.2f, 0.4f, 0.9f}},
        {T::Sesame, Shape::Round, {0.08f, 0.05f, 0.12f}, {0.95f, 0.85f, 0.6f}},
        {T::Bacon, Shape::Slab, {1.2f, 0.1f, 0.4f}, {0.9f, 0.45f, 0.45f}},
        {T::Olives, Shape::Round, {0.18f, 0.22f, 0.18f}, {0.3f, 0.4f, 0.1f}},
        {T::Anchovies, Shape::Fillet, {0.5f, 0, 0.08f}, {0.55f, 0.6f, 0.7f}},
        {T::Blueberry, Shape::Round, {0.15f, 0.15f, 0.15f}, {0.2f, 0.25f, 0.6f}},
        {T::BlueCheese, Shape::Slab, {0.8f, 0.5f, 0.8f}, {0.85f, 0.88f, 0.95f}},
        {T::Gooseberry, Shape::Round, {0.2f, 0.2f, 0.2f}, {0.7f, 0.85f, 0.4f}},
        {T::Rosemary, Shape::Rod, {0.05f, 0.9f, 0}, {0.2f, 0.4f, 0.25f}},
        {T::DeathCap, Shape::Cap, {0.35f, 0.6f, 0}, {0.85f, 0.9f, 0.75f}},
        {T::Skull, Shape::Round, {0.4f, 0.45f, 0.45f}, {0.95f, 0.93f, 0.85f}},
        {T::Spider, Shape::Star, {0.3f, 0, 0.12f}, {0.05f, 0.05f, 0.05f}},
        {T::Eye, Shape::Round, {0.25f, 0.25f, 0.25f}, {1.0f, 1.0f, 1.0f}},
        {T::PumpkinDecor, Shape::Round, {0.35f, 0.25f, 0.35f}, {1.0f, 0.55f, 0.1f}},
    };
    return looks;
}

// These counts set how finely curved shapes are divided. Each ingredient pays for them in its
// drawn mesh and in the collider made from it, so raising them costs twice.
constexpr int kRoundSlices = 12;
constexpr int kRoundStacks = 8;
constexpr int kLatheSlices = 10;

// Takes the points by value, so the caller's outline stays as it was. Profiles written in unit
// proportions get their real size here: x times the first factor, y times the second.
std::vector<Vector2> Scaled(std::vector<Vector2> points, const Vector2& scale) {
    for (Vector2& p : points) p *= scale;
    return points;
}

// Makes a new mesh on each call; nothing is cached here. Lathe profiles are lists of radius and
// height from bottom to top, and they begin and end at radius zero, on the axis, so that the
// turned surface is closed at both ends. Keep both rules when adding a shape.
Mesh* BuildMesh(const Look& look) {
    const Vector3 s = look.size;
    const std::string name = EnumToString(look.type);
    switch (look.shape) {
        case Shape::Round:
            return MeshShapes::Ellipsoid(s, kRoundSlices, kRoundStacks, name);
        // The unit profile is one high and has radius one at its widest. A carrot of radius 0.25
        // and length 1.8 has its tip at y -0.9 and is widest near the top, at 0.81.
        case Shape::Cone:
            return MeshShapes::Lathe(
                Scaled({{0, -0.5f}, {0.35f, -0.3f}, {0.7f, 0.0f}, {0.95f, 0.3f}, {1.0f, 0.45f}, {0, 0.5f}}, {s.x, s.y}),
                kLatheSlices, name);
        case Shape::Rod: {
            // Rounded ends of about one radius.
            const float h = s.y * 0.5f, r = s.x;
            return MeshShapes::Lathe({{0, -h}, {r * 0.7f, -h + r * 0.3f}, {r, -h + r}, {r, h - r},
                                      {r * 0.7f, h - r * 0.3f}, {0, h}},
                                     kLatheSlices, name);
        }
        // The stem has 0.3 of the cap's radius and fills the lower half; the profile then steps
        // out to the full radius just above the middle, which forms the underside of the cap.
        case Shape::Cap:
            return MeshShapes::Lathe(
                Scaled({{0, -0.5f}, {0.3f, -0.5f}, {0.3f, 0.0f}, {1.0f, 0.05f}, {0.85f, 0.35f}, {0, 0.5f}}, {s.x, s.y}),
                kLatheSlices, name);
        // The widest ring lies below the middle: an eggplant 1.6 high reaches its radius of 0.4 at
        // y -0.32.
        case Shape::Bulb:
            return MeshShapes::Lathe(
                Scaled({{0, -0.5f}, {0.75f, -0.45f}, {1.0f, -0.2f}, {0.75f, 0.1f}, {0.45f, 0.35f}, {0, 0.5f}}, {s.x, s.y}),
                kLatheSlices, name);
        case Shape::Slab:
            return MeshShapes::Box(s, name);
        case Shape::Fillet: {
            // A fillet with a notched tail: not convex, as fish are not.
            const std::vector<Vector2> outline = {{-0.5f, 0.0f},   {-0.3f, -0.17f}, {0.0f, -0.22f}, {0.3f, -0.15f},
                                                  {0.42f, -0.05f}, {0.55f, -0.16f}, {0.52f, 0.0f},  {0.55f, 0.16f},
                                                  {0.42f, 0.05f},  {0.3f, 0.15f},   {0.0f, 0.22f},  {-0.3f, 0.17f}};
            // Both axes scale by size.x, so the width follows from the length. The outline spans
            // 1.05 units, so a fish of size 1.2 is 1.26 long and about 0.53 wide. Its points run
            // anticlockwise, as do those of the star below.
            return MeshShapes::Prism(Scaled(outline, {s.x, s.x}), s.z, name);
        }
        case Shape::Star: {
            std::vector<Vector2> outline;
            // Ten points, 36 degrees apart, alternate between the full radius and 0.45 of it,
            // which gives five arms. A carambola of radius 0.5 has its tips at 0.5 and its notches
            // at 0.225.
            for (int i = 0; i < 10; ++i) {
                const float angle = 6.2831853f * float(i) / 10.0f;
                const float r = (i % 2 == 0 ? 1.0f : 0.45f) * s.x;
                outline.emplace_back(r * std::cos(angle), r * std::sin(angle));
            }
            return MeshShapes::Prism(outline, s.z, name);
        }
        // A flat base and straight sides up to y 0.15, then a shoulder into a neck that ends flat
        // at 0.35 of the radius. Ketchup, 0.3 by 1.2, gets a neck about 0.1 in radius at the top.
        case Shape::Bottle:
            return MeshShapes::Lathe(Scaled({{0, -0.5f}, {1.0f, -0.5f}, {1.0f, 0.15f}, {0.45f, 0.32f}, {0.35f, 0.5f}, {0, 0.5f}},
                                            {s.x, s.y}),
                                     kLatheSlices, name);
    }
    // Reached only if shape holds a value outside the enumerators. The switch has no default, so a
    // compiler that checks for it can warn about a new shape without a case.
    return MeshShapes::Box(Vector3(1.0f), name);
}

// Puts a whole ingredient onto an object that already exists. Both the registered templates and
// BuildIngredientObject go through here, so the two kinds of object get the same parts.
void BuildIngredient(GameObject& root, const Look& look) {
    // The name must be set first, since the material below is requested under root.GetName().
    root.SetName(EnumToString(look.type));
    root.SetLayer(engine::LayerMask::NameToLayer(GameLayers::CUTTABLE_FORWEARD));
    Mesh* mesh = BuildMesh(look);
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    // Drawn with the roasting shader, raw and not over-fried, so a grill browns it.
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(RoastingMaterial(root.GetName(), look.color));
    auto* collider = root.AddComponent<engine::MeshCollider>();
    // The collider is the hull around the mesh, so the notched tail of a fillet and the gaps
    // between a star's arms are filled for physics though they are drawn open.
    collider->SetConvex(true);
    collider->SetMesh(*mesh);
    root.AddComponent<engine::Rigidbody>();
    auto* cuttable = root.AddComponent<Cuttable>();
    cuttable->ingredientType = look.type;
    // Looked up when the ingredient is built and not when its template is registered, so the
    // effect's own template has to be registered by then; RegisterIngredientTemplates does that
    // first.
    cuttable->cutEffect = engine::Assets::Load<GameObject>(kCutEffectPath);
    // The ingredient's own colour serves as its juice, so one edit to the row changes both.
    cuttable->liquidColor = look.color;
    cuttable->liquidTransparency = 0.2f;
    auto* roast = root.AddComponent<Grillable>();
    roast->overfriedDuration = 1.5f;
}

// One short puff of twelve particles. It neither loops nor starts by itself, so whoever uses the
// effect must play it.
void BuildCutEffect(GameObject& root) {
    root.SetName("CutEffect");
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    particles->main.duration = 0.3f;
    particles->main.loop = false;
    particles->main.playOnAwake = false;
    particles->main.startLifetime = engine::ParticleRange(0.2f, 0.4f);
    particles->main.startSpeed = engine::ParticleRange(1.0f, 2.5f);
    particles->main.startSize = engine::ParticleRange(0.05f, 0.12f);
    particles->main.gravityModifier = 1.0f;
    // Particles in world space stay where they were thrown, even if the effect's object moves on
    // during their life.
    particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // With a zero rate, the burst at time zero is the sole source of particles. The last of them
    // fade by 0.4, slightly after the duration of 0.3 has run out.
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts.push_back({0.0f, 12});
    particles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    particles->shape.radius = 0.1f;
}

void BuildBaker(GameObject& root) {
    root.SetName("IngredientsBaker");
    auto* baker = root.AddComponent<IngredientsBaker>();
    // The combiner sits on the same object as the baker that points to it, so the two live and go
    // together.
    baker->meshCombiner = root.AddComponent<engine::MeshCombiner>();
}

// Builds the plate, the area where ingredients are to lie and the trigger that detects them. The
// three are sized by hand to fit each other, so a change to the plate's radius of 1.2 has to be
// carried through the numbers below.
void BuildScales(GameObject& root) {
    root.SetName("KitchenScales");
    Mesh* plate = MeshShapes::Lathe({{0, -0.05f}, {1.2f, -0.05f}, {1.2f, 0.05f}, {0, 0.05f}}, 16, "ScalesPlate");
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(plate);
    auto* material = engine::Material::Create("Standard", "KitchenScales");
    material->SetColor(Color(0.8f, 0.82f, 0.85f, 1.0f));
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    // The box is as wide as the plate's diameter and as high as its thickness, so its corners
    // reach past the round edge.
    root.AddComponent<engine::BoxCollider>()->SetSize(Vector3(2.4f, 0.1f, 2.4f));
    auto* scales = root.AddComponent<KitchenScalesContainer>();
    scales->ingredientsTargetAreaBounds.center = Vector3(0.0f, 0.6f, 0.0f);
    // Extents are half sizes, counted from the centre: the area covers y 0.3 to 0.9 and 0.9 to
    // each side.
    scales->ingredientsTargetAreaBounds.extents = Vector3(0.9f, 0.3f, 0.9f);
    // What lies on the plate; switched on while the fridge fills it.
    GameObject* detect = GameObject::Create("DetectObjectsTrigger", root.GetTransform());
    detect->SetLayer(engine::LayerMask::NameToLayer(GameLayers::TRIGGER));
    auto* zone = detect->AddComponent<engine::BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetCenter(Vector3(0.0f, 0.6f, 0.0f));
    // A full size, unlike the extents above: the zone covers y 0 to 1.2 and 1.2 to each side,
    // which encloses the target area with 0.3 to spare all round.
    zone->SetSize(Vector3(2.4f, 1.2f, 2.4f));
    detect->AddComponent<TriggerHandler>();
    detect->SetActive(false);
}

void BuildHand(GameObject& root) {
    root.SetName("Hand");
    auto* hand = root.AddComponent<Hand>();
    // Each pose is a child object with its own mesh, listed in _handPoses under its type. A
    // further pose needs both the child and the entry.
    GameObject* pose = GameObject::Create("Default", root.GetTransform());
    pose->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        MeshShapes::Ellipsoid(Vector3(0.35f, 0.2f, 0.5f), 10, 6, "HandDefault"));
    auto* material = engine::Material::Create("Standard", "Hand");
    material->SetColor(Color(0.96f, 0.78f, 0.65f, 1.0f));
    pose->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    hand->_handPoses.push_back({Hand::PoseType::Default, pose});
}

}  // namespace

namespace {

// Gives null for a type without a row. A pointer it does return stays valid for the whole run,
// since it leads into the static table.
const Look* FindLook(IngredientType type) {
    for (const Look& look : Looks())
        if (look.type == type) return &look;
    return nullptr;
}

}  // namespace

// Returns false for a type without a row, and root is then left untouched, because the lookup
// comes before any building.
bool BuildIngredientObject(GameObject& root, IngredientType type) {
    const Look* look = FindLook(type);
    if (!look) return false;
    BuildIngredient(root, *look);
    return true;
}

// Registration uses this same rule, so code that loads an ingredient should get its path here and
// not spell it out.
std::string IngredientTemplatePath(IngredientType type) { return "Ingredients/" + EnumToString(type); }

const std::vector<IngredientType>& AuthoredIngredientTypes() {
    // Collected once from the rows, in table order; later calls return the same list.
    static const std::vector<IngredientType> types = [] {
        std::vector<IngredientType> out;
        for (const Look& look : Looks()) out.push_back(look.type);
        return out;
    }();
    return types;
}

engine::Color IngredientColor(IngredientType type) {
    for (const Look& look : Looks())
        if (look.type == type) return look.color;
    // A neutral grey for types without a row, so callers need no check of their own.
    return Color(0.6f, 0.6f, 0.6f, 1.0f);
}

// Registers the shared objects first and then one template per row. The mesh table is filled along
// the way and handed over at the end.
void RegisterIngredientTemplates() {
    engine::Assets::RegisterTemplate(kCutEffectPath, BuildCutEffect);
    engine::Assets::RegisterTemplate(kIngredientsBakerPath, BuildBaker);
    engine::Assets::RegisterTemplate(kKitchenScalesPath, BuildScales);
    engine::Assets::RegisterTemplate(kHandPath, BuildHand);
    auto table = std::make_unique<IngredientMeshContainer>();
    table->SetName(IngredientMeshContainer::FileName());
    for (const Look& look : Looks()) {
        engine::Assets::RegisterTemplate(IngredientTemplatePath(look.type),
                                         [&look](GameObject& root) { BuildIngredient(root, look); });
        // The shapes have no painted seams to close: the same mesh serves both.
        Mesh* mesh = BuildMesh(look);
        table->ingredientMeshInfos.push_back({look.type, mesh, mesh});
    }
    // The move gives the table away and leaves the pointer empty, so all rows must be in it before
    // this line.
    engine::Assets::RegisterAsset(IngredientMeshContainer::FileName(), std::move(table));
}

}  // namespace kitchen::content
