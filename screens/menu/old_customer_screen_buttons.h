#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/button.h"
#include "foundation/feedback/game_feedbacks.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/panels/base_panel.h"

namespace kitchen {

class BadgeController;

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

// What the older layout's shop and wardrobe buttons share: shown from an
// order number of the settings on, a badge lit by the badge controller's
// answer, and a click.
class BadgedButtonPanel : public BasePanel {
public:
    void CheckAvailability();
    void ProcessBadgeAvailability(bool value);
    bool IsAvailable() const { return _available; }

    engine::Ref<MTweens::MTweenAnimation> badgeShowAnimation;

protected:
    // The order number from which the button shows, and the badge answer it
    // follows.
    virtual int MinOrderNumber() const = 0;
    virtual engine::Event<bool>& BadgeSource(BadgeController& badges) const = 0;
    virtual engine::Button* ClickedButton() const = 0;
    virtual void OnClick() = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    bool _available = false;
    engine::ListenerId _badge;
};

// The older layout's shop button: from the settings' order on; opens the
// shop on its first tab and takes no click until it has closed.
class ShopButtonPanel : public BadgedButtonPanel {
public:
    engine::Ref<engine::Button> shopButton;
    GameFeedbacks::ButtonType shopButtonType = GameFeedbacks::ButtonType::Default;

protected:
    int MinOrderNumber() const override;
    engine::Event<bool>& BadgeSource(BadgeController& badges) const override;
    engine::Button* ClickedButton() const override { return shopButton.Get(); }
    void OnClick() override;
};

// The older layout's wardrobe button: from the settings' order on.
class WardrobeButton : public BadgedButtonPanel {
public:
    engine::Ref<engine::Button> button;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;

protected:
    int MinOrderNumber() const override;
    engine::Event<bool>& BadgeSource(BadgeController& badges) const override;
    engine::Button* ClickedButton() const override { return button.Get(); }
    void OnClick() override;
};

}  // namespace kitchen
