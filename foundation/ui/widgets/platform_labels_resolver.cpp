/*
 * Turns one list of objects on and another off once, at wake-up.
 */
#include "foundation/ui/widgets/platform_labels_resolver.h"

#include "foundation/utilities/common_utility.h"

namespace kitchen {

void PlatformLabelsResolver::Awake() {
    for (const auto& go : androidRoots)
        if (go) CommonUtility::SetObjectActive(go.Get(), true);
    // This list goes second, so an object in both ends up hidden.
    for (const auto& go : iosRoots)
        if (go) CommonUtility::SetObjectActive(go.Get(), false);
}

}  // namespace kitchen
