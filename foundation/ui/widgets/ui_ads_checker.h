#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace kitchen {

// Shows one set of objects while a rewarded ad is ready at its placement
// and the other set while none is. Checks each time it is enabled.
class UIAdsChecker : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> adsEnableObjects;
    std::vector<engine::Ref<engine::GameObject>> adsDisableObjects;
    std::string rewardedPlace;

    void CheckAds();

protected:
    void OnEnable() override;
};

}  // namespace kitchen
