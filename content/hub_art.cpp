/*
 * Registers a builder for each hub location that has an asset path and no template yet, and builds
 * the location from simple shapes when that path is loaded. The hub's type picks a theme of three
 * colours, which is passed down through the scenery and the furniture. The catalogue then says
 * what stands where, and each piece gets its levels, prices, growing animations and guest spots.
 * The hub manager has to be filled before registration, the catalogue and the shop's prices before
 * a location is loaded.
 */
#include "content/hub_art.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "content/hub_catalog.h"
#include "content/showdown_templates.h"
#include "content/kitchen_art.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/log.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/tweens/mtween_scale.h"
#include "world/customers/customer_spawner.h"
#include "world/hubs/hub_manager.h"
#include "world/hubs/hub_scene.h"
#include "world/showdown/boss_hub_scene.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshShapes;
using engine::Vector2;
using engine::Vector3;
using namespace palette;

// The colours of a location: its ground, its backdrop and the accent of
// its furniture.
struct Theme {
    Color ground;
    Color backdrop;
    Color accent;
};

// The colours stand in the order of Theme: ground, backdrop, accent. A type without a case of its
// own gets the green default, so a new hub works before it has colours here.
Theme ThemeOf(HubType type) {
    switch (type) {
        case HubType::Beach: return {{0.96f, 0.86f, 0.6f, 1}, {0.35f, 0.7f, 0.9f, 1}, {0.95f, 0.45f, 0.35f, 1}};
        case HubType::North: return {{0.93f, 0.96f, 1.0f, 1}, {0.55f, 0.7f, 0.88f, 1}, {0.3f, 0.5f, 0.85f, 1}};
        case HubType::WildWest: return {{0.9f, 0.62f, 0.38f, 1}, {0.95f, 0.78f, 0.5f, 1}, {0.6f, 0.3f, 0.15f, 1}};
        case HubType::Asia: return {{0.75f, 0.85f, 0.55f, 1}, {0.98f, 0.8f, 0.85f, 1}, {0.85f, 0.15f, 0.2f, 1}};
        case HubType::Boss: return {{0.35f, 0.3f, 0.4f, 1}, {0.2f, 0.15f, 0.3f, 1}, {0.95f, 0.75f, 0.2f, 1}};
        default: return {{0.55f, 0.8f, 0.45f, 1}, {0.7f, 0.88f, 0.98f, 1}, {0.95f, 0.6f, 0.2f, 1}};
    }
}

constexpr Color kHalloweenGround{0.3f, 0.22f, 0.3f, 1.0f};
constexpr Color kPumpkin{0.95f, 0.5f, 0.1f, 1.0f};
constexpr Color kLeaf{0.25f, 0.6f, 0.3f, 1.0f};
constexpr Color kWater{0.35f, 0.65f, 0.95f, 1.0f};
constexpr Color kStone{0.75f, 0.75f, 0.72f, 1.0f};
constexpr Color kCloth{0.98f, 0.95f, 0.88f, 1.0f};
constexpr Color kPlot{0.5f, 0.42f, 0.35f, 1.0f};

// The ground is centred at z = 100, so it runs from -250 to 450 and reaches under the backdrop at
// 420.
constexpr float kGroundDepth = 700.0f;
constexpr float kUpgradeSeconds = 0.4f;

// Makes a new material on every call, so changing one look's colour later does not touch
// another's.
engine::Material* Solid(const Color& color, const std::string& name) {
    engine::Material* material = engine::Material::Create("Standard", name);
    material->SetColor(color);
    return material;
}

// The profile lists radius and height and is spun around the y axis, starting and ending on it so
// that the shape is closed. The position is the middle of the base, as it is for Disc, whereas
// Ball and Block are placed by their centre.
GameObject* Cone(GameObject& parent, const std::string& name, float radius, float height, const Color& color,
                 const Vector3& position) {
    const std::vector<Vector2> profile = {{0.0f, 0.0f}, {radius, 0.0f}, {0.0f, height}};
    return AddShape(parent, name, MeshShapes::Lathe(profile, 16, name), color, position);
}

GameObject* Disc(GameObject& parent, const std::string& name, float radius, float height, const Color& color,
                 const Vector3& position) {
    const std::vector<Vector2> profile = {{0.0f, 0.0f}, {radius, 0.0f}, {radius, height}, {0.0f, height}};
    return AddShape(parent, name, MeshShapes::Lathe(profile, 20, name), color, position);
}

GameObject* Ball(GameObject& parent, const std::string& name, float radius, const Color& color, const Vector3& position) {
    return AddShape(parent, name, MeshShapes::Ellipsoid(Vector3(radius), 12, 8, name), color, position);
}

// Placed by its centre: to stand on the plot, a block needs a y of half its height.
GameObject* Block(GameObject& parent, const std::string& name, const Vector3& size, const Color& color,
                  const Vector3& position) {
    return AddShape(parent, name, MeshShapes::Box(size, name), color, position);
}

// What each level of a piece of furniture adds, standing on the plot.
using LevelBuilder = std::function<void(GameObject& level, int index, const Theme& theme)>;

// Levels add to one another: index 0 lays the base and later ones put new parts on it, so the
// heights have to fit across the cases. The default case takes 2 and above, so a fourth level
// would repeat the third one's parts. The other builders work alike.
void BuildTable(GameObject& level, int index, const Theme& theme) {
    switch (index) {
        case 0:
            Block(level, "Top", Vector3(70, 5, 70), kLightWood, Vector3(0, 32, 0));
            Block(level, "Leg", Vector3(8, 30, 8), kWood, Vector3(0, 15, 0));
            break;
        case 1:
            // The pole runs from 32 to 92, from inside the table top to just inside the parasol,
            // whose base is at 88, so neither end shows a gap.
            Block(level, "Pole", Vector3(4, 60, 4), kCloth, Vector3(0, 62, 0));
            Cone(level, "Parasol", 55, 22, theme.accent, Vector3(0, 88, 0));
            break;
        default:
            Block(level, "ChairLeft", Vector3(22, 20, 22), theme.accent, Vector3(-48, 10, 0));
            Block(level, "ChairRight", Vector3(22, 20, 22), theme.accent, Vector3(48, 10, 0));
            break;
    }
}

void BuildTree(GameObject& level, int index, const Theme& theme) {
    switch (index) {
        case 0: Block(level, "Trunk", Vector3(14, 70, 14), kWood, Vector3(0, 35, 0)); break;
        // With a radius of 42 around 95 the crown reaches down to 53 and covers the trunk's top at
        // 70.
        case 1: Ball(level, "Crown", 42, kLeaf, Vector3(0, 95, 0)); break;
        default:
            // 1.57 is about a quarter turn, so the four fruits form a ring of radius 30, and the
            // -10 shifts it toward the camera. For i = 1 the place is about (0, 80, -40), near the
            // crown's surface, so the fruit sticks out in front.
            for (int i = 0; i < 4; ++i)
                Ball(level, "Fruit" + std::to_string(i), 8, theme.accent,
                     Vector3(30.0f * std::cos(i * 1.57f), 80, -30.0f * std::sin(i * 1.57f) - 10.0f));
            break;
    }
}

void BuildLamp(GameObject& level, int index, const Theme& theme) {
    switch (index) {
        case 0: Block(level, "Post", Vector3(6, 100, 6), kCharcoal, Vector3(0, 50, 0)); break;
        // The light reaches from 92 to 120 and so swallows the end of the post at 100.
        case 1: Ball(level, "Light", 14, Color(1.0f, 0.95f, 0.6f, 1.0f), Vector3(0, 106, 0)); break;
        default: Block(level, "Bench", Vector3(70, 12, 24), theme.accent, Vector3(0, 14, -26)); break;
    }
}

void BuildStall(GameObject& level, int index, const Theme& theme) {
    switch (index) {
        case 0: Block(level, "Counter", Vector3(100, 38, 44), kLightWood, Vector3(0, 19, 0)); break;
        case 1: {
            // The posts stand on the counter of level 0, from 38 to 88, and the roof starts where
            // they end.
            Block(level, "PostLeft", Vector3(6, 50, 6), kWood, Vector3(-46, 63, 18));
            Block(level, "PostRight", Vector3(6, 50, 6), kWood, Vector3(46, 63, 18));
            const std::vector<Vector2> roof = {{-60, 0}, {60, 0}, {0, 28}};
            AddShape(level, "Roof", MeshShapes::Prism(roof, 60, "Roof"), theme.accent, Vector3(0, 88, -12));
            break;
        }
        default:
            // The balls sit at x = -30, 0 and 30. The odd index is the red one, so the middle ball
            // differs from its neighbours. Their lowest point is 37, sunk by 1 into the counter.
            for (int i = 0; i < 3; ++i)
                Ball(level, "Goods" + std::to_string(i), 9, i % 2 ? kTomatoRed : kPumpkin,
                     Vector3(-30.0f + 30.0f * i, 46, -8));
            break;
    }
}

void BuildFountain(GameObject& level, int index, const Theme& theme) {
    switch (index) {
        case 0: {
            // The outline goes up the outside to 18, over a lip from 55 to 48 and down to an inner
            // floor at 6, which makes a bowl.
            const std::vector<Vector2> basin = {{0, 0}, {55, 0}, {55, 18}, {48, 18}, {48, 6}, {0, 6}};
            AddShape(level, "Basin", MeshShapes::Lathe(basin, 24, "Basin"), kStone, Vector3(0));
            break;
        }
        case 1:
            // A radius of 47 fits inside the lip at 48. The water spans 4 to 14, so its underside
            // is hidden in the basin's floor and its surface stays below the lip.
            Disc(level, "Water", 47, 10, kWater, Vector3(0, 4, 0));
            Disc(level, "Pillar", 9, 50, kStone, Vector3(0, 0, 0));
            break;
        default:
            Ball(level, "Spray", 16, kWater, Vector3(0, 60, 0));
            Disc(level, "Rim", 58, 4, theme.accent, Vector3(0, 18, 0));
            break;
    }
}

void BuildTent(GameObject& level, int index, const Theme& theme) {
    switch (index) {
        case 0: Block(level, "Floor", Vector3(110, 4, 90), kWood, Vector3(0, 2, 0)); break;
        case 1: {
            const std::vector<Vector2> roof = {{-55, 0}, {55, 0}, {0, 70}};
            // The z of -45 is minus half the depth of 90, which sets the roof over the floor. The
            // stall's roof follows the same sum: the posts' 18 less half of 60 is -12.
            AddShape(level, "Canvas", MeshShapes::Prism(roof, 90, "Canvas"), theme.accent, Vector3(0, 4, -45));
            break;
        }
        default:
            // The ridge is at 4 + 70 = 74, which is where the pole begins.
            Block(level, "FlagPole", Vector3(3, 40, 3), kCharcoal, Vector3(0, 94, 0));
            Block(level, "Flag", Vector3(20, 12, 2), kCloth, Vector3(10, 106, 0));
            break;
    }
}

// The keys are the names the catalogue uses for furniture, so a new piece needs a builder and an
// entry here. The map is built once and handed out by reference, which is why BuildContent may
// compare iterators from separate calls.
const std::map<std::string, LevelBuilder>& Pieces() {
    static const std::map<std::string, LevelBuilder> pieces = {
        {"Table", BuildTable}, {"Tree", BuildTree}, {"Lamp", BuildLamp},
        {"Stall", BuildStall}, {"Fountain", BuildFountain}, {"Tent", BuildTent},
    };
    return pieces;
}

// An empty key means no price and gives null silently; an unknown key gives null too, but with a
// warning. The first match wins, and the pointer refers to the shop manager's own price.
CostValue* Cost(const std::string& key) {
    if (key.empty()) return nullptr;
    for (CostValue* cost : ShopManager::Instance()->CostValues())
        if (cost && cost->CostKey() == key) return cost;
    engine::Log::Warning("Hub catalogue: no price has the key " + key);
    return nullptr;
}

// A level's object grows in from a fifth of its size.
MTweens::MTweenAnimation* GrowAnimation(GameObject& owner, const std::string& name, engine::Transform* target) {
    // The animation sits on an object beside the level, not on it, so it does not depend on the
    // level being active. The level's origin lies on the plot, so scaling makes the piece rise
    // from the ground and not swell from its middle.
    GameObject* go = GameObject::Create(name, owner.GetTransform());
    auto* animation = go->AddComponent<MTweens::MTweenAnimation>();
    auto* scale = go->AddComponent<MTweens::MTweenScale>();
    scale->target = target;
    scale->startScale = Vector3(0.2f);
    scale->endScale = Vector3(1.0f);
    scale->duration = kUpgradeSeconds;
    scale->easingMethod = MTweens::EasingMethod::EaseOut;
    scale->easingType = MTweens::EasingType::Cubic;
    animation->tweensInfos.push_back({0.0f, scale});
    animation->RecalculateDuration();
    return animation;
}

HubContent* BuildContent(GameObject& parent, const HubContentInfo& info, const Theme& theme) {
    GameObject* go = GameObject::Create("Content_" + info.itemKey, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(Vector3(info.x, 0.0f, info.z));
    auto* content = go->AddComponent<HubContent>();
    content->itemKey = info.itemKey;
    content->openLevel = info.openLevel;
    content->costValue = Cost(info.costKey);
    // Adds an entry for every price listed, even when Cost finds nothing, so the cost in an entry
    // can be null.
    for (const HubContentPrice& price : info.prices) content->costValueInfos.push_back({price.currencyType, Cost(price.costKey)});
    GameObject* anchor = GameObject::Create("ButtonAnchor", go->GetTransform());
    anchor->GetTransform()->SetLocalPosition(Vector3(0.0f, kHubButtonAnchorHeight, 0.0f));
    content->uiTransform = anchor->GetTransform();

    // The bare plot shows until the first level is built.
    GameObject* site = Disc(*go, "Site", 45, 1.5f, kPlot, Vector3(0.0f, 0.2f, 0.0f));
    const auto piece = Pieces().find(info.piece);
    // An unknown piece is no reason to stop: the levels are still made, without shapes, and keep
    // their animations and guests.
    if (piece == Pieces().end()) engine::Log::Warning("Hub catalogue: no furniture is called " + info.piece);
    // The guests list sets the number of levels, and each value is the number of guest spots that
    // level gets. A list of {1, 2} makes Level1 with one spot and Level2 with two.
    for (size_t i = 0; i < info.guests.size(); ++i) {
        const std::string index = std::to_string(i + 1);
        GameObject* level = GameObject::Create("Level" + index, go->GetTransform());
        if (piece != Pieces().end()) piece->second(*level, static_cast<int>(i), theme);
        HubContent::UpgradeLevel entry;
        entry.objectsToActivate.emplace_back(level);
        // The bare plot has to go just once, so the first level alone switches it off.
        if (i == 0) entry.objectsToDeactivate.emplace_back(site);
        entry.upgradeAnimation = GrowAnimation(*go, "Upgrade" + index, level->GetTransform());
        // The guests stand around the plot, facing the camera.
        for (int g = 0; g < info.guests[i]; ++g) {
            GameObject* spot = GameObject::Create("Guest" + index + "_" + std::to_string(g), go->GetTransform());
            // Steps along an ellipse in front of the piece. g = 0 lands near (-84, -8), g = 1 near
            // (-42, -45), g = 2 near (32, -47) and g = 3 near (82, -14). A fifth guest would come
            // round to z of about 30, behind the plot's middle.
            const float angle = 3.3f + 0.9f * static_cast<float>(g);
            spot->GetTransform()->SetLocalPosition(Vector3(85.0f * std::cos(angle), 0.0f, 85.0f * std::sin(angle) * 0.6f));
            spot->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(0.0f, 180.0f, 0.0f))));
            entry.customerSpawners.emplace_back(spot->AddComponent<CustomerSpawner>());
        }
        content->upgradeLevels.push_back(std::move(entry));
    }
    return content;
}

void BuildLocation(GameObject& root, HubType type) {
    // The cast gives both branches of the choice one type. The boss hub needs the derived scene,
    // because the showdown stage below is built on it.
    kitchen::HubScene* scene = type == HubType::Boss ? static_cast<kitchen::HubScene*>(root.AddComponent<BossHubScene>())
                                                     : root.AddComponent<kitchen::HubScene>();
    scene->hubType = type;
    if (auto* boss = dynamic_cast<BossHubScene*>(scene)) BuildShowdownStage(*boss);
    const Theme theme = ThemeOf(type);
    // A slab 4 thick centred at -2 has its top at 0, the height on which the furniture stands.
    GameObject* ground = Block(root, "Ground", Vector3(kHubHalfWidth * 2.0f, 4.0f, kGroundDepth), theme.ground,
                               Vector3(0.0f, -2.0f, 100.0f));
    // The ground's renderer is the one kept as the background, and each look below brings a ground
    // material to go with it.
    scene->backgroundRenderer = ground->GetComponent<engine::MeshRenderer>();
    Block(root, "Backdrop", Vector3(kHubHalfWidth * 2.0f, 400.0f, 4.0f), theme.backdrop, Vector3(0.0f, 200.0f, 420.0f));

    // Each look's props share one parent, so a single object switches the whole look.
    GameObject* usual = GameObject::Create("DefaultLook", root.GetTransform());
    for (int i = 0; i < 3; ++i)
        Ball(*usual, "Bush" + std::to_string(i), 26, kLeaf, Vector3(-320.0f + 320.0f * i, 10.0f, 380.0f));
    GameObject* halloween = GameObject::Create("HalloweenLook", root.GetTransform());
    for (int i = 0; i < 4; ++i)
        Ball(*halloween, "Pumpkin" + std::to_string(i), 18, kPumpkin, Vector3(-300.0f + 200.0f * i, 12.0f, 360.0f));
    // The default look is the one left showing, so this one starts hidden.
    halloween->SetActive(false);
    scene->visualInfos.push_back({kitchen::HubScene::VisualType::Default, Solid(theme.ground, "HubGround"), {usual}});
    scene->visualInfos.push_back({kitchen::HubScene::VisualType::Halloween, Solid(kHalloweenGround, "HubGroundHalloween"),
                                  {halloween}});

    const HubSceneInfo* info = HubCatalog::Instance()->Find(type);
    // A hub the catalogue does not know still gets its ground, backdrop and looks, but no scene
    // key and no furniture.
    if (!info) return;
    scene->sceneKey = info->sceneKey;
    GameObject* contents = GameObject::Create("Contents", root.GetTransform());
    for (const HubContentInfo& contentInfo : info->contents) {
        HubContent* content = BuildContent(*contents, contentInfo, theme);
        scene->hubContents.emplace_back(content);
        // Both lists hold the same pieces in the same order, so whatever adds a piece has to add
        // it to both.
        scene->hubContents2.emplace_back(content);
    }
}

}  // namespace

// Shares the accent with other code, so that it matches the furniture; a type without its own
// theme gives the default orange.
engine::Color HubAccent(HubType type) { return ThemeOf(type).accent; }

void RegisterHubArt() {
    for (const HubManager::HubInfo& info : HubManager::Instance()->hubInfos) {
        // Skipping known paths means a second call registers nothing twice, and of two hubs with
        // the same path the first one keeps it.
        if (info.assetLink.assetPath.empty() || engine::Assets::HasTemplate(info.assetLink.assetPath)) continue;
        const HubType type = info.hubType;
        // The type is copied into the builder, since info is a reference into the manager's list
        // and the builder runs after this loop has ended.
        engine::Assets::RegisterTemplate(info.assetLink.assetPath, [type](GameObject& root) { BuildLocation(root, type); });
    }
}

}  // namespace kitchen::content
