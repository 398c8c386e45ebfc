#pragma once

#include <functional>

#include "economy/rewards/result_offer_settings.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// One coin-priced offer of the result screen: the item's icon and its price.
// A purchase equips the item and the button stops reacting.
class SkinPurchaseButton : public engine::Component {
public:
    void Initialize(const ResultOfferSettings::ItemInfo& offer);
    void Show(bool immediately, std::function<void()> callback = nullptr);
    void Hide(bool immediately, std::function<void()> callback = nullptr);
    void OnClick();
    void ProcessPurchase();
    void PlayNotEnoughAnimation();

    const ResultOfferSettings::ItemInfo& Offer() const { return _itemInfo; }
    // The price shown: the offer's at the moment the panel was built.
    int Price() const { return _price; }

    // Authored.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> priceLabel;
    engine::Ref<UIAnimatedButtonWrapper> button;
    engine::Ref<MTweens::MTweenAnimation> purchaseAnimation;
    engine::Ref<MTweens::MTweenAnimation> notEnoughAnimation;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ResultOfferSettings::ItemInfo _itemInfo;
    int _price = 0;
};

}  // namespace kitchen
