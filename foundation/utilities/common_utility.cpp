/*
 * Counts digits in a given base, draws a random bool and destroys a transform's children.
 */
#include "foundation/utilities/common_utility.h"

#include <cstdint>

#include "engine/util/random.h"

namespace kitchen {

int CommonUtility::GetCapacity(int intValue, int value) {
    if (value == 0) return 0;
    // A divisor of magnitude 1 never brings the quotient to 0.
    if (value == 1 || value == -1) return intValue;
    if (intValue <= 0) return 0;
    int count = 0;
    // 1000 in base 10 passes 1000, 100, 10 and 1 before reaching 0, so the count is 4.
    for (int64_t quotient = intValue; quotient != 0; quotient /= value) ++count;
    return count;
}

bool CommonUtility::RandomBool() { return engine::Random::Value() >= 0.5f; }

void CommonUtility::DestroyAllChildren(engine::Transform* parent) {
    if (!parent) return;
    const int count = parent->GetChildCount();
    // Collecting the children first keeps the index walk independent of what destruction does to
    // the hierarchy.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < count; ++i) children.push_back(parent->GetChild(i)->GetGameObject());
    for (engine::GameObject* child : children) engine::Destroy(child);
}

}  // namespace kitchen
