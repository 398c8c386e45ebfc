#pragma once

#include <map>
#include <vector>

#include "core/camera/camera_controller.h"
#include "economy/costs/currency_cost_values.h"
#include "economy/items/currency_shop_items.h"
#include "economy/statistics/kinds/currency_type.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/util/math.h"
#include "foundation/ui/popups/popup.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "world/hubs/hub_locked_panel.h"
#include "world/hubs/hub_screen_locations_panel.h"
#include "world/hubs/hub_screen_scroll.h"
#include "world/hubs/hub_upgrade_button.h"
#include "world/hubs/i_hub_screen.h"

namespace kitchen {

// The classic hub popup: the row of hubs paged through, the camera moving
// along it, a button over every content of each open hub, the location
// strip and the locked panel; one rewarded offer per hub and gems for an ad.
// It prices in the hub screen's currency.
class HubScreen : public Popup, public IHubScreen {
public:
    struct HubInfo {
        CurrencyType currencyType = CurrencyType::None;
        std::vector<engine::Ref<engine::GameObject>> activeObjects;
    };

    HubScene* ShownHubScene() const override { return _shownHubScene.Get(); }
    kitchen::RewardedVideoCostValue* RewardedVideoCostValue() const override { return rewardedVideoCostValue.Get(); }
    // An index outside the list is logged and shows no hub.
    void Initialize(const std::vector<engine::Ref<HubScene>>& hubScenes, int currentHubIndex) override;
    // The buttons of a hub, in its list's order.
    std::vector<HubUpgradeButton*> ButtonsOf(const HubScene* hub) const;

    // The camera handler: m is the scroll's position, 0 at the first page and
    // 1 at the last.
    void OnContentMove(float m);

    // Authored.
    std::vector<engine::Ref<UIAnimatedButtonWrapper>> closeButtons;
    engine::Ref<UIAnimatedButtonWrapper> getGemsADButton;
    std::vector<engine::Ref<engine::Text>> gemsAdLabels;
    engine::Ref<GemsShopItem> gemsShopItem;
    engine::Ref<engine::GameObject> hubUpgradeButtonTemplate;
    engine::Ref<engine::RectTransform> buttonsParent;
    engine::Ref<kitchen::RewardedVideoCostValue> rewardedVideoCostValue;
    std::vector<HubInfo> hubInfos;
    engine::Ref<HubScreenLocationsPanel> locationsPanel;
    engine::Ref<HubScreenScroll> scroll;
    engine::Ref<HubLockedPanel> lockedPanel;
    float interstitialShowDelay = 0.5f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    void CreateHubUpgradeButton(HubScene* hubScene, HubContent* hubContent, CurrencyType currencyType);
    void UpdateButtonPosition(HubUpgradeButton* button);
    void ScheduleReEvaluation();
    void ReEvaluate();
    static bool TryGetCheapestButton(const std::vector<HubUpgradeButton*>& buttons, HubUpgradeButton*& cheapest);
    void OnClose();
    void OnGetGems();

    std::vector<engine::Ref<HubScene>> _hubScenes;
    // Per hub, in the order of _hubScenes.
    std::vector<std::vector<engine::Ref<HubUpgradeButton>>> _hubButtons;
    engine::Ref<CameraController> _cachedCameraController;
    engine::Plane _buttonsPlane;
    engine::Ref<HubScene> _shownHubScene;
    int _currentHubIndex = 0;
    float _hubsWidth = 0.0f;
    engine::Vector3 _cameraStart{0.0f};
    bool _initialized = false;
    CurrencyType _currency = CurrencyType::None;
    engine::CompositeDisposable _subscriptions;
    engine::DisposableSlot _reEvaluation;
};

}  // namespace kitchen
