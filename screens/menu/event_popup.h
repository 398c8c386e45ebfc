#pragma once

#include <vector>

#include "core/day/day_recipe_manager.h"
#include "economy/items/item_type.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/popups/popup.h"

namespace kitchen {

class EventButton;
class ShopItemBase;

// One dish of the day's event: its name and icon.
class EventPopupCell : public engine::Component {
public:
    void Initialize(const RecipeResultInfo& info);

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> icon;
};

// The day-event popup: the event's name, one cell per dish that counts for
// it, and the reward its day hands out at the end.
class EventPopup : public Popup {
public:
    struct RewardInfo {
        engine::Ref<engine::GameObject> gameObject;
        engine::Ref<engine::Image> image;
        std::vector<ItemType> itemTypes;
    };

    // Open from its wake until it is destroyed.
    static inline bool isPopupShown = false;

    void Initialize(const DayEventInfo& info, EventButton* eventButton);
    EventPopupCell* CreateCell(const RecipeResultInfo& info);
    void ShowCurrentReward(ShopItemBase* item);
    const std::vector<engine::Ref<EventPopupCell>>& Cells() const { return _cells; }
    // Whether the continue button closes the popup yet.
    bool CanContinue() const { return _canContinue; }

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Transform> cellsRoot;
    engine::Ref<EventPopupCell> cellTemplate;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Image> header;
    engine::Ref<engine::Image> headerBack;
    engine::Ref<engine::Image> labelBack;
    std::vector<RewardInfo> rewardInfos;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowFinish() override;
    void HideStart() override;

private:
    engine::Ref<EventButton> _eventButton;
    std::vector<engine::Ref<EventPopupCell>> _cells;
    bool _canContinue = false;
};

}  // namespace kitchen
