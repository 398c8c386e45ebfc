/*
 * Builds the cutting stage in code: its knives, hands, particle trail, board, bonus knife offer
 * and screen UI. RegisterCuttingStageTemplates ties builder functions to asset paths, and
 * BuildCuttingStage later puts the stage together from the board and the offer. The board loads
 * its knife, hand and trail by path, so those templates have to be registered before a stage is
 * built. Positions on the stage derive from the board constants and the stage width, and the
 * knife's parts rely on the board's top height. AddCuttingStageUI is separate and attaches the
 * stage's UI to a given screen.
 */
#include "content/cutting_stage_templates.h"

#include <memory>
#include <tuple>
#include <vector>

#include "content/kitchen_art.h"
#include "content/ui_art.h"
#include "core/game_screen/game_screen.h"
#include "content/stage_templates.h"
#include "core/movers/mover.h"
#include "core/movers/mover_position.h"
#include "economy/items/knife_shop_item.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/runtime_assets.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_canvas_group.h"
#include "foundation/tweens/mtween_ui_scale.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "stations/ingredients/cutting/ui_cutting_board_level_stage.h"
#include "stations/ingredients/progress/staged_progress_bar.h"
#include "foundation/input/collider_button.h"
#include "foundation/scene/game_layers.h"
#include "foundation/scene/trigger_handler.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/tweens/mtween_position.h"
#include "stations/ingredients/cutting/cutting_board.h"
#include "stations/ingredients/cutting/cutting_board_level_stage.h"
#include "stations/ingredients/cutting/objects_spawner.h"
#include "stations/ingredients/hands/hand.h"
#include "stations/ingredients/hands/hand_place.h"
#include "stations/ingredients/knife/blade_pusher.h"
#include "stations/ingredients/scales/kitchen_scales_container.h"
#include "stations/ingredients/knife/knife.h"
#include "stations/ingredients/knife/special_knife_controller.h"
#include "stations/ingredients/knife/tirgger_cutter.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The board's top face above its pivot, and its size.
constexpr float kBoardTop = 0.24f;
// Width runs along x and depth along z. The collider, rails, trigger zones, knife limits and the
// offer's place all follow from these two, but the board's art has a fixed scale and has to be
// matched by hand.
constexpr float kBoardWidth = 4.8f;
constexpr float kBoardDepth = 3.0f;
// How high the knife hangs while lifted, and how far a chop raises the blade.
constexpr float kKnifeLifted = 1.6f;
// Chopping adds this on top of the height that lowering leaves, as the two move different
// transforms.
constexpr float kChopHeight = 0.5f;
// The drawn blade, the cutting trigger, the scrapers and the hand's place share this length, so
// they stay in line when it changes.
constexpr float kBladeLength = 2.4f;
constexpr float kBladeHeight = 0.6f;

// The key goes into the asset path as well as into object and mesh names, so it has to be unique
// among all knives.
struct KnifeLook {
    const char* key;
    Color blade;
    Color handle;
    // Bonus knives chop with a ladder of their own.
    bool ownLadder = false;
    // Multiplies the chop time, so values below 1 chop faster. Both pace and push are read by
    // OwnLadder alone and do nothing for a knife without ownLadder.
    float pace = 1.0f;
    float push = 1.0f;
};

// The registered builders keep references to these entries, as they do for the bonus knives, so
// both tables must live as long as the program.
const KnifeLook kShopKnives[] = {
    {"chef", palette::kSteel, palette::kCharcoal},
    {"santoku", {0.9f, 0.92f, 0.95f, 1.0f}, palette::kWood},
    {"cleaver", {0.7f, 0.72f, 0.78f, 1.0f}, {0.35f, 0.2f, 0.12f, 1.0f}},
    {"golden", {1.0f, 0.82f, 0.3f, 1.0f}, {0.45f, 0.1f, 0.1f, 1.0f}},
};

struct BonusKnife {
    SpecialKnifeType type;
    KnifeLook look;
};

// The last two numbers of each look are pace and push: lava takes 0.7 of the base chop time and
// pushes with twice the base force.
const BonusKnife kBonusKnives[] = {
    {SpecialKnifeType::Crystal, {"crystal", {0.6f, 0.95f, 1.0f, 1.0f}, {0.3f, 0.5f, 0.9f, 1.0f}, true, 0.8f, 1.2f}},
    {SpecialKnifeType::Lava, {"lava", {1.0f, 0.45f, 0.1f, 1.0f}, {0.2f, 0.1f, 0.1f, 1.0f}, true, 0.7f, 2.0f}},
    {SpecialKnifeType::Twig, {"twig", {0.55f, 0.4f, 0.2f, 1.0f}, {0.3f, 0.5f, 0.2f, 1.0f}, true, 1.2f, 0.8f}},
    {SpecialKnifeType::Tech, {"tech", {0.3f, 0.8f, 1.0f, 1.0f}, {0.15f, 0.15f, 0.2f, 1.0f}, true, 0.6f, 1.5f}},
};

// Registration and BonusItem both go through this function, which keeps the path a bonus item
// names equal to the one its template is registered under.
std::string KnifePath(const char* key) { return std::string("knives/knife_") + key; }

GameObject* Child(GameObject& parent, const std::string& name, const Vector3& local = Vector3(0.0f)) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(local);
    return go;
}

// Moves target's local position from one height to another.
MTweens::MTweenPosition* HeightTween(GameObject& on, engine::Transform* target, float from, float to, float seconds,
                                     MTweens::LoopType loop) {
    // Both ends have x and z at 0, which fits Lift and Blade, whose own local x and z are 0, so
    // they move straight up and down.
    auto* tween = on.AddComponent<MTweens::MTweenPosition>();
    tween->target = target;
    tween->space = MTweens::Space::Local;
    tween->startPosition = Vector3(0.0f, from, 0.0f);
    tween->endPosition = Vector3(0.0f, to, 0.0f);
    tween->duration = seconds;
    tween->loopType = loop;
    return tween;
}

// The tween starts at time 0 of the animation. The animation's duration is passed separately from
// the tween's, so a caller that changes one has to look at the other.
MTweens::MTweenAnimation* Animation(GameObject& on, MTweens::MTween* tween, float duration, bool endless) {
    auto* animation = on.AddComponent<MTweens::MTweenAnimation>();
    animation->tweensInfos.push_back({0.0f, tween});
    animation->duration = duration;
    animation->useInfinityTime = endless;
    return animation;
}

// A drawn particle effect on go: lifetime, speed and size ranges, colour,
// and emission over time (0 for a burst-only effect).
engine::ParticleSystem* Effect(GameObject& go, engine::ParticleRange lifetime, engine::ParticleRange speed,
                               engine::ParticleRange size, const Color& color, float rate, bool loop) {
    // The effect does not start by itself. A caller that wants it to must set playOnAwake after
    // this call, as BuildUnloadTrail does.
    auto* particles = go.AddComponent<engine::ParticleSystem>();
    particles->main.loop = loop;
    particles->main.playOnAwake = false;
    particles->main.startLifetime = lifetime;
    particles->main.startSpeed = speed;
    particles->main.startSize = size;
    particles->main.startColor = color;
    particles->emission.rateOverTime = rate;
    go.AddComponent<engine::ParticleSystemRenderer>();
    return particles;
}

// Builds three tiers, each needing more cuts, pushing harder and chopping faster than the one
// before. For lava (pace 0.7, push 2) the cut counts are 5, 7 and 9, the forces 2, 2.8 and 3.6,
// and the times about 0.14, 0.108 and 0.088. The loop's count must match the number of angles.
std::vector<RageSettings> OwnLadder(const KnifeLook& look) {
    std::vector<RageSettings> ladder;
    const float angles[] = {0.0f, 15.0f, 30.0f};
    for (int i = 0; i < 3; ++i) {
        RageSettings tier;
        tier.rageIndex = i;
        tier.cutCountToNextRage = 5 + 2 * i;
        tier.pushForce = look.push * (1.0f + 0.4f * i);
        tier.animationTime = 0.2f * look.pace / (1.0f + 0.3f * i);
        tier.yAxisRotationAngle = angles[i];
        ladder.push_back(tier);
    }
    return ladder;
}

// A knife whose pivot rests on the board: the turning part, the lifting
// part and the chopping blade with its trigger below, the scraping
// colliders, the hand's place on the handle and the chop's spray.
void BuildKnife(GameObject& root, const KnifeLook& look) {
    // Turn, Lift and Blade are nested so that turning, lowering and chopping each have a transform
    // of their own. If lowering and chopping shared one, their height tweens would overwrite each
    // other.
    root.SetName(std::string("Knife_") + look.key);
    GameObject* turn = Child(root, "Turn");
    GameObject* lift = Child(*turn, "Lift", {0.0f, kKnifeLifted, 0.0f});
    GameObject* blade = Child(*lift, "Blade");
    const std::vector<Vector2> outline = {{-kBladeLength * 0.5f, 0.0f},
                                          {kBladeLength * 0.5f, 0.0f},
                                          {kBladeLength * 0.5f, kBladeHeight},
                                          {-kBladeLength * 0.35f, kBladeHeight * 0.95f}};
    AddShape(*blade, "Edge", engine::MeshShapes::Prism(outline, 0.05f, std::string("KnifeBlade_") + look.key),
             look.blade, {0.0f, 0.0f, -0.025f});
    // The handle is 1.0 long and centred half of that behind the blade, so it spans x -2.2 to -1.2
    // and meets the blade's rear end at -1.2.
    AddShape(*blade, "Handle", engine::MeshShapes::Box({1.0f, 0.24f, 0.22f}, std::string("KnifeHandle_") + look.key),
             look.handle, {-kBladeLength * 0.5f - 0.5f, kBladeHeight * 0.7f, 0.0f});
    // Kinematic, so gravity and collisions leave the blade to its animations.
    blade->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);

    auto* knife = root.AddComponent<Knife>();
    knife->rotateTransform = turn->GetTransform();
    // Exactly one source of tiers applies: a bonus knife fills its own list, while a shop knife
    // leaves the list alone and sets the default flag.
    knife->useDefaultRageSettings = !look.ownLadder;
    if (look.ownLadder) knife->rageSettings = OwnLadder(look);
    knife->cleanSettings.animationTime = 0.2f;
    knife->cleanSettings.cutCountToNextRage = 1000;
    knife->cleanSettings.yAxisRotationAngle = 0.0f;
    knife->moveToCleanBoardTransformSettings.velocity = 8.0f;
    knife->showKnifeMoveVelocity = 10.0f;
    knife->forwardCuttableLayerName = GameLayers::CUTTABLE_FORWEARD;
    knife->backwardCuttableLayerName = GameLayers::CUTTABLE_BACKWARD;
    knife->defaultCuttableLayerName = "Default";

    // Lowering brings the blade's edge onto the board's top.
    knife->moveAnimation = Animation(
        *lift, HeightTween(*lift, lift->GetTransform(), kKnifeLifted, kBoardTop, 0.12f, MTweens::LoopType::None),
        0.12f, false);
    // One chop raises the blade and drops it again; it goes on while held.
    knife->cutAnimation = Animation(
        *blade, HeightTween(*blade, blade->GetTransform(), 0.0f, kChopHeight, 0.5f, MTweens::LoopType::PingPong),
        0.5f, true);

    // The trigger hangs under Blade and so rises and falls with each chop. It spans y -0.2 to 0.8
    // of the blade: with the knife lowered its underside is at 0.04 at the bottom of a chop,
    // inside the board's height of 0.24, and at 0.54 at the top.
    GameObject* trigger = Child(*blade, "Cutter");
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({kBladeLength, 1.0f, 0.3f});
    box->SetCenter({0.0f, 0.3f, 0.0f});
    auto* cutter = trigger->AddComponent<TirggerCutter>();
    cutter->collider = box;
    knife->cutter = cutter;

    // The pusher has a kinematic body of its own, apart from the blade's, because it has to stay
    // at board height while the blade goes up and down.
    GameObject* pusher = Child(*blade, "Pusher");
    auto* pusherBody = pusher->AddComponent<engine::Rigidbody>();
    pusherBody->SetIsKinematic(true);
    // It sweeps on the board's top wherever the blade is lifted to.
    auto* follow = pusher->AddComponent<BladePusher>();
    // This takes Turn, not Blade: Turn lies above both height tweens in the hierarchy, so its
    // height does not change with lowering or chopping.
    follow->blade = turn->GetTransform();
    follow->offset = Vector3(0.0f, kBoardTop, 0.0f);
    follow->body = pusherBody;
    // Makes a wall as long and as high as the blade, standing on the pusher's origin and disabled
    // until something enables it. The three walls are 0.08 thick and 0.12 apart, which leaves gaps
    // of 0.04 between them.
    auto scraper = [&](const char* name, float z) {
        auto* c = Child(*pusher, name, {0.0f, 0.0f, z})->AddComponent<engine::BoxCollider>();
        c->SetSize({kBladeLength, kBladeHeight, 0.08f});
        c->SetCenter({0.0f, kBladeHeight * 0.5f, 0.0f});
        c->SetEnabled(false);
        return c;
    };
    knife->physicsBoxCollider = scraper("Scraper", 0.0f);
    knife->physicsBoxColliderBack = scraper("ScraperBack", 0.12f);
    knife->physicsBoxColliderForward = scraper("ScraperForward", -0.12f);

    // Over the middle of the handle: the handle's top is at y 0.54 and this point at 0.57.
    GameObject* place = Child(*blade, "HandPlace", {-kBladeLength * 0.5f - 0.5f, kBladeHeight * 0.7f + 0.15f, 0.0f});
    knife->handPlace = place->AddComponent<HandPlace>();

    GameObject* spray = Child(*blade, "CutEffect", {0.0f, 0.05f, 0.0f});
    auto* particles = Effect(*spray, {0.15f, 0.3f}, {1.0f, 2.0f}, {0.05f, 0.1f}, Color(1.0f, 1.0f, 1.0f, 0.8f), 0.0f,
                             false);
    particles->main.duration = 0.2f;
    particles->main.gravityModifier = 1.0f;
    // The emission rate is 0, so these 8 particles at the start are all that one play of the
    // effect gives.
    particles->emission.bursts.push_back({0.0f, 8});
    knife->cutEffect = particles;

    // Chopping follows the finger's motion on the board; scraping steps with physics.
    auto* mover = root.AddComponent<Mover>();
    mover->maxVelocity = 14.0f;
    mover->velocityDamping = 12.0f;
    // Chopping gets an area of 4.2 by 2.7, smaller than the board. Scraping below gets 4.8 by 4.0,
    // deeper than the board's 3.0, so a sweep has room beyond the edge. Only the sizes are set
    // here; the transform the areas belong to comes from whoever places the knife.
    mover->restrictiveArea.areaWidth = kBoardWidth - 0.6f;
    mover->restrictiveArea.areaDepth = kBoardDepth - 0.3f;
    auto* scrape = root.AddComponent<MoverPosition>();
    scrape->maxVelocity = 10.0f;
    scrape->velocityDamping = 12.0f;
    scrape->restrictiveArea.areaWidth = kBoardWidth;
    scrape->restrictiveArea.areaDepth = kBoardDepth + 1.0f;
}

void BuildHand(GameObject& root, const Color& color) {
    root.SetName("Hand");
    auto* hand = root.AddComponent<Hand>();
    GameObject* pose = Child(root, "Default");
    AddShape(*pose, "Palm", engine::MeshShapes::Ellipsoid({0.35f, 0.25f, 0.45f}, 10, 6, "KnifeHand"), color,
             {0.0f, 0.1f, 0.0f});
    // A further pose needs its own child of root and an entry here with its pose type.
    hand->_handPoses.push_back({Hand::PoseType::Default, pose});
}

void BuildUnloadTrail(GameObject& root) {
    root.SetName("UnloadTrail");
    // At 20 particles a second living 0.3 to 0.5 seconds, about 6 to 10 are alive at a time.
    auto* particles = Effect(root, {0.3f, 0.5f}, {0.1f, 0.3f}, {0.06f, 0.12f}, Color(1.0f, 0.95f, 0.6f, 0.9f), 20.0f, true);
    // A trail given to a piece runs from the moment it is given.
    particles->main.playOnAwake = true;
    particles->main.duration = 1.0f;
}

// The item is created at run time rather than loaded, and Adopt takes over its ownership, so
// callers must not delete the pointer they get. Every bonus knife comes with the glove hand.
KnifeShopItem* BonusItem(const KnifeLook& look) {
    auto item = std::make_unique<KnifeShopItem>();
    item->SetName(std::string("SpecialKnife_") + look.key);
    item->asset.path = KnifePath(look.key);
    item->handAsset.path = kHandGlovePath;
    return engine::RuntimeAssets::Adopt(std::move(item));
}

CuttingBoard* BuildBoard(GameObject& stageRoot, const Vector3& at) {
    GameObject* root = Child(stageRoot, "CuttingBoard", at);
    GameObject* art = PlaceArt(*root, kCuttingBoardPath, Vector3(0.0f));
    // The colliders below do not depend on the art, so a board whose art is absent still holds its
    // pieces.
    if (art) art->GetTransform()->SetLocalScale(Vector3(3.0f));
    auto* top = root->AddComponent<engine::BoxCollider>();
    top->SetSize({kBoardWidth, kBoardTop, kBoardDepth});
    // Raised by half its height, the box spans y 0 to 0.24, which puts its top face at kBoardTop
    // and the board's pivot at its underside.
    top->SetCenter({0.0f, kBoardTop * 0.5f, 0.0f});
    // Kinematic, so pieces landing on the board cannot push it, while code can still move and tip
    // it.
    root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    // Unseen rails on three sides keep what lands or rolls on the board there;
    // the front, toward the camera, stays open for the scraping.
    constexpr float rail = 0.7f;
    // Each rail is centred on its edge and stands on the top face, from y 0.24 to 0.94: the side
    // rails at x -2.4 and 2.4, the back one at z 1.5.
    for (const auto& [name, size, centre] :
         {std::tuple{"RailLeft", Vector3(0.1f, rail, kBoardDepth), Vector3(-kBoardWidth * 0.5f, kBoardTop + rail * 0.5f, 0)},
          std::tuple{"RailRight", Vector3(0.1f, rail, kBoardDepth), Vector3(kBoardWidth * 0.5f, kBoardTop + rail * 0.5f, 0)},
          std::tuple{"RailBack", Vector3(kBoardWidth, rail, 0.1f), Vector3(0, kBoardTop + rail * 0.5f, kBoardDepth * 0.5f)}}) {
        auto* wall = Child(*root, name)->AddComponent<engine::BoxCollider>();
        wall->SetSize(size);
        wall->SetCenter(centre);
    }

    auto* board = root->AddComponent<CuttingBoard>();
    // The fridge sends its ingredients onto the board as onto scales. They
    // arrive above it, the largest clear of its top, and drop the short way.
    auto* scales = root->AddComponent<KitchenScalesContainer>();
    scales->ingredientsTargetAreaBounds.center = Vector3(0.0f, kBoardTop + 0.55f, 0.0f);
    // The extents of 1.44 and 0.75 are well below the board's half width of 2.4 and half depth of
    // 1.5, which keeps arrivals away from the rails and the open front.
    scales->ingredientsTargetAreaBounds.extents = Vector3(kBoardWidth * 0.3f, 0.05f, kBoardDepth * 0.25f);
    board->defaultTransform = Child(*root, "Default")->GetTransform();
    // The front edge goes over the next vessel; tipping turns the board forward about it.
    // A little ahead of the edge, so what falls off it drops into the vessel's middle.
    board->unloadTransform = StagePoint(*root, "Unload", {0.0f, kBoardTop, -kBoardDepth * 0.5f - 0.3f});
    // Unlike the point above, this one is exactly on the front edge, at z -1.5, because it carries
    // the 35 degree tilt and the edge is the line to tip about.
    board->autoUnloadTransform = StagePoint(*root, "AutoUnload", {0.0f, kBoardTop, -kBoardDepth * 0.5f}, {35.0f, 0, 0});
    board->unloadCameraTransform = StagePoint(*root, "UnloadCamera", {0.0f, 5.0f, -5.5f}, {42.0f, 0.0f, 0.0f});
    board->defaultCameraTransform = StagePoint(*root, "Camera", {0.0f, 5.5f, -6.5f}, {38.0f, 0.0f, 0.0f});
    board->unloadContainerTransform = StagePoint(*root, "UnloadContainer", {0.0f, 1.5f, 0.0f});
    board->objectParentTransform = Child(*root, "Objects")->GetTransform();
    board->centerTransform = Child(*root, "Center")->GetTransform();
    // The height is 0 because a knife's pivot rests at the board's base and its Lift part brings
    // the blade up; adding the board's top here would count it twice. The other knife points of
    // the stage keep y at 0 too.
    board->knifeTransform = StagePoint(*root, "KnifeRest", {1.2f, 0.0f, -1.0f});
    board->cameraTranslateSettings.velocity = 9.0f;
    board->cameraTranslateSettings.angularVelocity = 90.0f;
    board->removeOffset = Vector3(0.0f, 0.0f, 8.0f);
    board->removeTranslateSettings.duration = 0.6f;

    // Makes a zone over the whole board that starts at its top face, so the board's own box lies
    // below it. Heights of 2.0 and 0.6 reach up to y 2.24 and 0.84. Both zones start inactive, and
    // a handler reports nothing until its object is switched on.
    auto trigger = [&](const char* name, float height) {
        GameObject* go = Child(*root, name);
        go->SetLayer(engine::LayerMask::NameToLayer(GameLayers::TRIGGER));
        auto* zone = go->AddComponent<engine::BoxCollider>();
        zone->SetIsTrigger(true);
        zone->SetSize({kBoardWidth, height, kBoardDepth});
        zone->SetCenter({0.0f, kBoardTop + height * 0.5f, 0.0f});
        auto* handler = go->AddComponent<TriggerHandler>();
        go->SetActive(false);
        return handler;
    };
    board->detectObjectsTriggerHandler = trigger("DetectObjectsTrigger", 2.0f);
    board->triggerHandler = trigger("TopTrigger", 0.6f);

    // High drag while cutting soon stops pieces that the blade knocks about. The near-zero values
    // for unloading let them slide off the tipped board.
    board->cutStateObjectsDrag = MinMaxFloat(3.0f, 4.0f);
    board->cutStateObjectsAngularDrag = MinMaxFloat(3.0f, 4.0f);
    board->cutStateChangeDragDuration = 0.4f;
    board->unloadStateObjectsDrag = MinMaxFloat(0.0f, 0.1f);
    board->unloadStateObjectsAngularDrag = MinMaxFloat(0.05f, 0.1f);
    board->unloadStateChangeDragDuration = 0.3f;
    board->unloadParticleSystem = engine::Assets::Load<GameObject>(kUnloadTrailPath);

    // The template's knife stands in until the stage takes the equipped one.
    GameObject* knife = engine::Instantiate(engine::Assets::Load<GameObject>(kKnifeChefPath), root->GetTransform());
    if (knife) {
        // If no knife comes out of the load, the board is still returned, without knife, hand or
        // mover areas. Code using board->knife has to allow for that.
        knife->GetTransform()->SetLocalPosition(board->knifeTransform->GetLocalPosition());
        board->knife = knife->GetComponent<Knife>();
        // The movers got their area sizes in BuildKnife; this ties the areas to the board's
        // centre. Any knife that replaces this one needs the same step, or its limits will not
        // belong to this board.
        if (Knife* k = board->knife.Get())
            for (IMover* m : k->GetComponentsInChildren<IMover>(true)) m->RestrictiveArea().SetAreaTransform(board->centerTransform.Get());
        if (engine::GameObject* hand = engine::Assets::Load<GameObject>(kHandChefPath))
            if (Knife* k = board->knife.Get(); k && k->HandPlace()) k->HandPlace()->CreateHand(hand->GetComponent<Hand>());
    }
    return board;
}

// Has to run after BuildBoard, as it reads the board's position. Its root stays at the stage's
// origin, so the board's local position can be used directly for points under it.
SpecialKnifeController* BuildBonusOffer(GameObject& stageRoot, CuttingBoard& board) {
    GameObject* root = Child(stageRoot, "SpecialKnife");
    auto* offer = root->AddComponent<SpecialKnifeController>();
    // 1.3 beyond the board's right edge, or 3.7 from the stage's middle. The stand, the button,
    // the sparkle and the knife block all share this x.
    const float x = kStageWidth * 0.5f + kBoardWidth * 0.5f + 1.3f;
    engine::Transform* stand = StagePoint(*root, "Stand", {x, 0.0f, -0.6f}, {0.0f, 90.0f, 0.0f});
    // All bonus knives name the same stand, so only one of them can be shown there at a time
    // without overlapping.
    for (const BonusKnife& bonus : kBonusKnives)
        offer->knifeInfos.push_back({bonus.type, BonusItem(bonus.look), stand});
    offer->newHandSpawnTransform = StagePoint(*root, "HandSpawn", {x + 2.0f, 2.5f, -3.0f});
    offer->newHandShowAnimation.duration = 0.4f;
    const Vector3 boardAt = board.GetTransform()->GetLocalPosition();
    // With the board at the stage's middle this is the same place as KnifeAtWork in
    // BuildCuttingStage, so a chosen knife lands where cutting goes on. Change both together.
    offer->newKnifeSelectTransform = StagePoint(*root, "KnifeSelect", boardAt + Vector3(0.0f, 0.0f, -0.3f));
    offer->newKnifeSelectAnimation.duration = 0.4f;
    offer->oldKnifeHideTransform = StagePoint(*root, "OldKnifeHide", boardAt + Vector3(-kBoardWidth * 0.5f - 1.2f, 0, -1));
    offer->oldKnifeHideAnimation.duration = 0.35f;

    GameObject* button = Child(*root, "Offer", {x, 1.0f, -0.6f});
    button->SetLayer(engine::LayerMask::NameToLayer(GameLayers::ColliderButton));
    // The box stands on the ground, from y 0 to 2, with its long side along z, as the knife on the
    // stand is turned by 90 degrees.
    button->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 2.0f, 3.0f});
    offer->colliderButton = button->AddComponent<ColliderButton>();

    GameObject* sparkle = Child(*root, "Sparkle", {x, 0.8f, -0.6f});
    auto* particles = Effect(*sparkle, {0.6f, 1.0f}, {0.2f, 0.5f}, {0.05f, 0.12f}, Color(1.0f, 0.95f, 0.5f, 1.0f), 12.0f,
                             true);
    particles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    particles->shape.radius = 0.8f;
    offer->particleSystem = particles;

    // A hop of the waiting knife to catch the eye.
    auto* hop = HeightTween(*root, stand, 0.0f, 0.35f, 0.25f, MTweens::LoopType::PingPong);
    offer->idleAnimation = Animation(*root, hop, 0.5f, false);
    offer->idleAnimationPlayDelay = 3.0f;

    // Without an offer an empty knife block stands there.
    GameObject* block = AddShape(stageRoot, "KnifeBlock", engine::MeshShapes::Box({0.6f, 0.9f, 0.9f}, "KnifeBlock"),
                                 palette::kWood, {x, 0.45f, -0.6f});
    // The block hangs under the stage and not under the offer's root, so hiding that root would
    // not hide it. It starts hidden and is left to the controller to show.
    block->SetActive(false);
    offer->activeObjectWhenUnavailable.emplace_back(block);
    return offer;
}

// The board comes first, since the scraping point is attached to it and the offer takes its
// position from it.
void BuildCuttingStage(GameObject& root) {
    root.SetName("CuttingBoardStage");
    auto* stage = root.AddComponent<CuttingBoardLevelStage>();
    DressStage(*stage);
    const float middle = kStageWidth * 0.5f;
    CuttingBoard* board = BuildBoard(root, {middle, 0.0f, 0.0f});
    // One object plays both roles: the board being cut on and the container that the stage hands
    // on.
    stage->cuttingBoard = board;
    stage->tablewareContainer = board;
    stage->cuttingBoardTransformOnCut = StagePoint(root, "BoardOnCut", {middle, 0.0f, 0.0f});
    stage->additionalTranslateTransform = StagePoint(root, "CarryBend", {kStageWidth, 3.0f, -0.5f});
    stage->useBezier = true;
    stage->translateSettings.duration = 1.2f;
    stage->knifeMoveDelay = 0.2f;
    stage->finishKnifeTransform = StagePoint(root, "KnifeAtWork", {middle, 0.0f, -0.3f});
    // Given in the board's frame, so it moves with the board. At z 1.1 it lies near the back rail,
    // which leaves almost the whole depth to sweep toward the open front.
    stage->cleanBoardKnifeTransform = StagePoint(*board->GetGameObject(), "KnifeScrape", {0.0f, 0.0f, 1.1f});

    GameObject* spawn = Child(root, "Spawner", {middle, 1.4f, -0.1f});
    // The box gives the spawner a volume and is not drawn, as no renderer is added. It spans y 1.1
    // to 1.7, above the rails' top at 0.94, and at 3.0 by 1.6 it stays inside the board's outline.
    spawn->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Box({3.0f, 0.6f, 1.6f}, "SpawnVolume"));
    stage->objectsSpawner = spawn->AddComponent<ObjectsSpawner>();
    stage->specialKnifeController = BuildBonusOffer(root, *board);
}

}  // namespace

void RegisterCuttingStageTemplates() {
    // The lambda captures a reference to the table entry and not to the loop variable's passing
    // value, so it stays valid after the loop. Looping over a local copy would leave it dangling.
    for (const KnifeLook& look : kShopKnives)
        engine::Assets::RegisterTemplate(KnifePath(look.key), [&look](GameObject& root) { BuildKnife(root, look); });
    for (const BonusKnife& bonus : kBonusKnives)
        engine::Assets::RegisterTemplate(KnifePath(bonus.look.key),
                                         [&bonus](GameObject& root) { BuildKnife(root, bonus.look); });
    // The two hands differ in colour alone.
    engine::Assets::RegisterTemplate(kHandChefPath, [](GameObject& root) { BuildHand(root, {0.96f, 0.78f, 0.65f, 1.0f}); });
    engine::Assets::RegisterTemplate(kHandGlovePath, [](GameObject& root) { BuildHand(root, {0.35f, 0.55f, 0.95f, 1.0f}); });
    engine::Assets::RegisterTemplate(kUnloadTrailPath, BuildUnloadTrail);
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::CuttingBoardStage), BuildCuttingStage);
}


// Call once per screen: each call adds another root and another entry to the screen's list.
void AddCuttingStageUI(GameScreen& screen) {
    GameObject* root = GameObject::Create("UICuttingBoardLevelStage", screen.GetTransform());
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with zero offsets stretch the root over the whole screen, so the
    // children's anchors refer to the screen's edges.
    rootRect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rootRect->SetOffsetMin(Vector2(0.0f));
    rootRect->SetOffsetMax(Vector2(0.0f));
    auto* ui = root->AddComponent<UICuttingBoardLevelStage>();

    engine::CanvasGroup* barGroup = Faded(*root, "ProgressBar");
    engine::Image* fill = AddBar(*barGroup->GetGameObject(), "CutProgress", {0.5f, 1.0f}, {0.0f, -200.0f},
                                 {620.0f, 56.0f});
    auto* bar = fill->GetGameObject()->AddComponent<StagedProgressBar>();
    bar->progressBar = fill;
    bar->minFill = 0.0f;
    bar->maxFill = 1.0f;
    bar->fillTime = 0.4f;
    // Markers go under the fill's own transform, so their positions along the bar are in its
    // frame.
    bar->stageParent = fill->GetGameObject()->GetTransform();
    // The marker template: a coin with its reward, lit by growing.
    GameObject* marker = GameObject::Create("TierMarker");
    marker->SetActive(false);
    engine::Image* coin = AddDisc(*marker, "Coin", {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f}, ui_palette::kCoin);
    AddLabel(*coin->GetGameObject(), "Reward", "0", 26.0f);
    marker->SetActive(true);
    auto* stage = marker->AddComponent<ProgressBarStage>();
    stage->rewardLabel = coin->GetGameObject()->GetComponentInChildren<engine::Text>();
    auto* grow = marker->AddComponent<MTweens::MTweenUIScale>();
    // The coin grows and not the marker itself, which leaves the marker's own scale and position
    // to whoever places it on the bar.
    grow->target = engine::GetRectTransform(coin->GetGameObject());
    grow->startScale = Vector3(1.0f);
    grow->endScale = Vector3(1.35f);
    grow->duration = 0.2f;
    auto* lit = marker->AddComponent<MTweens::MTweenAnimation>();
    lit->tweensInfos.push_back({0.0f, grow});
    // Called after the tween is in the list with its 0.2 seconds set, so that the recalculation
    // has it to work from.
    lit->RecalculateDuration();
    stage->achievementAnimation = lit;
    marker->GetTransform()->SetParent(root->GetTransform(), false);
    // The template stays hidden under the root; a copy made from it has to be switched on to be
    // seen.
    marker->SetActive(false);
    bar->stageTemplate = stage;
    ui->progressBar = bar;
    // Each group gets two separate fades over the same alpha, one in and one out. Playing both at
    // once would make them compete for it.
    ui->showProgressBar = Fade(*barGroup->GetGameObject(), barGroup, 0.0f, 1.0f, 0.25f);
    ui->hideProgressBar = Fade(*barGroup->GetGameObject(), barGroup, 1.0f, 0.0f, 0.25f);
    ui->showDelay = 0.3f;

    engine::CanvasGroup* titleGroup = Faded(*root, "Title");
    engine::RectTransform* titleRect =
        AddRect(*titleGroup->GetGameObject(), "TitleText", {0.5f, 1.0f}, {0.0f, -130.0f}, {600.0f, 70.0f});
    AddLabel(*titleRect->GetGameObject(), "Label", "Chop it!", 44.0f);
    ui->showTitle = Fade(*titleGroup->GetGameObject(), titleGroup, 0.0f, 1.0f, 0.25f);
    ui->hideTitle = Fade(*titleGroup->GetGameObject(), titleGroup, 1.0f, 0.0f, 0.25f);

    engine::CanvasGroup* hintGroup = Faded(*root, "TapToPlay");
    engine::Image* hint = AddPanel(*hintGroup->GetGameObject(), "Hint", {0.5f, 0.0f}, {0.0f, 480.0f}, {560.0f, 110.0f});
    // The hint lies over the area where the finger steers the knife; as a raycast target the panel
    // would catch the very touch it asks for.
    hint->raycastTarget = false;
    AddLabel(*hint->GetGameObject(), "Label", "Hold and move to chop", 34.0f);
    ui->tapToPlayShowAnimation = Fade(*hintGroup->GetGameObject(), hintGroup, 0.0f, 1.0f, 0.3f);
    ui->tapToPlayHideAnimation = Fade(*hintGroup->GetGameObject(), hintGroup, 1.0f, 0.0f, 0.3f);
    ui->tutorialAnimationRoot = hintGroup->GetGameObject();

    // Over the joystick, so a tap on them is the buttons' and not the knife's.
    ui->nextStageButton = Wrapped(AddButton(*root, "NextStageButton", "Done", {0.5f, 0.0f}, {0.0f, 220.0f},
                                            {320.0f, 130.0f}));
    ui->specialKnifeButton = Wrapped(AddButton(*root, "SpecialKnifeButton", "Magic knife", {1.0f, 0.5f},
                                               {-150.0f, 0.0f}, {260.0f, 130.0f}, ui_palette::kCoin));
    // Hidden once everything is wired; the screen finds it through its list of stage UIs.
    root->SetActive(false);
    screen.uiLevelStages.emplace_back(ui);
}

}  // namespace kitchen::content
