#pragma once

#include <string>

#include "engine/util/math.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace kitchen::content {

// The restaurant's guests made in code. Units: a customer stands about 42
// tall on its feet at its pivot, its face towards -z; the queue grows
// towards +z behind the counter spot.
//
// The customers' line: CustomerController with its director, the male,
// female and prize builders and every authored kind of customer, the
// counter and boss spots (the counter spot is the template's origin) and
// the camera poses of the counter and meal views.
inline const std::string kCustomerControllerPath = "Restaurant/Customers";
// The base customer the builders dress, and the complete prize customer.
inline const std::string kCustomerTemplatePath = "Customers/Customer";
inline const std::string kRewardCustomerTemplatePath = "Customers/RewardCustomer";
inline const std::string kCustomerHeadPath = "Customers/Head";
inline const std::string kCustomerEmotionPath = "Customers/Emotion";
// The bubbles over a customer: world-space panels.
inline const std::string kOrderBubblePath = "Customers/Bubbles/Order";
inline const std::string kEventOrderBubblePath = "Customers/Bubbles/EventOrder";
inline const std::string kOrderIconPath = "Customers/Bubbles/Icon";
inline const std::string kRewardBubblePath = "Customers/Bubbles/Reward";
inline const std::string kRewardIngredientsBubblePath = "Customers/Bubbles/RewardIngredients";
inline const std::string kCommentBubblePath = "Customers/Bubbles/Comment";
// The skin materials the customer settings name: "materials/customers/skin_<tone>".
inline const std::string kSkinMaterialFolder = "materials/customers/";

// Registers the customers' parts, templates, materials and the line.
void RegisterCustomerArt();
// Makes root the base customer (anchors, animations, meals, reactions and
// bubbles) for a template of a customer kind of its own, such as a boss.
void ConfigureCustomerTemplate(engine::GameObject& root);

// The player's cook: the Cook template (its head and one face made from the
// extra skin), the parts and materials the default cook skins name, and
// CookController with the cook's spots and camera poses, in the same frame
// as the customers' line (both go at the same place).
inline const std::string kCookTemplatePath = "Cook/Cook";
inline const std::string kCookControllerPath = "Restaurant/Cook";
// The wardrobe view beside the counter: the cook's spot, the camera's pose
// and the dark plane that fades in behind the cook.
inline const std::string kWardrobePath = "Restaurant/Wardrobe";
inline const std::string kCounterRoomPath = "Restaurant/CounterRoom";
void RegisterCookArt();

// The customers' line and the player's cook at the counter spot under
// parent, with the counter, its floor and back wall: what the restaurant
// links as its customer and cook controllers. Needs the art registered.
engine::GameObject* CreateCustomersAndCook(engine::Transform* parent);
// Where the restaurant puts it: away from the kitchen's stations, its
// counter top level with the stations' tops (y = 0), so a dish keeps its
// height on the way to the guest.
inline constexpr float kCounterTop = 14.2f;
inline const engine::Vector3 kCounterPosition{0.0f, -kCounterTop, 150.0f};
// The child of the counter where the served dish stands for the meal.
inline const std::string kDishSpotName = "DishSpot";

}  // namespace kitchen::content
