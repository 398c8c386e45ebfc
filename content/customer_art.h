#pragma once

#include <string>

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

// The player's cook: the Cook template (its head and one face made from the
// extra skin), the parts and materials the default cook skins name, and
// CookController with the cook's spots and camera poses, in the same frame
// as the customers' line (both go at the same place).
inline const std::string kCookTemplatePath = "Cook/Cook";
inline const std::string kCookControllerPath = "Restaurant/Cook";
void RegisterCookArt();

// The customers' line and the player's cook placed at the counter spot
// under parent: what the restaurant links as its customer and cook
// controllers. Needs the art registered.
engine::GameObject* CreateCustomersAndCook(engine::Transform* parent);

}  // namespace kitchen::content
