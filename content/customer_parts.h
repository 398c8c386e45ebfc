#pragma once

#include <string>
#include <vector>

#include "world/customers/customer_builders.h"

namespace kitchen::content {

// The part templates of the male and female builders, one per member of
// every part kind ("Customers/Parts/<Kind>/<Member>"), and the builders'
// tables that name them. Skin parts take the settings' material; clothes,
// hair and faces keep their own colours.
void RegisterCustomerParts();
void FillMaleBuilder(MaleCustomerBuilder& builder);
void FillFemaleBuilder(FemaleCustomerBuilder& builder);

// The customers' five faces (eyebrows, eyes and mouth of each emotion type).
std::vector<BaseCustomerBuilder::CustomerEmotionData> CustomerEmotionDatas();

// Where the parts of a customer sit, in the customer's frame.
namespace anchors {
inline constexpr float kHip = 13.0f;
inline constexpr float kShoulderX = 7.2f;
inline constexpr float kShoulderY = 26.0f;
inline constexpr float kHandY = 14.5f;
inline constexpr float kNeck = 28.5f;
// The face, in the head's frame.
inline constexpr float kFaceY = 6.0f;
inline constexpr float kFaceZ = -5.3f;
}  // namespace anchors

}  // namespace kitchen::content
