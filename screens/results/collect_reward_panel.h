#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/panels/base_panel.h"

namespace kitchen {

// The base reward beside its multiplier, with a rewarded-ad button of its
// own that pays the extra coins at once (without ending the screen's stage).
class CollectRewardPanel : public BasePanel {
public:
    // A multiplier below 1 counts as 1: the extra is never negative.
    void Initialize(int defaultReward, int multiplier);
    // Each flies its coins once.
    void CollectDefaultReward();
    void CollectMultipliedReward();
    void CollectReward(engine::Image* image, int count);
    static void SwitchObjects(const std::vector<engine::Ref<engine::GameObject>>& objects, bool isActive);

    int DefaultReward() const { return _defaultReward; }
    int MultipliedReward() const { return _multipliedReward; }
    bool IsDefaultRewardCollected() const { return _isDefaultRewardCollected; }
    bool IsMultipliedRewardCollected() const { return _isMultipliedRewardCollected; }
    bool IsAdPending() const { return _adPending; }

    // Authored.
    engine::Ref<engine::Text> defaultRewardLabel;
    engine::Ref<engine::Text> multipliedRewardLabel;
    engine::Ref<engine::Image> defaultRewardImage;
    engine::Ref<engine::Image> multipliedRewardImage;
    engine::Ref<engine::Button> collectXButton;
    std::vector<engine::Ref<engine::GameObject>> objectsToDeactivateAfterPurchase;

protected:
    void Awake() override;

private:
    void OnCollectXClick();
    void OnCollectXWatched();

    int _defaultReward = 0;
    int _multipliedReward = 0;
    bool _isDefaultRewardCollected = false;
    bool _isMultipliedRewardCollected = false;
    // An ad asked for and not yet answered: the button takes no second tap.
    bool _adPending = false;
};

}  // namespace kitchen
