#pragma once

#include "economy/items/shop_item_base.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/feedback/feedback.h"
#include "foundation/feedback/game_feedbacks.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

class ShopScreenTab;

// One item of a shop page: its icon, open or closed look, the selection
// frame and the roulette's highlight. A tap on an open item selects it.
class ShopScreenCell : public engine::Component {
public:
    // Raised with the cell whenever it becomes selected.
    static inline engine::Action<ShopScreenCell*> OnSelected;

    void Initialize(ShopItemBase* item, ShopScreenTab* tab);
    // Nothing when already selected; raises OnSelected.
    void Select(bool immediately);
    void Unselect(bool immediately);
    void SelectRoulette();
    void UnselectRoulette();
    void PlaySkinOpen();
    void SetIsOpened(bool opened);
    void SetIsInteractable(bool interactable);

    bool IsSelected() const { return isSelected; }
    ShopItemBase* ShopItem() const { return _shopItem.Get(); }
    ShopScreenTab* Tab() const { return _tab.Get(); }

    engine::Ref<engine::Button> selectButton;
    GameFeedbacks::ButtonType selectButtonType = GameFeedbacks::ButtonType::Positive;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<engine::GameObject> iconImageEnable;
    engine::Ref<engine::GameObject> iconImageDisable;
    engine::Ref<engine::Image> openIconImage;
    engine::Ref<MTweens::MTweenAnimation> skinOpenAnimation;
    engine::Ref<engine::ParticleSystem> purchaseEffectTemplate;
    engine::Ref<engine::Transform> purchaseEffectParent;
    engine::Ref<MTweens::MTweenAnimation> rouletteSelectAnimation;
    Feedback rouletteSelectFeedback;
    Feedback rouletteOpenFeedback;
    bool isSelected = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Ref<ShopItemBase> _shopItem;
    engine::Ref<ShopScreenTab> _tab;
};

// Plays a copy of a burst template under parent from its time 0.
void PlayBurst(const engine::ParticleSystem* effectTemplate, engine::Transform* parent);

}  // namespace kitchen
