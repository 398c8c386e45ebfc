#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/button.h"
#include "foundation/feedback/game_feedbacks.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/panels/base_panel.h"

namespace kitchen {

// The older layout's hub button: shown from the day requiredDayNumber on
// when the settings show it; its badge lights while a hub upgrade is
// affordable, checked on its first frame and on every change of the
// balance the hub is priced in.
class HubButtonPanel : public BasePanel {
public:
    void CheckAvailability();
    void CheckAvailableUpgrades();
    bool IsAvailable() const { return _available; }

    engine::Ref<engine::Button> hubButton;
    GameFeedbacks::ButtonType hubButtonType = GameFeedbacks::ButtonType::Default;
    int requiredDayNumber = 2;
    engine::Ref<MTweens::MTweenAnimation> badgeShowAnimation;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();

    bool _available = false;
    engine::DisposableSlot _balance;
};

// The older layout's shop button: from the settings' order on; opens the
// shop on its first tab and takes no click until it has closed.
class ShopButtonPanel : public BasePanel {
public:
    void CheckAvailability();
    void ProcessBadgeAvailability(bool value);
    bool IsAvailable() const { return _available; }

    engine::Ref<engine::Button> shopButton;
    GameFeedbacks::ButtonType shopButtonType = GameFeedbacks::ButtonType::Default;
    engine::Ref<MTweens::MTweenAnimation> badgeShowAnimation;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    bool _available = false;
    engine::ListenerId _badge;
};

// The older layout's wardrobe button: from the settings' order on.
class WardrobeButton : public BasePanel {
public:
    void CheckAvailability();
    void ProcessBadgeAvailability(bool value);
    bool IsAvailable() const { return _available; }

    engine::Ref<engine::Button> button;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;
    engine::Ref<MTweens::MTweenAnimation> badgeShowAnimation;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    bool _available = false;
    engine::ListenerId _badge;
};

}  // namespace kitchen
