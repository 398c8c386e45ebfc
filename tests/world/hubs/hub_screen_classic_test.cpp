// The classic hub popup's parts: the upgrade button's states, the camera
// following the page scroll over the row of hubs, the shown hub, the
// location strip and the locked panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/ui_art.h"
#include "core/camera/camera_controller.h"
#include "core/game/game_manager.h"
#include "core/sdk/plovix_manager.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"
#include "engine/util/math.h"
#include "tests/world/hubs/hub_fixture.h"
#include "world/hubs/hub_locked_panel.h"
#include "world/hubs/hub_screen.h"
#include "world/hubs/hub_screen_location_cell.h"
#include "world/hubs/hub_screen_locations_panel.h"
#include "world/hubs/hub_upgrade_button.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::Vector3;
using Type = HubUpgradeButton::ButtonType;

// The restaurant as the popup asks it: the camera, its pose over the hub
// and the hubs' width.
class FakeRestaurant : public engine::Component, public IRestaurant {
public:
    void ShowNewCustomer() override {}
    CameraController* RestaurantCamera() const override { return camera.Get(); }
    engine::Transform* HubCameraTransform() const override { return pose.Get(); }
    float HubWidth() const override { return 1500.0f; }
    engine::Ref<CameraController> camera;
    engine::Ref<engine::Transform> pose;
};

class HubScreenClassicTest : public testing::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        GameSettings::Instance()->hubScreenCurrencyType = CurrencyType::Gems;
        GameSettings::Instance()->useNewHubScreen = false;
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition(Vector3(10.0f, 400.0f, -600.0f));
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->isMainCamera = true;
        auto* controller = cameraObject->AddComponent<CameraController>();
        controller->currentCamera = camera;
        engine::GameObject* pose = engine::GameObject::Create("HubCamera");
        pose->GetTransform()->SetPosition(Vector3(10.0f, 400.0f, -600.0f));
        auto* restaurant = engine::GameObject::Create("Restaurant")->AddComponent<FakeRestaurant>();
        restaurant->camera = controller;
        restaurant->pose = pose->GetTransform();
        engine::GameObject* game = engine::GameObject::Create("GameManager");
        game->SetActive(false);
        game->AddComponent<GameManager>()->restaurant = restaurant;
        game->SetActive(true);
        cameraTransform = cameraObject->GetTransform();
        PlovixManager::Instance()->showLogs = true;
    }

    // A button of the five typed buttons, its price label authored "?";
    // it wakes once they are in place, as a template's copy does.
    HubUpgradeButton* MakeButton(engine::GameObject& parent) {
        engine::GameObject* go = engine::GameObject::Create("Button", parent.GetTransform());
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        auto* button = go->AddComponent<HubUpgradeButton>();
        for (Type type : {Type::Currency, Type::Rewarded, Type::Lock, Type::Build, Type::NoMoney}) {
            button->typedButtons.push_back({type, MakeTypedFace(*go, EnumToString(type))});
        }
        button->gemsCostsLabel.emplace_back(content::AddLabel(*go, "Cost", "?", 20.0f));
        button->dayOpenLabel = content::AddLabel(*go, "Day", "", 20.0f);
        auto* rect = go->GetComponent<engine::RectTransform>();
        button->showAnimation = content::AddScaleAnimation(*go, "ShowAll", rect, 0.0f, 1.0f, 0.1f);
        button->hideAnimation = content::AddScaleAnimation(*go, "HideAll", rect, 1.0f, 0.0f, 0.1f);
        go->SetActive(true);
        return button;
    }

    // The hubs in a row, hubWidth apart, each with one content.
    std::vector<engine::Ref<HubScene>> MakeRow(int n) {
        std::vector<engine::Ref<HubScene>> row;
        for (int i = 0; i < n; ++i) {
            engine::GameObject* root = NewRoot();
            root->GetTransform()->SetPosition(Vector3(1500.0f * static_cast<float>(i), 0.0f, 0.0f));
            Made made = MakeContent(*root, "c" + std::to_string(i), 2, GemsPrice(5, 15));
            row.emplace_back(Wake(root, "row" + std::to_string(i), {made.content}, {made.content}));
        }
        return row;
    }
    // The popup wakes once author has filled its fields.
    HubScreen* MakePopup(const std::function<void(HubScreen&)>& author = {}) {
        engine::GameObject* go = engine::GameObject::Create("Hub");
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        auto* popup = go->AddComponent<HubScreen>();
        if (author) author(*popup);
        go->SetActive(true);
        return popup;
    }

    engine::Transform* cameraTransform = nullptr;
};

// Lock until the open day (its label the day index itself), Build at level
// 0 and Currency later when affordable, NoMoney otherwise.
TEST_F(HubScreenClassicTest, TheButtonShowsTheStateOfItsContent) {
    struct Case {
        int openLevel, day, level, gems;
        Type expected;
    };
    for (const Case& c : {Case{3, 2, 0, 100, Type::Lock}, Case{3, 3, 0, 100, Type::Build}, Case{0, 0, 1, 100, Type::Currency},
                          Case{0, 0, 1, 1, Type::NoMoney}}) {
        SetDay(c.day);
        SetGems(c.gems);
        engine::GameObject* root = NewRoot();
        Made made = MakeContent(*root, "a", 3, GemsPrice(5, 15), c.openLevel);
        Wake(root, "k", {made.content}, {made.content});
        made.content->Initialize(c.level);
        HubUpgradeButton* button = MakeButton(*engine::GameObject::Create("Parent"));
        button->Initialize(made.content, nullptr, CurrencyType::Gems);
        button->CheckCost(false);
        EXPECT_EQ(button->CurrentButtonType(), c.expected) << EnumToString(c.expected);
        EXPECT_EQ(button->dayOpenLabel->GetText(), std::to_string(c.openLevel));
        Engine::Step(10);
        EXPECT_EQ(button->FindTypedButton(c.expected)->ShowAnimation()->CurrentState(), MTweens::MTweenState::EndState);
    }
}

// Build tracks its click and buys a level; the last level hides the whole
// button; a content without a price in the currency shows an empty price.
TEST_F(HubScreenClassicTest, BuildingBuysALevelAndTheLastOneHidesTheButton) {
    SetGems(100);
    engine::GameObject* root = NewRoot();
    Made made = MakeContent(*root, "a", 1, GemsPrice(5, 15));
    Wake(root, "k", {made.content}, {made.content});
    HubUpgradeButton* button = MakeButton(*engine::GameObject::Create("Parent"));
    button->Initialize(made.content, nullptr, CurrencyType::Gems);
    button->Show(true, nullptr);
    button->CheckCost(false);
    EXPECT_EQ(button->gemsCostsLabel[0]->GetText(), "5");
    engine::LogCapture log;
    button->FindTypedButton(Type::Build)->OnClick().Invoke();
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackClick  screen:Build element:hub_screen"));
    EXPECT_EQ(made.content->CurrentLevel(), 1);
    button->CheckCost(true);
    Engine::Step(10);
    EXPECT_EQ(button->hideAnimation->CurrentState(), MTweens::MTweenState::EndState) << "fully built: hidden";

    HubUpgradeButton* coins = MakeButton(*engine::GameObject::Create("Parent"));
    made.content->Initialize(0);
    coins->Initialize(made.content, nullptr, CurrencyType::Coins);
    coins->CheckCost(false);
    EXPECT_EQ(coins->gemsCostsLabel[0]->GetText(), "") << "no coin price";
    EXPECT_EQ(coins->CurrentButtonType(), Type::NoMoney);
}

// Three hubs at index 1: m = 0 puts the camera a hub's width to the left
// and shows hub 0; five hubs at m = 0.25, 0.625, 0.875 show hubs 1, 2, 4;
// an overscroll keeps the shown hub in the row; one hub never moves.
TEST_F(HubScreenClassicTest, TheCameraAndTheShownHubFollowTheScroll) {
    HubScreen* three = MakePopup();
    std::vector<engine::Ref<HubScene>> row3 = MakeRow(3);
    three->Initialize(row3, 1);
    three->OnContentMove(0.5f);
    EXPECT_NEAR(cameraTransform->GetPosition().x, 10.0f, 1e-3f);
    three->OnContentMove(0.0f);
    EXPECT_NEAR(cameraTransform->GetPosition().x, 10.0f - 1500.0f, 1e-3f);
    EXPECT_NEAR(cameraTransform->GetPosition().y, 400.0f, 1e-3f);
    EXPECT_EQ(three->ShownHubScene(), row3[0].Get());

    HubScreen* five = MakePopup();
    std::vector<engine::Ref<HubScene>> row5 = MakeRow(5);
    five->Initialize(row5, 0);
    struct Case {
        float m;
        int shown;
    };
    for (const Case& c : {Case{0.25f, 1}, Case{0.625f, 2}, Case{0.875f, 4}, Case{-0.2f, 0}, Case{1.3f, 4}}) {
        five->OnContentMove(c.m);
        EXPECT_EQ(five->ShownHubScene(), row5[static_cast<size_t>(c.shown)].Get()) << c.m;
    }

    HubScreen* one = MakePopup();
    one->Initialize(MakeRow(1), 0);
    for (float m : {0.0f, 0.7f, 1.0f}) {
        one->OnContentMove(m);
        EXPECT_NEAR(cameraTransform->GetPosition().x, 10.0f, 1e-3f) << m;
    }

    HubScreen* none = MakePopup();
    engine::LogCapture log;
    none->Initialize(row3, -1);
    EXPECT_EQ(none->ShownHubScene(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// Closing asks for the interstitial after the delay, when the popup is gone.
TEST_F(HubScreenClassicTest, TheCloseInterstitialComesAfterThePopupIsGone) {
    UIAnimatedButtonWrapper* wrapper = nullptr;
    HubScreen* popup = MakePopup([&wrapper](HubScreen& authored) {
        engine::Button* close = content::AddButton(*authored.GetGameObject(), "Close", "", engine::Vector2(0.5f),
                                                   engine::Vector2(0.0f), engine::Vector2(100.0f));
        wrapper = close->GetGameObject()->AddComponent<UIAnimatedButtonWrapper>();
        wrapper->button = close;
        authored.closeButtons.emplace_back(wrapper);
        authored.interstitialShowDelay = 0.5f;
    });
    engine::LogCapture log;
    wrapper->OnClick().Invoke();
    engine::Destroy(popup->GetGameObject());
    Engine::Step(29);
    EXPECT_FALSE(log.HasSubstring("ad_interstitial_hub_close"));
    Engine::Step(2);
    EXPECT_TRUE(log.HasSubstring("ShowInterstitial  place:ad_interstitial_hub_close"));
}

TEST_F(HubScreenClassicTest, TheStripShowsProgressAndTheLockedPanelTheOpeningDay) {
    // A progress reads its percent cut toward zero.
    engine::GameObject* cellObject = engine::GameObject::Create("Cell");
    auto* cell = cellObject->AddComponent<HubScreenLocationCell>();
    cell->progressLabel = content::AddLabel(*cellObject, "Progress", "", 20.0f);
    cell->SetProgress(0.456f);
    EXPECT_EQ(cell->progressLabel->GetText(), "45%");

    // A hub whose type first comes at day index 6 opens on day 7.
    UseSchedule({HubType::Default, HubType::Default, HubType::Default, HubType::Default, HubType::Default,
                 HubType::Default, HubType::Beach},
                {HubType::Default});
    SetDay(2);
    engine::GameObject* root = NewRoot();
    HubScene* beach = Wake(root, "beach", {}, {}, HubType::Beach);
    engine::GameObject* panelObject = engine::GameObject::Create("Locked");
    auto* panel = panelObject->AddComponent<HubLockedPanel>();
    panel->label = content::AddLabel(*panelObject, "Text", "", 20.0f);
    panel->textKey = "hub_locked_day";
    panel->UpdateHubScene(beach);
    EXPECT_EQ(panel->label->GetText(), "Opens on day 7");
    panel->label->SetText("");
    panel->UpdateHubScene(beach);
    EXPECT_EQ(panel->label->GetText(), "") << "the hub on show is not shown again";

    // Halves go to the even neighbour.
    for (const auto& [value, rounded] : std::vector<std::pair<float, int>>{{2.5f, 2}, {3.5f, 4}, {1.0f, 1}, {0.5f, 0}})
        EXPECT_EQ(engine::math::RoundToInt(value), rounded) << value;
}

}  // namespace
}  // namespace kitchen
