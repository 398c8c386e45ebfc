/*
 * Provides the common ground for popup tests: authored content, the interface root, and a game
 * manager whose restaurant only records what it is asked. SetUp builds these on top of the economy
 * fixture and runs one frame before the test body. Tests then open popups, tap elements at their
 * screen position, step frames, and read balances, equipped keys and the recorder's counters.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/customer_art.h"
#include "content/register_all.h"
#include "content/ui_templates.h"
#include "core/game/game_manager.h"
#include "core/game/i_restaurant.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "economy/items/knife_shop_item.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/gui_manager.h"
#include "tests/support/economy_doubles.h"
#include "tests/support/finger.h"
#include "world/customers/cook_controller.h"
#include "world/customers/wardrobe_controller.h"

namespace kitchen::testing {

// Counts what the popups ask of the restaurant; the wardrobe goes to the
// view and the cook it is given.
class RestaurantRecorder : public engine::Component, public IRestaurant {
public:
    void ShowNewCustomer() override {}
    void RebuildLevel() override { ++rebuilds; }
    void ShowWardrobe() override {
        ++wardrobeShows;
        // The view is empty until AddCookAndWardrobe has run; before that a request is only
        // counted.
        if (view) view->ShowWardrobe();
    }
    void HideWardrobe() override {
        ++wardrobeHides;
        if (view) view->HideWardrobe();
    }
    CookController* PlayerCookController() const override { return cook.Get(); }
    WardrobeController* WardrobeView() const override { return view.Get(); }
    engine::Ref<CookController> cook;
    engine::Ref<WardrobeController> view;
    int rebuilds = 0;
    int wardrobeShows = 0;
    int wardrobeHides = 0;
};

// The authored templates and shop, the interface root and a restaurant
// that records; popups are opened through the popup list and played with a
// finger.
class PopupTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The content is registered before the first load by a content path below.
        content::RegisterAll();
        engine::Instantiate(engine::Assets::Load<engine::GameObject>(content::kGuiRootPath));
        restaurant = engine::GameObject::Create("Restaurant")->AddComponent<RestaurantRecorder>();
        // Connects the game manager to the recorder, so a rebuild asked of the restaurant ends up
        // in its counters.
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->restaurant = restaurant;
        engine::Engine::Step();
    }

    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step();
    }
    // Presses and releases at the element's point on the screen instead of calling a handler. The
    // element's object must have a RectTransform, as the result is dereferenced unchecked.
    void Tap(const engine::Component* element) {
        const auto* rect = engine::GetRectTransform(element->GetGameObject());
        const engine::Vector2 at = AutoplayFinger::ScreenPointOfUI(*rect);
        finger.Press(at);
        finger.Release();
    }
    // The authored cook and wardrobe view beside the recording restaurant.
    void AddCookAndWardrobe() {
        // Only for tests that use the wardrobe; the recorder must already exist, so this belongs
        // after SetUp.
        restaurant->cook = engine::Instantiate(engine::Assets::Load<engine::GameObject>(content::kCookControllerPath))
                               ->GetComponent<CookController>();
        restaurant->view = engine::Instantiate(engine::Assets::Load<engine::GameObject>(content::kWardrobePath))
                               ->GetComponent<WardrobeController>();
    }
    static void SetCoins(int value) { StatisticsManager::Instance()->CoinsCount().SetValue(value); }
    static int Coins() { return StatisticsManager::Instance()->CoinsCount().Value(); }
    // The lookup's result is ignored: the key starts empty, so a lookup that writes nothing yields
    // an empty string.
    static std::string Equipped(ItemType type) {
        std::string key;
        StatisticsManager::Instance()->CurrentShopEquippedItems().TryGetEquippedItem(type, key);
        return key;
    }
    // A knife of the test's own, closed unless default.
    KnifeShopItem* OwnItem(const std::string& key, bool isDefault = false) {
        auto item = std::make_unique<KnifeShopItem>();
        item->contentKey = key;
        item->isDefault = isDefault;
        item->SetName("Knife_" + key);
        items.push_back(std::move(item));
        // The fixture keeps ownership and the caller gets a plain pointer. It stays valid as more
        // items are added, since a growing vector moves the unique_ptrs and not the knives they
        // point to.
        return items.back().get();
    }

    RestaurantRecorder* restaurant = nullptr;
    Finger finger;
    std::vector<std::unique_ptr<KnifeShopItem>> items;
};

}  // namespace kitchen::testing
