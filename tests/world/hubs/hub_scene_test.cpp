// A hub's opening day, its contents' levels and what each level switches,
// its build progress, looks and the affordable-upgrade check.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/log.h"
#include "tests/world/hubs/hub_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;

class HubSceneTest : public testing::HubFixture {};

// Five first days on Default, then a cycle of Boss, North, Beach: each type
// opens at its first day, cycle types after the five; a type no day names
// is always open.
TEST_F(HubSceneTest, AHubOpensOnTheFirstDayOfItsType) {
    UseSchedule({HubType::Default, HubType::Default, HubType::Boss, HubType::Default, HubType::Default},
                {HubType::Beach, HubType::Asia, HubType::North});
    struct Case {
        HubType type;
        int openDay;
    };
    for (const Case& c : {Case{HubType::Default, 0}, Case{HubType::Boss, 2}, Case{HubType::North, 7},
                          Case{HubType::Beach, 5}, Case{HubType::WildWest, -1}}) {
        engine::GameObject* root = NewRoot();
        HubScene* scene = Wake(root, "k", {}, {}, c.type);
        for (int day : {0, 6, 7, 12}) {
            SetDay(day);
            int first = -100;
            EXPECT_EQ(scene->IsOpened(first), day >= c.openDay) << EnumToString(c.type) << " on day " << day;
            EXPECT_EQ(first, c.openDay) << EnumToString(c.type);
        }
    }
}

// Raising a three-level content by two from level 1 plays entries 1 and 2
// together once the timer fires; from level 2 it reaches 4 and plays only
// entry 2. A rewarded-ad upgrade plays 0.5 s later, a paid one next frame.
TEST_F(HubSceneTest, AnUpgradePlaysTheNewLevelsAfterItsTimer) {
    struct Case {
        int from;
        OpenItemMethodType method;
        int level;
        std::vector<bool> played;
        int frames;
    };
    for (const Case& c : {Case{1, OpenItemMethodType::SoftMoney, 3, {false, true, true}, 1},
                          Case{2, OpenItemMethodType::HardMoney, 4, {false, false, true}, 1},
                          Case{0, OpenItemMethodType::RewardedVideo, 2, {true, true, false}, 30}}) {
        engine::GameObject* root = NewRoot();
        Made made = MakeContent(*root, "a", 3);
        Wake(root, "k" + std::to_string(c.from), {made.content}, {made.content});
        // The levels below the start are left off, so what plays shows alone.
        made.content->Initialize(c.from);
        for (engine::GameObject* level : made.levels) level->SetActive(false);
        int raised = 0;
        made.content->OnUpgrade().AddListener([&] { ++raised; });
        made.content->Upgrade(c.level - c.from, c.method);
        EXPECT_EQ(made.content->CurrentLevel(), c.level);
        EXPECT_EQ(raised, 1) << "raised at once";
        EXPECT_EQ(Active(made.levels), std::vector<bool>(3, false)) << "nothing plays in the call";
        Engine::Step(c.frames - 1);
        EXPECT_EQ(Active(made.levels), std::vector<bool>(3, false)) << "not before the timer";
        Engine::Step(1);
        EXPECT_EQ(Active(made.levels), c.played) << "from " << c.from;
    }
}

// Initialize switches off every level's objects, then on those of the
// levels built, the plot off once the first is; a level beyond the last
// shows them all.
TEST_F(HubSceneTest, InitializeShowsTheBuiltLevelsAtOnce) {
    engine::GameObject* root = NewRoot();
    Made made = MakeContent(*root, "a", 3);
    Wake(root, "k", {made.content}, {made.content});
    for (int level : {2, 0, 5}) {
        made.content->Initialize(level);
        EXPECT_EQ(made.content->CurrentLevel(), level) << "no clamp";
        std::vector<bool> expected;
        for (int i = 0; i < 3; ++i) expected.push_back(i < level);
        EXPECT_EQ(Active(made.levels), expected) << "level " << level;
    }
    EXPECT_FALSE(made.site->ActiveSelf()) << "the plot is not brought back by a reset";
    EXPECT_TRUE(made.content->IsOpen());
}

// The built share of all levels; contents without levels add nothing, and
// a hub of only such contents is complete.
TEST_F(HubSceneTest, ProgressIsTheBuiltShareOfAllLevels) {
    engine::GameObject* root = NewRoot();
    Made three = MakeContent(*root, "a", 3);
    Made one = MakeContent(*root, "b", 1);
    Made none = MakeContent(*root, "c", 0);
    HubScene* scene = Wake(root, "k", {three.content, one.content, none.content}, {three.content, one.content, none.content});
    EXPECT_TRUE(none.content->IsOpen());
    EXPECT_FLOAT_EQ(scene->GetUpgradeProgress(), 0.0f);
    three.content->Initialize(5);
    EXPECT_FLOAT_EQ(scene->GetUpgradeProgress(), 0.75f) << "a level past the last counts as the last";
    one.content->Initialize(1);
    EXPECT_FLOAT_EQ(scene->GetUpgradeProgress(), 1.0f);

    engine::GameObject* bareRoot = NewRoot();
    Made bare = MakeContent(*bareRoot, "d", 0);
    EXPECT_FLOAT_EQ(Wake(bareRoot, "bare", {bare.content}, {bare.content})->GetUpgradeProgress(), 1.0f);
}

TEST_F(HubSceneTest, ALookSwitchesItsObjectsAndTheGroundOnce) {
    engine::GameObject* root = NewRoot();
    engine::GameObject* usual = engine::GameObject::Create("Usual", root->GetTransform());
    engine::GameObject* pumpkins = engine::GameObject::Create("Pumpkins", root->GetTransform());
    engine::GameObject* ground = engine::GameObject::Create("Ground", root->GetTransform());
    auto* renderer = ground->AddComponent<engine::MeshRenderer>();
    auto* autumn = engine::Material::Create("Standard", "Autumn");
    auto* grass = engine::Material::Create("Standard", "Grass");
    auto* scene = root->AddComponent<HubScene>();
    scene->backgroundRenderer = renderer;
    scene->visualInfos = {{HubScene::VisualType::Default, grass, {usual}},
                          {HubScene::VisualType::Halloween, autumn, {pumpkins}}};
    root->SetActive(true);

    scene->SetVisual(HubScene::VisualType::Halloween);
    EXPECT_EQ(Active({usual, pumpkins}), (std::vector<bool>{false, true}));
    EXPECT_EQ(renderer->GetSharedMaterial(), autumn);
    // A second call changes nothing, even what others switched meanwhile.
    pumpkins->SetActive(false);
    scene->SetVisual(HubScene::VisualType::Halloween);
    EXPECT_FALSE(pumpkins->ActiveSelf());
    scene->SetVisual(HubScene::VisualType::Default);
    EXPECT_EQ(Active({usual, pumpkins}), (std::vector<bool>{true, false}));
    EXPECT_EQ(renderer->GetSharedMaterial(), grass);

    // A look the hub doesn't have switches every look off.
    scene->visualInfos.pop_back();
    scene->SetVisual(HubScene::VisualType::Halloween);
    EXPECT_EQ(Active({usual, pumpkins}), (std::vector<bool>{false, false}));
    EXPECT_EQ(scene->CurrentVisual(), nullptr);
}

// An upgrade is available on an open hub with a content not fully built
// that the balance covers in the hub screen's currency; a content without a
// price in that currency can't be bought and says so.
TEST_F(HubSceneTest, AnUpgradeIsAvailableOnlyWhenOpenAffordableAndPricedInTheCurrency) {
    UseSchedule({HubType::Default, HubType::Default}, {HubType::Beach});
    GameSettings::Instance()->hubScreenCurrencyType = CurrencyType::Gems;
    engine::GameObject* root = NewRoot();
    Made made = MakeContent(*root, "a", 2, GemsPrice(5, 15));
    HubScene* beach = Wake(root, "beach", {made.content}, {made.content}, HubType::Beach);
    SetGems(4);
    SetDay(2);
    EXPECT_FALSE(beach->IsAnyUpgradeAvailable()) << "too dear";
    SetGems(5);
    EXPECT_TRUE(beach->IsAnyUpgradeAvailable());
    SetDay(1);
    EXPECT_FALSE(beach->IsAnyUpgradeAvailable()) << "closed until day 2";
    SetDay(2);
    made.content->Initialize(2);
    EXPECT_FALSE(beach->IsAnyUpgradeAvailable()) << "fully built";

    made.content->Initialize(0);
    GameSettings::Instance()->hubScreenCurrencyType = CurrencyType::Coins;
    engine::LogCapture log;
    EXPECT_EQ(made.content->GetCostValue(CurrencyType::Coins), nullptr);
    EXPECT_FALSE(made.content->CanBuy(CurrencyType::Coins));
    EXPECT_FALSE(beach->IsAnyUpgradeAvailable());
    EXPECT_TRUE(log.HasSubstring("has no price in Coins"));
}

// The current list follows the popup setting; the progress and the save
// use it alike.
TEST_F(HubSceneTest, TheNewPopupUsesTheSecondList) {
    for (bool useNew : {true, false}) {
        GameSettings::Instance()->useNewHubScreen = useNew;
        engine::GameObject* root = NewRoot();
        Made classic = MakeContent(*root, "classic", 1);
        Made fresh = MakeContent(*root, "fresh", 1);
        HubScene* scene = Wake(root, useNew ? "n" : "c", {classic.content}, {fresh.content});
        ASSERT_EQ(scene->HubContents().size(), 1u);
        EXPECT_EQ(scene->HubContents()[0].Get(), useNew ? fresh.content : classic.content);
    }
}

}  // namespace
}  // namespace kitchen
