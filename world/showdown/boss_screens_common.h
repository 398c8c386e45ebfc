#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kitchen {

class BossCustomer;
class BossHubScene;
class CameraController;
class CustomerController;
class IRestaurant;

// What the boss screens look up in the running restaurant; each is none
// when the scene lacks it.
namespace showdown {

IRestaurant* Restaurant();
// The restaurant's line of customers and its camera.
CustomerController* Customers();
CameraController* Camera();
// The boss part of the customer at the counter.
BossCustomer* CurrentBoss();
// The restaurant's current hub scene when it is the boss's.
BossHubScene* CurrentBossHub();
// The boss's name and icon into the screen's label and image, each when there.
// Covers (show) or uncovers the view with the Boss transition, then the
// step; without a screen manager the step follows at once.
void BossTransition(bool show, std::function<void()> then);
// A one-shot timer: it belongs to the group when one is given (disposed
// with it), otherwise to the owner.
void After(engine::Component& owner, float seconds, std::function<void()> action,
           engine::CompositeDisposable* group);
void WriteBoss(const BossCustomer& boss, engine::Text* nameLabel, engine::Image* iconImage);

}  // namespace showdown

}  // namespace kitchen
