// The delivery of unlocked equipment: the room's states in order, the unlock
// screen's buttons following them, and deliveries that can't play through
// still ending.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ui_art.h"
#include "core/sdk/plovix_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"
#include "foundation/tweens/mtween_scale.h"
#include "tests/support/engine_fixture.h"
#include "world/content/content_manager.h"
#include "world/content/content_room.h"
#include "world/content/content_unlock_screen.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using State = ContentRoom::State;

// The authored schedule's third recipe unlocks the frying pan; the first
// unlocks nothing.
constexpr int kPanLevel = 2;

// Adds a child that holds an animation with a single tween, which scales the root rather than the
// child, for 0.2 seconds. The duration is recalculated after the tween is in the list, because it
// is derived from that list.
MTweens::MTweenAnimation* Grow(GameObject& root, const std::string& name) {
    GameObject* go = GameObject::Create(name, root.GetTransform());
    auto* animation = go->AddComponent<MTweens::MTweenAnimation>();
    auto* scale = go->AddComponent<MTweens::MTweenScale>();
    scale->target = root.GetTransform();
    scale->duration = 0.2f;
    animation->tweensInfos.push_back({0.0f, scale});
    animation->RecalculateDuration();
    return animation;
}

// Gives each test a new content manager with one frying pan in it. The box template is registered
// here but not tied to the pan: a test does that with AddContentDesc, so it can choose a whole
// box, a broken one or none.
class ContentRoomTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StatisticsManager::Instance()->CurrentLevelNumber() = kPanLevel;
        // Registered under the manager's asset name, so code that looks the manager up gets this
        // one and not the authored catalogue.
        manager = static_cast<ContentManager*>(
            engine::Assets::RegisterAsset("ContentManager", std::make_unique<ContentManager>()));
        auto item = std::make_unique<ContentItem>();
        item->itemKey = "pan";
        item->itemType = ContentItem::ContentItemType::FryingPan;
        item->itemName = "content_frying_pan";
        item->templateAsset.assetPath = "test/pan";
        // The manager takes ownership of the item; the returned pointer is kept for attaching a
        // box and for comparing with what the room delivers.
        pan = manager->AddContentItem(std::move(item));
        engine::Assets::RegisterTemplate("test/pan", [](GameObject& root) { root.SetName("PanModel"); });
        RegisterBox("test/box", true, true);
    }

    // A box of all five animations, or without its open or collect one.
    static void RegisterBox(const std::string& path, bool opens, bool collects) {
        // The flags are captured by value because the template's builder can run after RegisterBox
        // has returned.
        engine::Assets::RegisterTemplate(path, [opens, collects](GameObject& root) {
            auto* box = root.AddComponent<ContentBox>();
            box->showBoxAnimation = Grow(root, "Show");
            box->hideBoxAnimation = Grow(root, "Hide");
            // A box without this animation keeps the field unset, which is the condition the
            // failing deliveries need.
            if (opens) box->openBoxAnimation = Grow(root, "Open");
            box->showContentItemAnimation = Grow(root, "ShowItem");
            if (collects) box->collectContentItemAnimation = Grow(root, "Collect");
            box->contentItemTransform = GameObject::Create("Item", root.GetTransform())->GetTransform();
        });
    }

    // Makes a room with a place for its box and records its states. The subscription is in place
    // before a test calls Show, so the first change is not missed.
    ContentRoom* MakeRoom() {
        GameObject* go = GameObject::Create("Room");
        auto* room = go->AddComponent<ContentRoom>();
        room->contentBoxTransform = GameObject::Create("BoxSpot", go->GetTransform())->GetTransform();
        // The callback holds its own share of the list, so the list outlives the fixture's member
        // if the room goes later. Rooms made in the same test append to the same list.
        std::shared_ptr<std::vector<State>> seen = states;
        room->CurrentState().Subscribe([seen](const State& s) { seen->push_back(s); });
        return room;
    }

    // The unlock screen's parts, made by hand, bound to the room.
    ContentUnlockScreen* MakeScreen(ContentRoom* room) {
        GameObject* go = GameObject::Create("Unlock");
        // The screen is put together while switched off, activated with its buttons and label in
        // place, and only then bound to the room. The tests call Show after that, so the screen
        // follows the delivery from its start.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        auto* screen = go->AddComponent<ContentUnlockScreen>();
        screen->openGiftButton = content::AddButton(*go, "Gift", "Gift", engine::Vector2(0.5f), engine::Vector2(0.0f),
                                                    engine::Vector2(100.0f));
        engine::Button* collect = content::AddButton(*go, "Collect", "Collect", engine::Vector2(0.5f),
                                                     engine::Vector2(0.0f), engine::Vector2(100.0f));
        // Collect is pressed through this wrapper's OnClick, while the gift is a plain button with
        // its own onClick.
        auto* wrapper = collect->GetGameObject()->AddComponent<UIAnimatedButtonWrapper>();
        wrapper->button = collect;
        screen->collectRewardButton = wrapper;
        screen->itemNameLabel = content::AddLabel(*go, "Name", "", 20.0f);
        go->SetActive(true);
        screen->Initialize(room);
        return screen;
    }

    ContentManager* manager = nullptr;
    ContentItem* pan = nullptr;
    std::shared_ptr<std::vector<State>> states = std::make_shared<std::vector<State>>();
};

// NeedShow is static and goes by the current level, so no room is made: level 2 unlocks the pan,
// and level 0 unlocks nothing.
TEST_F(ContentRoomTest, OnlyARecipeThatUnlocksSomethingIsDelivered) {
    EXPECT_TRUE(ContentRoom::NeedShow());
    StatisticsManager::Instance()->CurrentLevelNumber() = 0;
    EXPECT_FALSE(ContentRoom::NeedShow());
}

// The box lands, the gift opens it, collect ends the delivery: the states
// run in order, the gift button exists only once the box is shown and goes
// with the first tap, and the finish runs once.
TEST_F(ContentRoomTest, TheDeliveryRunsThroughItsStatesInOrder) {
    // The box has to be attached before Show, which creates the box and its item model at once,
    // with no frame in between.
    manager->AddContentDesc(pan, "test/box");
    ContentRoom* room = MakeRoom();
    ContentUnlockScreen* screen = MakeScreen(room);
    int finished = 0;
    room->Show([&] { ++finished; });
    ASSERT_NE(room->CurrentBox(), nullptr);
    ASSERT_NE(room->CurrentBox()->ContentItemModel(), nullptr) << "the item's model is in the box";
    EXPECT_EQ(room->CurrentContentItem().Value(), pan);
    // The label shows the display text that belongs to the item name content_frying_pan, not the
    // name itself.
    EXPECT_EQ(screen->itemNameLabel->GetText(), "Frying Pan");
    EXPECT_FALSE(screen->openGiftButton->GetGameObject()->ActiveSelf());
    // The limit of 120 turns a state that is never reached into a failed assert instead of an
    // endless wait.
    ASSERT_TRUE(Engine::RunUntil([&] { return room->CurrentState().Value() == State::ContentBoxShown; }, 120));
    EXPECT_TRUE(screen->openGiftButton->GetGameObject()->ActiveSelf());

    // No frame runs between the tap and the two checks, so the button must hide and the state must
    // change within the click itself.
    screen->openGiftButton->onClick.Invoke();
    EXPECT_FALSE(screen->openGiftButton->GetGameObject()->ActiveSelf()) << "no second tap";
    EXPECT_EQ(room->CurrentState().Value(), State::ContentBoxOpening);
    ASSERT_TRUE(Engine::RunUntil([&] { return room->CurrentState().Value() == State::ContentBoxOpened; }, 120));
    screen->collectRewardButton->OnClick().Invoke();
    ASSERT_TRUE(Engine::RunUntil([&] { return finished > 0; }, 120));
    // Keeps running after the finish, so that a second call of the callback would show up in the
    // count.
    Engine::Step(30);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(*states, (std::vector<State>{State::None, State::ContentBoxShowing, State::ContentBoxShown,
                                           State::ContentBoxOpening, State::ContentBoxOpened,
                                           State::ContentItemCollecting, State::ContentItemCollected}));
}

// No item of the kind, an item without a box, a box without its open or
// collect animation: each is logged where it is wrong, and the delivery
// still ends with the finish.
TEST_F(ContentRoomTest, ADeliveryThatCannotPlayThroughStillFinishes) {
    RegisterBox("test/no_open", false, true);
    RegisterBox("test/no_collect", true, false);
    struct Case {
        const char* name;
        const char* box;  // none: no description
        bool known;       // the kind has an item
    };
    // Without an item the delivery ends quietly with no error. In the other three cases the item
    // exists, and exactly one error is expected.
    for (const Case& c : {Case{"no item", nullptr, false}, Case{"no box", nullptr, true},
                          Case{"no open animation", "test/no_open", true},
                          Case{"no collect animation", "test/no_collect", true}}) {
        // Each case replaces the registered manager, so an item or box from an earlier case can't
        // affect it. The fixture's manager and pan are not used here.
        ContentManager* fresh = static_cast<ContentManager*>(
            engine::Assets::RegisterAsset("ContentManager", std::make_unique<ContentManager>()));
        if (c.known) {
            auto item = std::make_unique<ContentItem>();
            item->itemKey = "pan";
            item->itemType = ContentItem::ContentItemType::FryingPan;
            ContentItem* made = fresh->AddContentItem(std::move(item));
            if (c.box) fresh->AddContentDesc(made, c.box);
        }
        ContentRoom* room = MakeRoom();
        ContentUnlockScreen* screen = MakeScreen(room);
        int finished = 0;
        // Capturing starts after the room and screen are made, so only errors logged from Show
        // onwards are counted.
        engine::LogCapture log;
        room->Show([&] { ++finished; });
        // Plays the part of the player: taps the gift whenever it is visible and collects once the
        // box is open. A delivery that skips those states needs neither tap, and one that finishes
        // inside Show never enters the loop. After 300 frames without a finish the count below
        // fails.
        for (int frame = 0; frame < 300 && finished == 0; ++frame) {
            if (screen->openGiftButton->GetGameObject()->ActiveSelf()) screen->openGiftButton->onClick.Invoke();
            if (room->CurrentState().Value() == State::ContentBoxOpened) screen->collectRewardButton->OnClick().Invoke();
            Engine::Step();
        }
        EXPECT_EQ(finished, 1) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.known ? 1 : 0) << c.name;
    }
}

// The collect step is reported as the tutorial's step 21 only on level 2.
TEST_F(ContentRoomTest, TheCollectTutorialStepIsSentOnlyOnItsLevel) {
    manager->AddContentDesc(pan, "test/box");
    StatisticsManager::Instance()->IsNewUser() = true;
    PlovixManager::Instance()->showLogs = true;
    for (int level : {1, 2}) {
        StatisticsManager::Instance()->CurrentLevelNumber() = level;
        ContentRoom* room = MakeRoom();
        ContentUnlockScreen* screen = MakeScreen(room);
        engine::LogCapture log;
        // The click handler is called directly, without Show, so the report is checked apart from
        // any delivery.
        screen->OnCollectClick();
        // Level numbers count from zero, so the second level has the number 1: the step is
        // expected there and must be absent at 2.
        EXPECT_EQ(log.HasSubstring("tutor_step"), level == 1) << "level " << level;
    }
}

}  // namespace
}  // namespace kitchen
