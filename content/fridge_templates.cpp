/*
 * Builds the fridge station's object trees in code and registers the builders under asset paths. A
 * builder gets a root object, names it, attaches components and hands them their child objects.
 * The stage builder loads the page by path and gives the special-compartment controller a list of
 * paths, so the path functions are what ties the pieces together: registration and lookup have to
 * go through the same ones. Ordinary and special compartments share the helper that lays out
 * ingredients.
 */
#include "content/fridge_templates.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "content/ingredient_templates.h"
#include "content/kitchen_art.h"
#include "content/stage_templates.h"
#include "core/assets/resource_manager.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "foundation/input/collider_button.h"
#include "foundation/scene/game_layers.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/tweens/mtween_position.h"
#include "foundation/tweens/mtween_scale.h"
#include "stations/ingredients/fridge/fridge_level_stage.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// A fridge page's grid area and the distance between pages. The pages out of
// view stand in the row of tables: two stages apart, the next page stays clear
// of the cutting board beside the fridge, where what the fridge sends lands.
constexpr float kAreaX = kFridgeCellWidth * kFridgeCellsByX;
// With the header's grid the area is 1.7 * 4 = 6.8 wide and 1.5 * 3 = 4.5 deep. The panel, body
// and door sizes and the special compartment's place all follow from these two.
constexpr float kAreaZ = kFridgeCellDepth * kFridgeCellsByZ;
constexpr float kPageDistance = 2.0f * kStageWidth;
constexpr const char* kFridgeViewsPath = "fridge/views/";
// The largest extent an ingredient gets in its compartment.
constexpr float kIngredientSizeInFridge = 0.7f;

// Puts an underscore before each capital except a leading one and lowers every letter: "PineApple"
// gives "pine_apple", "Pineapple" gives "pineapple". Capitals in a row are split too, so "ABC"
// gives "a_b_c". Digits and other characters pass through, and an empty name stays empty.
std::string SnakeCase(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // The casts matter because the cctype functions are undefined for negative values, which a
        // plain char can hold.
        if (std::isupper(static_cast<unsigned char>(c)) && i > 0) out += '_';
        out += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

void Paint(GameObject& go, engine::Mesh* mesh, const Color& color, const std::string& materialName) {
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* material = engine::Material::Create("Standard", materialName);
    material->SetColor(color);
    go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
}

// Makes a coloured box under parent, at a position local to it. The size goes into the mesh and
// not the transform, so the local scale stays free for animation: a compartment's cover runs from
// scale 0 to 1 and ends at its full size. No collider is added; callers that want taps add their
// own and repeat the size.
GameObject* Block(GameObject& parent, const std::string& name, const Vector3& position, const Vector3& size,
                  const Color& color) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    Paint(*go, engine::MeshShapes::Box(size, name), color, name);
    return go;
}

// A composite of one position tween of target, from one local position to another.
MTweens::MTweenAnimation* Slide(GameObject& owner, engine::Transform* target, const Vector3& from, const Vector3& to,
                                float seconds) {
    auto* animation = owner.AddComponent<MTweens::MTweenAnimation>();
    auto* tween = owner.AddComponent<MTweens::MTweenPosition>();
    // The target need not be the owner: the closing animation sits on an object of its own and
    // moves the door.
    tween->target = target;
    tween->startPosition = from;
    tween->endPosition = to;
    tween->duration = seconds;
    tween->easingMethod = MTweens::EasingMethod::EaseOut;
    tween->easingType = MTweens::EasingType::Quadratic;
    animation->tweensInfos.push_back({0.0f, tween});
    // Comes last, once the tween has its duration and stands in the list, so that the
    // recalculation sees both.
    animation->RecalculateDuration();
    return animation;
}

int LayerOf(const char* name) { return engine::LayerMask::NameToLayer(name); }

// Lays count ingredients of the type in a row across the compartment's area
// (width along x from the pivot cell's centre), resting in it.
std::vector<Cuttable*> FillWithIngredients(GameObject& root, IngredientType type, int count, float width) {
    std::vector<Cuttable*> made;
    // An empty compartment gets no ingredients, whatever count was asked for.
    if (type == IngredientType::None) return made;
    // The left edge of the pivot cell, -0.85. The row starts here and not at half of width,
    // because the root's origin is the first cell's centre even when the compartment is two cells
    // wide.
    const float first = -kFridgeCellWidth * 0.5f;
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Ingredient" + std::to_string(i), root.GetTransform());
        // Types without an ingredient object end here: the half-made object is destroyed and the
        // ones finished before it are returned, so the caller gets a shorter or empty list and
        // still builds its tray.
        if (!BuildIngredientObject(*go, type)) {
            engine::Destroy(go);
            return made;
        }
        // From here on the Cuttable, MeshFilter and Rigidbody are used without a check, so
        // BuildIngredientObject has to have added all three whenever it returns true. Only the
        // mesh itself may be missing, and then counts as a unit cube.
        auto* cuttable = go->GetComponent<Cuttable>();
        engine::Mesh* mesh = go->GetComponent<engine::MeshFilter>()->GetSharedMesh();
        const Vector3 size = mesh ? mesh->GetBounds().size() : Vector3(1.0f);
        // The 0.01 keeps the division below from meeting a zero extent. Scaling works both ways: a
        // mesh 1.4 at its longest gets 0.7 / 1.4 = 0.5, one of 0.35 gets 2.
        const float largest = std::max({size.x, size.y, size.z, 0.01f});
        const float scale = kIngredientSizeInFridge / largest;
        go->GetTransform()->SetLocalScale(Vector3(scale));
        // Has to match the transform's scale, so that the ingredient's target size is the one it
        // already has in the fridge.
        cuttable->targetLocalScale = Vector3(scale);
        // Each ingredient stands in the middle of its share of the width. Two in 1.7 land at
        // -0.425 and 0.425; four in 3.4 land at -0.425, 0.425, 1.275 and 2.125.
        const float x = first + width * (float(i) + 0.5f) / float(count);
        // Neighbours are staggered by 0.2 * 1.5 * 0.5 = 0.15 to the front and the back in turn.
        const float z = (i % 2 == 0 ? -0.2f : 0.2f) * kFridgeCellDepth * 0.5f;
        // 0.15 is the height of the tray's top face; adding half the scaled height rests a mesh
        // centred on its origin on it.
        go->GetTransform()->SetLocalPosition(Vector3(x, 0.15f + size.y * scale * 0.5f, z));
        // At rest in the fridge until a spawner sends it.
        auto* body = go->GetComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        made.push_back(cuttable);
    }
    return made;
}

// The resource table's count wins. Without an entry it is two per cell across, so 2 for a single
// and 4 for a wide compartment, and 0 for an empty one.
int IngredientsCountOf(const FridgeContainerKind& kind) {
    ResourceManager::FridgeContainerInfo info;
    if (ResourceManager::Instance()->TryGetFridgeContainerInfo(kind, info)) return info.ingredientsCount;
    return kind.ingredientType == IngredientType::None ? 0 : 2 * kind.size.x;
}

// A tray of its cells with the ingredients in it and a lid that slides over
// it (the cover's end state) or stands back behind it (its begin state).
void BuildCompartment(GameObject& root, const FridgeContainerKind& kind) {
    root.SetName(FridgeContainerPath(kind));
    root.SetLayer(LayerOf(GameLayers::CONTAINER));
    auto* container = root.AddComponent<FridgeContainer>();
    container->fridgeContainerData = kind;
    // A size of zero or less counts as one cell, so the tray and its collider never collapse.
    container->sizeByX = std::max(1, kind.size.x);
    container->sizeByZ = std::max(1, kind.size.y);
    container->ingredientType = kind.ingredientType;

    // For a compartment two cells wide, width is 3.4 and the centre below moves to (3.4 - 1.7) / 2
    // = 0.85 along x. A second row would move it by -0.75 along z, as rows run towards negative z.
    // A single cell keeps its centre at the origin.
    const float width = kFridgeCellWidth * float(container->sizeByX);
    const float depth = kFridgeCellDepth * float(container->sizeByZ);
    // The pivot is the centre of the top-left cell; the tray covers all its cells.
    const Vector3 centre((width - kFridgeCellWidth) * 0.5f, 0.0f, -(depth - kFridgeCellDepth) * 0.5f);
    // A little smaller than the cells, so neighbouring trays stay apart: 1.7 * 0.06 = 0.102 across
    // and 1.5 * 0.08 = 0.12 in depth.
    const Vector3 traySize(width * 0.94f, 0.15f, depth * 0.92f);
    const Color trayColor = kind.ingredientType == IngredientType::None ? Color(0.82f, 0.88f, 0.92f, 1.0f)
                                                                       : Color(0.93f, 0.97f, 1.0f, 1.0f);
    GameObject* tray = Block(root, "Tray", centre + Vector3(0.0f, 0.075f, 0.0f), traySize, trayColor);
    tray->SetLayer(LayerOf(GameLayers::CONTAINER));
    // The tray's floor takes the taps that miss the ingredients lying on it.
    auto* floor = root.AddComponent<engine::BoxCollider>();
    // The collider sits on the root beside the FridgeContainer, not on the tray child, so it has
    // to repeat the tray's offset as well as its size.
    floor->SetSize(traySize);
    floor->SetCenter(centre + Vector3(0.0f, 0.075f, 0.0f));

    for (Cuttable* ingredient : FillWithIngredients(root, kind.ingredientType, IngredientsCountOf(kind), width))
        container->ingredients.emplace_back(ingredient);

    // The cover grows shut over the tray; open, it is gone.
    GameObject* lid = Block(root, "Cover", centre + Vector3(0.0f, 0.45f, 0.0f),
                            Vector3(width * 0.96f, 0.08f, depth * 0.94f), Color(0.72f, 0.86f, 0.96f, 1.0f));
    // Matches the tween's start scale. Without it the cover would lie shut over the ingredients
    // until the animation first ran.
    lid->GetTransform()->SetLocalScale(Vector3(0.0f));
    auto* cover = lid->AddComponent<MTweens::MTweenAnimation>();
    auto* grow = lid->AddComponent<MTweens::MTweenScale>();
    grow->target = lid->GetTransform();
    grow->startScale = Vector3(0.0f);
    grow->endScale = Vector3(1.0f);
    grow->duration = 0.25f;
    cover->tweensInfos.push_back({0.0f, grow});
    cover->RecalculateDuration();
    container->coverAnimation = cover;
}

// Builds one page: an empty parent for compartments, another for the back panel, the grid's
// measures and a table from look to panel template.
void BuildFridgeCell(GameObject& root) {
    root.SetName("FridgeCell");
    auto* cell = root.AddComponent<FridgeCell>();
    cell->containersRoot = GameObject::Create("Containers", root.GetTransform())->GetTransform();
    cell->viewParent = GameObject::Create("View", root.GetTransform())->GetTransform();
    // The empty kind is one cell, which FridgeContainerPath turns into "fridge/containers/empty".
    cell->emptyContainerData = FridgeContainerKind(IngredientType::None, {1, 1});
    cell->containersAreaSizeByX = kAreaX;
    cell->containersAreaSizeByZ = kAreaZ;
    cell->cellsCountByX = kFridgeCellsByX;
    cell->cellsCountByZ = kFridgeCellsByZ;
    // A back panel per look, below the compartments.
    struct Look {
        FridgeViewType type;
        Color color;
    };
    const Look looks[] = {{FridgeViewType::Default, {0.88f, 0.93f, 0.97f, 1.0f}},
                          {FridgeViewType::Tropical, {0.55f, 0.85f, 0.6f, 1.0f}},
                          {FridgeViewType::Pirate, {0.55f, 0.4f, 0.3f, 1.0f}},
                          {FridgeViewType::Halloween, {0.95f, 0.55f, 0.15f, 1.0f}}};
    for (const Look& look : looks) {
        const std::string path = std::string(kFridgeViewsPath) + EnumToString(look.type);
        // This builder can run more than once, so a panel path registered by an earlier run is
        // left alone. The lambda copies the look because the array is local and gone by the time a
        // later load calls it.
        if (!engine::Assets::HasTemplate(path))
            engine::Assets::RegisterTemplate(path, [look](GameObject& view) {
                // Centred at -0.1 and 0.2 thick, the panel has its top face at 0, where the trays'
                // undersides are. It reaches 0.2 past the grid on each side.
                Block(view, "Panel", Vector3(0.0f, -0.1f, 0.0f), Vector3(kAreaX + 0.4f, 0.2f, kAreaZ + 0.4f),
                      look.color);
            });
        // Loading has to follow the registration above, which is what makes the path known.
        cell->viewInfos.push_back({look.type, engine::Assets::Load<GameObject>(path)});
    }
}

// A locked compartment of a premium ingredient with its price button and lock.
void BuildSpecialContainer(GameObject& root, SpecialFridgeType type) {
    root.SetName(SpecialFridgeContainerPath(type));
    root.SetLayer(LayerOf(GameLayers::CONTAINER));
    auto* container = root.AddComponent<SpecialFridgeContainer>();
    // One cell wide but two cells deep, 3.0, and centred on the root, unlike ordinary
    // compartments, whose origin is their first cell.
    const Vector3 traySize(kFridgeCellWidth * 0.94f, 0.15f, kFridgeCellDepth * 2.0f);
    Block(root, "Tray", Vector3(0.0f, 0.075f, 0.0f), traySize, Color(1.0f, 0.9f, 0.55f, 1.0f));
    auto* collider = root.AddComponent<engine::BoxCollider>();
    collider->SetSize(traySize);
    collider->SetCenter(Vector3(0.0f, 0.075f, 0.0f));
    for (Cuttable* ingredient : FillWithIngredients(root, SpecialFridgeIngredient(type), 2, kFridgeCellWidth))
        container->ingredients.emplace_back(ingredient);

    // The tray's outline, only 0.15 - 0.07 = 0.08 thick, hangs over the ingredients, and its alpha
    // of 0.6 lets them show through.
    GameObject* lock = Block(root, "Lock", Vector3(0.0f, 0.5f, 0.0f), traySize + Vector3(0.0f, -0.07f, 0.0f),
                             Color(0.95f, 0.75f, 0.2f, 0.6f));
    // Centred at z -1.8 and 0.6 deep, the button runs from -2.1 to -1.5 and so begins where the
    // tray's front edge ends.
    GameObject* button = Block(root, "PriceButton", Vector3(0.0f, 0.7f, -kFridgeCellDepth * 1.2f),
                               Vector3(1.2f, 0.2f, 0.6f), Color(0.3f, 0.75f, 0.35f, 1.0f));
    button->SetLayer(LayerOf(GameLayers::ColliderButton));
    button->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.2f, 0.2f, 0.6f));
    container->colliderButton = button->AddComponent<ColliderButton>();
    container->priceLabels.emplace_back(button->AddComponent<engine::Text>());
    // Each state names the objects that belong to it: lock and button while on sale, the lock
    // alone during the purchase, nothing once bought. A new part of the locked look has to be
    // added to every state that shows it.
    container->stateInfos.push_back({SpecialFridgeContainer::State::PurchaseButton, {lock, button}, nullptr});
    container->stateInfos.push_back({SpecialFridgeContainer::State::PurchaseContainer, {lock}, nullptr});
    container->stateInfos.push_back({SpecialFridgeContainer::State::Purchased, {}, nullptr});
}

// Feeds both the template registration and the stage's controller, so every path the controller
// holds has a template. A new type needs an entry here and a case in SpecialFridgeIngredient, or
// its tray stays empty.
const SpecialFridgeType kSpecialTypes[] = {SpecialFridgeType::Pineapple, SpecialFridgeType::Clam,
                                           SpecialFridgeType::Avocado,   SpecialFridgeType::Lobster,
                                           SpecialFridgeType::Eel,       SpecialFridgeType::Crab,
                                           SpecialFridgeType::Artichoke};

void BuildFridgeStage(GameObject& root) {
    root.SetName("Fridge");
    auto* stage = root.AddComponent<FridgeLevelStage>();
    DressStage(*stage);
    stage->ingredientsContainerTranslateDelay = 0.5f;

    // The camera looks down into the open fridge from the front.
    auto pose = [&root](const std::string& name, const Vector3& position, float pitch) {
        engine::Transform* t = GameObject::Create(name, root.GetTransform())->GetTransform();
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles(Vector3(pitch, 0.0f, 0.0f));
        return t;
    };
    const Vector3 fridgeCentre(kStageWidth * 0.5f, 0.0f, 0.6f);
    // Height, distance and pitch belong together. At 66 degrees the view line from 13.5 up meets
    // the floor about 13.5 / tan 66 = 6.0 ahead, so from z -5.6 it aims about 0.4 behind the
    // fridge's centre. Raising the camera alone would push that point further back.
    stage->defaultCameraTransform = pose("CameraPose", fridgeCentre + Vector3(0.0f, 13.5f, -5.6f), 66.0f);
    stage->loadingCameraTransform = stage->defaultCameraTransform;
    // The listed opening types and the loading view share one transform, so moving the default
    // pose moves them all.
    for (FridgeOpeningType opening : {FridgeOpeningType::None, FridgeOpeningType::OneRow, FridgeOpeningType::TwoRows,
                                      FridgeOpeningType::ThreeRows})
        stage->fridgeOpeningTypeToCameraTransform.push_back({opening, stage->defaultCameraTransform});
    // With the special compartment the fridge moves left and the compartment
    // stands at its right: the camera looks at the middle of both, from far
    // enough back that both outer columns fit the portrait view.
    stage->cameraTransformForSpecialContainer =
        pose("CameraPoseSpecial", fridgeCentre + Vector3(0.1f, 17.5f, -7.2f), 66.0f);

    // Body, pages and door hang under this parent, so shifting it moves the whole fridge. The
    // special compartment hangs under the stage's root instead and stays where it is.
    GameObject* parent = GameObject::Create("FridgeParent", root.GetTransform());
    parent->GetTransform()->SetLocalPosition(fridgeCentre);
    stage->fridgeParent = parent->GetTransform();
    // Moved by -0.9, the body's right edge comes to 3.8 - 0.9 = 2.9 from the centre, just where
    // the special tray begins (3.7 - 0.8). Change this together with the special fridge's position
    // below.
    stage->fridgeParentPositionForSpecialContainer = fridgeCentre + Vector3(-0.9f, 0.0f, 0.0f);
    Block(*parent, "FridgeBody", Vector3(0.0f, -0.45f, 0.0f), Vector3(kAreaX + 0.8f, 0.7f, kAreaZ + 0.8f),
          palette::kFridgeWhite);

    GameObject* fridgeObject = GameObject::Create("FridgeNew", parent->GetTransform());
    auto* fridge = fridgeObject->AddComponent<FridgeNew>();
    stage->fridgeNew = fridge;
    GameObject* containers = GameObject::Create("Pages", fridgeObject->GetTransform());
    fridge->containersRoot = containers->GetTransform();
    fridge->containersDistance = kPageDistance;
    fridge->containersAreaSizeByZ = 0.0f;
    // Resolved while the stage is being built, so the page template has to be registered by then.
    fridge->fridgeCellTemplate = engine::Assets::Load<FridgeCell>(kFridgeCellPath);
    // The door's underside at 0.55 clears the closed covers, whose tops are at 0.45 + 0.04 = 0.49.
    // It is created in the shut position, where the opening animation starts.
    GameObject* door = Block(*fridgeObject, "Door", Vector3(0.0f, 0.6f, 0.0f),
                             Vector3(kAreaX + 0.8f, 0.1f, kAreaZ + 0.8f), Color(0.8f, 0.9f, 0.98f, 1.0f));
    // The lid slides back behind the fridge to open it.
    const Vector3 doorOpen(0.0f, 0.6f, kAreaZ + 6.0f);
    fridge->openAnimation = Slide(*door, door->GetTransform(), Vector3(0.0f, 0.6f, 0.0f), doorOpen, 0.35f);
    // Closing gets an object of its own, so the door carries just the opening animation and its
    // tween. Start and end are swapped, so each animation begins where the other stops.
    GameObject* closer = GameObject::Create("CloseAnimation", fridgeObject->GetTransform());
    fridge->closeAnimation = Slide(*closer, door->GetTransform(), doorOpen, Vector3(0.0f, 0.6f, 0.0f), 0.35f);

    GameObject* special = GameObject::Create("SpecialFridge", root.GetTransform());
    special->GetTransform()->SetLocalPosition(fridgeCentre + Vector3(kAreaX * 0.5f + 0.3f, 0.0f, 0.0f));
    auto* controller = special->AddComponent<SpecialFridgeController>();
    controller->containerParent = GameObject::Create("Container", special->GetTransform())->GetTransform();
    for (SpecialFridgeType type : kSpecialTypes) {
        SpecialFridgeController::ContainerInfo info;
        info.fridgeType = type;
        // Only the path is stored; no special compartment is loaded while the stage is built.
        info.asset.path = SpecialFridgeContainerPath(type);
        controller->containerInfos.push_back(info);
    }
    stage->specialFridgeController = controller;

    auto flights = [](BaseIngredientsSpawnController& spawner) {
        spawner.ingredientSpawnAnimations = {{{{3.5f, 0.3f}, {3.0f, 0.75f}}, 0.55f},
                                             {{{4.2f, 0.25f}, {2.6f, 0.8f}}, 0.65f}};
        spawner.objectsDrag = 0.5f;
        spawner.objectsAngularDrag = 0.5f;
        spawner.downscaleIngredientDuration = 0.2f;
        spawner.upscaleIngredientDuration = 0.2f;
        spawner.downscaleIngredientEffectTemplate = engine::Assets::Load<GameObject>(kCutEffectPath);
        spawner.minDelta = 12.0f;
    };
    auto* scalesSpawner = GameObject::Create("ScalesSpawner", root.GetTransform())->AddComponent<IngredientsSpawnController>();
    // The shared settings go first because they also set the flight curves, which the next
    // statement replaces. In the other order this spawner would keep the common curves; the
    // skewer's spawner does keep them.
    flights(*scalesSpawner);
    // A landed ingredient leaves with the curve's end direction as its speed:
    // these come down onto the board from right above their spot, so it drops
    // where it was meant to instead of sliding or rolling off sideways.
    scalesSpawner->ingredientSpawnAnimations = {{{{3.5f, 0.3f}, {2.0f, 1.0f}}, 0.55f},
                                                {{{4.2f, 0.25f}, {1.8f, 1.0f}}, 0.65f}};
    stage->ingredientsSpawnController = scalesSpawner;
    auto* skewerSpawner =
        GameObject::Create("SkewerSpawner", root.GetTransform())->AddComponent<SkewerIngredientsSpawnController>();
    flights(*skewerSpawner);
    stage->skewerIngredientsSpawnController = skewerSpawner;
}

}  // namespace

// Only the width reaches the path. Sizes {2, 1} and {2, 2} give the same one, and any width of two
// or more counts as wide.
std::string FridgeContainerPath(const FridgeContainerKind& kind) {
    const std::string name = kind.ingredientType == IngredientType::None ? "empty" : SnakeCase(EnumToString(kind.ingredientType));
    return "fridge/containers/" + name + (kind.size.x >= 2 ? "_wide" : "");
}

void BuildFridgeCompartment(GameObject& root, const FridgeContainerKind& kind) { BuildCompartment(root, kind); }

std::string SpecialFridgeContainerPath(SpecialFridgeType type) {
    return "fridge/special/" + SnakeCase(EnumToString(type));
}

IngredientType SpecialFridgeIngredient(SpecialFridgeType type) {
    // The two enums spell the pineapple differently, so the match has to be by case and not by
    // name. A type without a case gives None, which leaves its tray empty.
    switch (type) {
        case SpecialFridgeType::Pineapple: return IngredientType::PineApple;
        case SpecialFridgeType::Clam: return IngredientType::Clam;
        case SpecialFridgeType::Avocado: return IngredientType::Avocado;
        case SpecialFridgeType::Lobster: return IngredientType::Lobster;
        case SpecialFridgeType::Eel: return IngredientType::Eel;
        case SpecialFridgeType::Crab: return IngredientType::Crab;
        case SpecialFridgeType::Artichoke: return IngredientType::Artichoke;
        default: return IngredientType::None;
    }
}

void RegisterFridgeTemplates() {
    // The None member is registered as well, giving "empty" and "empty_wide".
    for (const auto& member : EnumMembers<IngredientType>()) {
        const IngredientType type = member.value;
        for (int width : {1, 2}) {
            const FridgeContainerKind kind(type, {width, 1});
            // The kind is captured by copy, as it lives only for this pass of the loop while the
            // builder is kept.
            engine::Assets::RegisterTemplate(FridgeContainerPath(kind),
                                             [kind](GameObject& root) { BuildCompartment(root, kind); });
        }
    }
    for (SpecialFridgeType type : kSpecialTypes)
        engine::Assets::RegisterTemplate(SpecialFridgeContainerPath(type),
                                         [type](GameObject& root) { BuildSpecialContainer(root, type); });
    engine::Assets::RegisterTemplate(kFridgeCellPath, BuildFridgeCell);
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::Fridge), BuildFridgeStage);
}

}  // namespace kitchen::content
