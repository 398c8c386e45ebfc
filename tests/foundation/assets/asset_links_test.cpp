/*
 * Exercises two kinds of path holder, AssetLink and the typed ResourceAsset, against templates
 * registered by the fixture, along with ResourceMap and the transform caches of the base objects.
 * Links load on first use, return the same loaded asset on later calls, and clone it into the
 * scene. Asynchronous loads finish when the engine steps, so those tests call Engine::Step before
 * they look at the outcome. Failures show up as null results and, when cloning, as an error in the
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/json.h"
#include "engine/util/log.h"
#include "foundation/assets/asset_container.h"
#include "foundation/assets/asset_link.h"
#include "foundation/assets/base_object.h"
#include "foundation/assets/resource_asset.h"
#include "foundation/assets/resource_map.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using Tarnwick::AssetSystem::ResourceAsset;

// The default size of 1 differs from the 4 set by the template, so a 4 shows that the value came
// from the template.
class Plate : public engine::Component {
public:
    int size = 1;
};

class AssetLinkTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Assets::RegisterTemplate("screens/menu", [](GameObject& root) {
            root.GetTransform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
            root.AddComponent<Plate>()->size = 4;
        });
    }
    // Sets the path alone and leaves the GUID untouched, so these tests resolve assets by path.
    static AssetLink Link(std::string path) {
        AssetLink link;
        link.assetPath = std::move(path);
        return link;
    }
    static ResourceAsset<Plate> PlateLink(std::string path) {
        ResourceAsset<Plate> link;
        link.path = std::move(path);
        return link;
    }
};

TEST_F(AssetLinkTest, LoadsOnceAndUnloads) {
    AssetLink link = Link("screens/menu");
    EXPECT_TRUE(link.IsAssetExist());
    EXPECT_FALSE(link.IsLoaded());
    engine::Object* asset = link.GetAsset();
    ASSERT_NE(asset, nullptr);
    // A Ref notices when its object is destroyed, where the raw pointer would dangle after Unload.
    const engine::Ref<engine::Object> held(asset);
    EXPECT_TRUE(link.IsLoaded());
    EXPECT_EQ(link.GetAsset(), asset);

    link.Unload();
    EXPECT_FALSE(link.IsLoaded());
    EXPECT_FALSE(held);  // released by the engine
    link.Dispose();  // not loaded: nothing to do
    EXPECT_NE(link.GetAsset(), nullptr);
    link.Dispose();
    EXPECT_FALSE(link.IsLoaded());
}

TEST_F(AssetLinkTest, MissingAssetGivesNone) {
    LogCapture cap;
    for (const char* path : {"", "screens/none"}) {
        AssetLink link = Link(path);
        EXPECT_EQ(link.GetAsset(), nullptr);
        EXPECT_FALSE(link.IsLoaded());
        EXPECT_EQ(link.Instantiate(nullptr), nullptr);
        EXPECT_TRUE(cap.Has(LogLevel::Error, std::string("Failed to get AssetLink for ") + path));
        // Without this, the message of the first call would satisfy the check on the second
        // overload.
        cap.Clear();
        EXPECT_EQ(link.Instantiate({0, 0, 0}, glm::quat(1, 0, 0, 0), nullptr), nullptr);
        EXPECT_TRUE(cap.Has(LogLevel::Error, std::string("Failed to get AssetLink for ") + path));
        // The posed overload has to stop at the missing asset, before anything tries to clone
        // null.
        EXPECT_FALSE(cap.HasSubstring("instantiate is null"));
        cap.Clear();
    }
    EXPECT_FALSE(Link("").IsAssetExist());
}

// GetAsset returns any engine object, but only a GameObject can be cloned: a container loads and
// still fails to instantiate, with the same error as a missing asset.
TEST_F(AssetLinkTest, AnAssetThatIsNoObjectCannotBeInstantiated) {
    engine::Assets::RegisterAsset("data/container", std::make_unique<AssetContainer>());
    AssetLink link = Link("data/container");
    EXPECT_NE(link.GetAsset(), nullptr);
    LogCapture cap;
    EXPECT_EQ(link.Instantiate(nullptr), nullptr);
    EXPECT_TRUE(cap.Has(LogLevel::Error, "Failed to get AssetLink for data/container"));
}

TEST_F(AssetLinkTest, InstantiateKeepsLocalPlacementOrTakesThePose) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    AssetLink link = Link("screens/menu");

    GameObject* a = link.Instantiate(parent->GetTransform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetTransform()->GetParent(), parent->GetTransform());
    // The template's local position is kept, which puts the clone at (11, 2, 3) in the world.
    EXPECT_EQ(a->GetTransform()->GetLocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    ASSERT_NE(a->GetComponent<Plate>(), nullptr);
    EXPECT_EQ(a->GetComponent<Plate>()->size, 4);
    EXPECT_FALSE(a->IsTemplate());

    GameObject* b = link.Instantiate({5.0f, 5.0f, 5.0f}, glm::quat(1, 0, 0, 0), parent->GetTransform());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetTransform()->GetParent(), parent->GetTransform());
    // The pose is in world space: under a parent at x = 10 the clone's local x becomes -5.
    EXPECT_EQ(b->GetTransform()->GetPosition(), glm::vec3(5.0f, 5.0f, 5.0f));
}

TEST_F(AssetLinkTest, LoadAsyncCallsBackAtOnceOrAfterTheLoad) {
    AssetLink link = Link("screens/menu");
    int calls = 0;
    link.LoadAsync([&] { ++calls; });
    // Nothing may happen inside the call while the asset is not loaded; the load and its callback
    // come with the engine steps.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(link.IsLoaded());
    engine::Engine::Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(link.IsLoaded());

    link.LoadAsync([&] { ++calls; });  // loaded: before returning
    EXPECT_EQ(calls, 2);
    link.LoadAsync(nullptr);  // no callback: skipped
    link.Unload();
    link.LoadAsync(nullptr);
    engine::Engine::Step(2);
    EXPECT_TRUE(link.IsLoaded());
}

TEST_F(AssetLinkTest, TwoPendingLoadsEachCallBackAndMissingStillCallsBack) {
    AssetLink link = Link("screens/menu");
    std::vector<int> order;
    link.LoadAsync([&] { order.push_back(1); });
    link.LoadAsync([&] { order.push_back(2); });
    engine::Engine::Step(2);
    // Both requests were made before the first had finished; each callback runs once, in the order
    // of the calls.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    AssetLink missing = Link("screens/none");
    bool called = false;
    // Completion does not mean success: a caller has to check IsLoaded or the asset in its
    // callback.
    missing.LoadAsync([&] { called = true; });
    engine::Engine::Step(2);
    EXPECT_TRUE(called);
    EXPECT_FALSE(missing.IsLoaded());
}

// A pending load neither keeps its link alive nor calls back without it, so whoever needs the
// callback must hold the link until then. The flag is declared outside the block so that it is
// still valid when the engine steps.
TEST_F(AssetLinkTest, CompletionAfterTheLinkIsGoneIsDropped) {
    bool called = false;
    {
        AssetLink link = Link("screens/menu");
        link.LoadAsync([&] { called = true; });
    }
    engine::Engine::Step(2);
    EXPECT_FALSE(called);
}

// The path field is called assetPath in an AssetLink but path in a ResourceAsset, so one piece of
// JSON does not serve both.
TEST_F(AssetLinkTest, LinksReadFromJson) {
    AssetLink link;
    ASSERT_TRUE(engine::json::FromJson(R"({"assetGUID":"g1","assetPath":"screens/menu"})", link));
    EXPECT_EQ(link.assetPath, "screens/menu");
    EXPECT_EQ(link.assetGUID, "g1");
    ResourceAsset<Plate> plate;
    ASSERT_TRUE(engine::json::FromJson(R"({"path":"screens/menu"})", plate));
    EXPECT_EQ(plate.path, "screens/menu");
    EXPECT_NE(plate.LoadTemplate(), nullptr);
}

// The result is the part between "Resources/" and the last dot:
// "Assets/Game/Resources/Screens/Menu.prefab" gives "Screens/Menu". Without that folder or without
// an extension it is empty, and in "Resources/a.b/c.prefab" the dot in the folder name is kept.
TEST_F(AssetLinkTest, ResourcePathsFromEditorPaths) {
    struct Case {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"Assets/Game/Resources/Screens/Menu.prefab", "Screens/Menu"},
        {"Assets/Game/Resources/Screens/Menu", ""},
        {"Assets/Game/Screens/Menu.prefab", ""},
        {"Resources/a.b/c.prefab", "a.b/c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetLink::GetResourcePath(c.path), c.expected) << c.path;
        EXPECT_EQ(ResourceAsset<Plate>::GetResourcePath(c.path), c.expected) << c.path;
    }
    // A dot before "Resources/" is no extension.
    EXPECT_EQ(AssetLink::GetResourcePath("x.y/Resources/Menu"), "");
    EXPECT_EQ(ResourceAsset<Plate>::GetResourcePath("x.y/Resources/Menu"), "");
    // They differ on a name ending in a dot.
    EXPECT_EQ(AssetLink::GetResourcePath("Resources/Menu."), "");
    EXPECT_EQ(ResourceAsset<Plate>::GetResourcePath("Resources/Menu."), "Menu");
}

// LoadTemplate gives the component on the template, GetAsset the GameObject that carries it. After
// UnloadTemplate the component is gone, so pointers to it must be dropped, and a later call loads
// it again.
TEST_F(AssetLinkTest, ResourceAssetLoadsTypedTemplate) {
    ResourceAsset<Plate> link = PlateLink("screens/menu");
    EXPECT_EQ(link.AssetType(), typeid(Plate));
    Plate* plate = link.LoadTemplate();
    ASSERT_NE(plate, nullptr);
    const engine::Ref<Plate> held(plate);
    EXPECT_EQ(plate->size, 4);
    EXPECT_EQ(link.LoadTemplate(), plate);
    EXPECT_EQ(link.GetAsset(), plate->GetGameObject());
    EXPECT_FALSE(link.CheckPath());

    link.UnloadTemplate();
    EXPECT_FALSE(held);
    EXPECT_NE(link.LoadTemplate(), nullptr);

    EXPECT_EQ(PlateLink("").LoadTemplate(), nullptr);
    EXPECT_EQ(PlateLink("screens/none").LoadTemplate(), nullptr);
}

TEST_F(AssetLinkTest, ResourceAssetAsyncLoads) {
    ResourceAsset<Plate> empty = PlateLink("");
    bool called = false;
    // An address no object has, never dereferenced: it tells a callback that passed null from one
    // that did not run.
    Plate* got = reinterpret_cast<Plate*>(1);
    empty.LoadTemplateAsync([&](Plate* p) {
        called = true;
        got = p;
    });
    EXPECT_TRUE(called);  // at once, with none
    EXPECT_EQ(got, nullptr);

    ResourceAsset<Plate> link = PlateLink("screens/menu");
    called = false;
    link.LoadTemplateAsync([&](Plate* p) {
        called = true;
        got = p;
    });
    EXPECT_FALSE(called);
    engine::Engine::Step(2);
    EXPECT_TRUE(called);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got, link.LoadTemplate());

    int again = 0;
    // Adds 1 only if the callback runs at once and gets the instance loaded before.
    link.LoadTemplateAsync([&](Plate* p) { again += p == got; });
    EXPECT_EQ(again, 1);
    link.LoadTemplateAsync(nullptr);

    ResourceAsset<Plate> missing = PlateLink("screens/none");
    called = false;
    got = reinterpret_cast<Plate*>(1);
    // An unknown path also ends in a callback with null, so a caller is not left waiting.
    missing.LoadTemplateAsync([&](Plate* p) {
        called = true;
        got = p;
    });
    engine::Engine::Step(2);
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr);
}

TEST_F(AssetLinkTest, ResourceAssetInstantiates) {
    ResourceAsset<Plate> link = PlateLink("screens/menu");
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});

    Plate* loose = link.Instantiate();
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->size, 4);
    EXPECT_NE(loose, link.LoadTemplate());

    Plate* local = link.Instantiate(parent->GetTransform());
    ASSERT_NE(local, nullptr);
    // Local placement is kept here, so in the world this clone stands at (1, 12, 3).
    EXPECT_EQ(local->GetTransform()->GetLocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));

    // With true the world position is kept: under a parent at y = 10 the local y becomes -8.
    Plate* world = link.Instantiate(parent->GetTransform(), true);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetTransform()->GetPosition(), glm::vec3(1.0f, 2.0f, 3.0f));

    Plate* posed = link.Instantiate({4.0f, 4.0f, 4.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(posed, nullptr);
    EXPECT_EQ(posed->GetTransform()->GetPosition(), glm::vec3(4.0f, 4.0f, 4.0f));

    Plate* posedUnder = link.Instantiate({4.0f, 4.0f, 4.0f}, glm::quat(1, 0, 0, 0), parent->GetTransform());
    ASSERT_NE(posedUnder, nullptr);
    EXPECT_EQ(posedUnder->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(posedUnder->GetTransform()->GetPosition(), glm::vec3(4.0f, 4.0f, 4.0f));
}

TEST_F(AssetLinkTest, ResourceAssetCloningAMissingTemplateGivesNone) {
    LogCapture cap;
    ResourceAsset<Plate> link = PlateLink("screens/none");
    EXPECT_EQ(link.Instantiate(), nullptr);
    EXPECT_EQ(link.Instantiate(nullptr), nullptr);
    EXPECT_EQ(link.Instantiate(nullptr, true), nullptr);
    EXPECT_EQ(link.Instantiate({0, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(link.Instantiate({0, 0, 0}, glm::quat(1, 0, 0, 0), nullptr), nullptr);
    // One error for each of the five calls, so no overload logs its failure twice.
    EXPECT_EQ(cap.Count(LogLevel::Error), 5);
    EXPECT_TRUE(cap.Has(LogLevel::Error, "Failed to get AssetLink for screens/none"));

    // A template without the linked component counts as missing.
    engine::Assets::RegisterTemplate("bare", [](GameObject&) {});
    cap.Clear();
    EXPECT_EQ(PlateLink("bare").Instantiate(), nullptr);
    EXPECT_TRUE(cap.Has(LogLevel::Error, "Failed to get AssetLink for bare"));
}

// Resource maps.
class Skin : public engine::Component, public IResource {
public:
    std::string key;
    std::string ResourceKey() const override { return key; }
};

// The map is built on the first lookup, skipping null and destroyed entries, and the first entry
// of a key wins: red, null, gone, red, blue leaves red and blue, in list order.
TEST_F(AssetLinkTest, ResourceMapKeepsTheFirstOfAKey) {
    auto make = [](const std::string& key) {
        auto* s = GameObject::Create(key)->AddComponent<Skin>();
        s->key = key;
        return s;
    };
    Skin* red = make("red");
    Skin* redAgain = make("red");
    Skin* blue = make("blue");
    engine::Ref<Skin> gone = make("gone");
    // The Step after this lets the destruction take effect; the Ref then goes into the list as a
    // dead entry.
    engine::Destroy(gone->GetGameObject());
    engine::Engine::Step();

    ResourceMap<Skin> map;
    map.resourceTemplates = {red, nullptr, gone, redAgain, blue};
    EXPECT_TRUE(map.ResourcesNames().empty());
    EXPECT_EQ(map.GetResource("red"), red);
    EXPECT_EQ(map.GetResource("blue"), blue);
    EXPECT_EQ(map.GetResource("gone"), nullptr);
    EXPECT_EQ(map.GetResource("green"), nullptr);
    EXPECT_EQ(map.ResourcesNames(), (std::vector<std::string>{"red", "blue"}));
    EXPECT_EQ(map.ResourcesMap().size(), 2u);

    // Built once: later additions to the list are not seen.
    map.resourceTemplates.push_back(make("green"));
    // The map exists by now, so a further Initialize must leave it as it is.
    map.Initialize();
    EXPECT_EQ(map.GetResource("green"), nullptr);
}

class Holder : public BaseObject {};

TEST_F(AssetLinkTest, BaseObjectCachesItsTransform) {
    auto* h = GameObject::Create("h")->AddComponent<Holder>();
    EXPECT_EQ(h->CachedTransform(), h->GetTransform());
    EXPECT_EQ(h->CachedTransform(), h->GetTransform());
}

class UIHolder : public BaseUIObject {};

TEST_F(AssetLinkTest, BaseUIObjectCachesItsRectTransform) {
    GameObject* go = GameObject::Create("ui");
    // Adding a RectTransform makes it the object's transform, which the cast below confirms.
    go->AddComponent<engine::RectTransform>();
    auto* h = go->AddComponent<UIHolder>();
    auto* rect = dynamic_cast<engine::RectTransform*>(h->GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(h->CachedRectTransform(), rect);
    EXPECT_EQ(h->CachedTransform(), h->GetTransform());

    auto* plain = GameObject::Create("plain")->AddComponent<UIHolder>();
    // On an ordinary transform the result is null, so a caller must check it.
    EXPECT_EQ(plain->CachedRectTransform(), nullptr);
}

}  // namespace
}  // namespace kitchen
