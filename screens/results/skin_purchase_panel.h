#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/panels/base_panel.h"
#include "screens/results/skin_purchase_button.h"

namespace kitchen {

// The result screen's coin-priced offers, one button each. With nothing to
// offer the panel goes and the layout's next button takes its place.
class SkinPurchasePanel : public BasePanel {
public:
    void Initialize();
    SkinPurchaseButton* CreateButton(const ResultOfferSettings::ItemInfo& offer);

    const std::vector<engine::Ref<SkinPurchaseButton>>& Buttons() const { return _buttons; }

    // Authored.
    engine::Ref<engine::Transform> buttonParent;
    engine::Ref<SkinPurchaseButton> buttonTemplate;
    engine::Ref<engine::RectTransform> noButtonTransform;
    float noButtonPosByY = 240.0f;

private:
    std::vector<engine::Ref<SkinPurchaseButton>> _buttons;
};

}  // namespace kitchen
