#pragma once

namespace kitchen::content {

// Stand-ins of the prize customer's and the two ingredient customers'
// screens: a line and a continue button.
void RegisterRewardScreenTemplates();

}  // namespace kitchen::content
