#pragma once

#include <functional>

#include "core/game/level_outcome.h"
#include "engine/core/transform.h"
#include "engine/reactive/reactive_property.h"

namespace kitchen {

class CameraController;
class CustomerController;
class CookController;
class HubScene;
class ContentRoom;
class Level;
class WardrobeController;

// What the game flow asks of the restaurant director: the scene component
// that runs customers, levels and days implements it.
class IRestaurant {
public:
    virtual ~IRestaurant() = default;
    // Brings the next customer for the current level number: a reward
    // customer when the level just played asks for one, otherwise the order.
    virtual void ShowNewCustomer() = 0;
    // The order itself, with no prize or ingredient customer first: what the
    // reward screens ask for when they close.
    virtual void ShowOrderCustomer() {}
    // The order screen's start: builds the level and starts cooking it.
    virtual void StartCooking() {}
    // How the last order ended; none before the first result.
    virtual const LevelOutcome* LastOutcome() const { return nullptr; }
    // The level of the current order, none between levels; the game screen
    // follows it. None when the director keeps no level.
    virtual engine::ReactiveProperty<Level*>* CurrentLevel() { return nullptr; }
    // Whether some hub scene offers an upgrade the player can buy now; a
    // restaurant without hub scenes has none.
    virtual bool IsAnyHubUpgradeAvailable() const { return false; }
    // Drops the level of the current order, if any.
    virtual void DestroyLevel() {}
    // The views the order screen's menu buttons open; a restaurant without
    // them calls back at once and shows nothing.
    virtual void ShowHub(std::function<void()> callback) {
        if (callback) callback();
    }
    virtual void HideHub(std::function<void()> callback) {
        if (callback) callback();
    }
    virtual void ShowWardrobe() {}
    virtual void ShowTournamentScene() {}
    // The restaurant's camera and its line of customers; none when it has none.
    virtual CameraController* RestaurantCamera() const { return nullptr; }
    virtual CustomerController* Customers() const { return nullptr; }
    // The level of the current order built again, with what is equipped
    // now, its stage components hidden: the shop's close.
    virtual void RebuildLevel() {}
    // Closes the wardrobe view: camera and cook back from the wardrobe.
    virtual void HideWardrobe() {}
    // The player's cook's controller and the wardrobe view; none without.
    virtual CookController* PlayerCookController() const { return nullptr; }
    virtual WardrobeController* WardrobeView() const { return nullptr; }
    // The hub scene of the day; none when no hub was made.
    virtual HubScene* CurrentHubScene() const { return nullptr; }
    // Drops the day's hub scenes.
    virtual void DestroyHub() {}
    // Closes the tournament's podium.
    virtual void HideTournamentScene() {}
    // Switches the hubs, the cook, the customers and the level on or off.
    virtual void SwitchRestaurant(bool /*active*/) {}
    // The camera's pose at the end of its flight to the hub, and the distance
    // between neighbouring hubs along the world x axis.
    virtual engine::Transform* HubCameraTransform() const { return nullptr; }
    virtual float HubWidth() const { return 0.0f; }
    // A new content room at its place, set up for the restaurant; none
    // without a room to make.
    virtual ContentRoom* CreateContentRoom() { return nullptr; }
};

}  // namespace kitchen
