// A hub's saved record under "hub_scene_" + its key: written on every
// upgrade and when the hub goes, read when it wakes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"
#include "tests/world/hubs/hub_fixture.h"
#include "world/hubs/hub_scene_serialization.h"

namespace kitchen {
namespace {

using engine::Engine;

class HubPersistenceTest : public testing::HubFixture {
protected:
    // A hub of contents a (3 levels) and b (2 levels) in both lists.
    struct Hub {
        HubScene* scene = nullptr;
        Made a, b;
    };
    Hub MakeHub(const std::string& key) {
        Hub hub;
        engine::GameObject* root = NewRoot();
        hub.a = MakeContent(*root, "a", 3);
        hub.b = MakeContent(*root, "b", 2);
        hub.scene = Wake(root, key, {hub.a.content, hub.b.content}, {hub.a.content, hub.b.content});
        return hub;
    }
    static std::string Stored(const std::string& key) { return CustomPrefs::GetString("hub_scene_" + key, "<none>"); }
};

TEST_F(HubPersistenceTest, TheRecordListsEveryCurrentContentInOrder) {
    Hub hub = MakeHub("beach");
    hub.a.content->Initialize(2);
    EXPECT_EQ(HubSceneSerialization::CreateSerializeString(*hub.scene),
              R"({"contentsData":[{"contentKey":"a","contentLevel":2},{"contentKey":"b","contentLevel":0}]})");

    engine::GameObject* root = NewRoot();
    HubScene* empty = Wake(root, "empty", {}, {});
    EXPECT_EQ(HubSceneSerialization::CreateSerializeString(*empty), R"({"contentsData":[]})");
}

// An upgrade saves at once, without a flush; the next hub of the key
// starts at the saved levels; destroying the hub saves again.
TEST_F(HubPersistenceTest, UpgradesAreSavedAndReadBackWhenTheHubWakes) {
    Hub hub = MakeHub("north");
    const int flushes = prefs->FlushCount();
    int raised = 0;
    hub.scene->OnUpgrade().AddListener([&] {
        ++raised;
        EXPECT_NE(Stored("north").find(R"("contentLevel":1)"), std::string::npos) << "saved before it is raised";
    });
    hub.a.content->Upgrade(1, OpenItemMethodType::HardMoney);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(prefs->FlushCount(), flushes) << "no flush";

    hub.b.content->Initialize(2);
    engine::DestroyImmediate(hub.scene->GetGameObject());
    EXPECT_NE(Stored("north").find(R"({"contentKey":"b","contentLevel":2})"), std::string::npos) << "saved when destroyed";

    Hub again = MakeHub("north");
    EXPECT_EQ(again.a.content->CurrentLevel(), 1);
    EXPECT_EQ(again.b.content->CurrentLevel(), 2);
    EXPECT_EQ(Active(again.a.levels), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(again.a.site->ActiveSelf());
}

// What a stored text does to a waking hub whose level objects were authored
// on: no key resets every content to level 0; an empty list, a text that is
// no record (with a warning) and a record without the list leave them; a
// record names only the contents it sets, the later of two equal keys wins
// and unknown keys are ignored.
TEST_F(HubPersistenceTest, TheStoredTextDecidesWhichContentsAreInitialised) {
    struct Case {
        const char* name;
        const char* stored;  // none: no key
        std::vector<bool> aLevels, bLevels;
        bool warns;
    };
    const std::vector<bool> authored{true, true, true}, authoredB{true, true};
    const std::vector<Case> cases = {
        {"no key", nullptr, {false, false, false}, {false, false}, false},
        {"empty list", R"({"contentsData":[]})", authored, authoredB, false},
        {"no list", R"({"other":1})", authored, authoredB, false},
        {"not a record", "hub=3", authored, authoredB, true},
        {"named only", R"({"contentsData":[{"contentKey":"gone","contentLevel":1},{"contentKey":"b","contentLevel":1},{"contentKey":"b","contentLevel":0}]})",
         authored, {false, false}, false},
        {"case counts", R"({"contentsData":[{"contentKey":"A","contentLevel":1}]})", authored, authoredB, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string key = "case" + std::to_string(n++);
        if (c.stored) CustomPrefs::SetString("hub_scene_" + key, c.stored);
        engine::GameObject* root = NewRoot();
        Made a = MakeContent(*root, "a", 3);
        Made b = MakeContent(*root, "b", 2);
        for (Made* made : {&a, &b})
            for (engine::GameObject* level : made->levels) level->SetActive(true);
        engine::LogCapture log;
        Wake(root, key, {a.content, b.content}, {a.content, b.content});
        EXPECT_EQ(Active(a.levels), c.aLevels) << c.name;
        EXPECT_EQ(Active(b.levels), c.bLevels) << c.name;
        EXPECT_EQ(log.HasSubstring("is not a record"), c.warns) << c.name;
    }
}

// A save keeps, after the current list, what the record held for contents
// the hub no longer lists: switching the popup setting and back loses no
// bought level.
TEST_F(HubPersistenceTest, SwitchingTheContentListAndBackKeepsEveryLevel) {
    auto wake = [&](bool useNew) {
        GameSettings::Instance()->useNewHubScreen = useNew;
        engine::GameObject* root = NewRoot();
        Made shared = MakeContent(*root, "shared", 3);
        Made classic = MakeContent(*root, "classic", 3);
        Made fresh = MakeContent(*root, "fresh", 3);
        HubScene* scene = Wake(root, "switch", {shared.content, classic.content}, {shared.content, fresh.content});
        return std::make_tuple(scene, shared.content, classic.content, fresh.content);
    };
    auto [first, shared, classic, fresh] = wake(false);
    classic->Upgrade(2, OpenItemMethodType::SoftMoney);
    shared->Upgrade(1, OpenItemMethodType::SoftMoney);
    engine::DestroyImmediate(first->GetGameObject());

    auto [second, shared2, classic2, fresh2] = wake(true);
    EXPECT_EQ(shared2->CurrentLevel(), 1) << "in both lists";
    EXPECT_EQ(classic2->CurrentLevel(), 0) << "not in the new list";
    fresh2->Upgrade(1, OpenItemMethodType::SoftMoney);
    EXPECT_EQ(Stored("switch"),
              R"({"contentsData":[{"contentKey":"shared","contentLevel":1},{"contentKey":"fresh","contentLevel":1},)"
              R"({"contentKey":"classic","contentLevel":2}]})");
    engine::DestroyImmediate(second->GetGameObject());

    auto [third, shared3, classic3, fresh3] = wake(false);
    EXPECT_EQ(classic3->CurrentLevel(), 2);
    EXPECT_EQ(shared3->CurrentLevel(), 1);
    (void)third;
    (void)fresh3;
    (void)fresh;
}

}  // namespace
}  // namespace kitchen
