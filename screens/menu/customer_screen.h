#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/persistence/prefs_reactive_property.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/screen.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "screens/menu/day_customers_progress_bar.h"
#include "screens/menu/event_button.h"
#include "screens/menu/new_customer_screen.h"
#include "screens/menu/old_customer_screen_buttons.h"
#include "screens/menu/settings_popup.h"

namespace kitchen {

// The day event's panel, which the order screen keeps hidden.
class DayEventPanel : public engine::Component {
public:
    void Show(bool immediately);
    void Hide(bool immediately);

    engine::Ref<engine::Text> text;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;
};

// The screen before every order: the order number, the day's customers,
// the day-event button, the menu buttons and the start button, which hands
// over to the restaurant's cooking once. An event day has its own start
// button and bar, tinted in the event's colour; the variant holds for the
// order.
class CustomerScreen : public CustomUI::Screen {
public:
    // Where a moved element stands with the newer layout.
    struct RectPositionInfo {
        engine::Ref<engine::RectTransform> rectTransform;
        float positionByY = 0.0f;
    };

    // Whether the screen may open the day-event popup by itself.
    void SetCanShowEvent(bool value) { _showEvent = value; }
    // Refreshes the day-event button and, on the first recipe of an event
    // day and when allowed, opens the day-event popup.
    void ShowEvent();

    UIAnimatedButtonWrapper* CurrentStartButton() const { return _currentStartButton.Get(); }
    DayCustomersProgressBar* CurrentDayCustomersProgressBar() const { return _currentDayCustomersProgressBar.Get(); }
    bool HasStarted() const { return _started; }
    bool HasEvent() const { return _hasEvent; }
    // The hub button the screen shows now, of either layout; none when the
    // hub is not offered at this order.
    engine::Button* ShownHubButton() const;

    // Authored.
    engine::Ref<engine::Button> openHubButton;
    float showTapToPlayDelay = 1.0f;
    float showOrderDelay = 1.0f;
    float hideOrderDelay = 1.0f;
    engine::Ref<MTweens::MTweenAnimation> showOrderAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideOrderAnimation;
    engine::Ref<engine::Text> orderLabel;
    std::vector<engine::Ref<ShopButtonPanel>> shopButtons;
    std::vector<engine::Ref<HubButtonPanel>> hubButtons;
    engine::Ref<SettingsButtonPanel> settingsButtonPanel;
    engine::Ref<WardrobeButton> wardrobeButton;
    engine::Ref<DayCustomersProgressBar> dayCustomersProgressBar;
    engine::Ref<DayCustomersProgressBar> dayCustomersProgressBarEvent;
    engine::Ref<EventButton> eventButton;
    engine::Ref<UIAnimatedButtonWrapper> startButton;
    engine::Ref<UIAnimatedButtonWrapper> startButtonEvent;
    engine::Ref<DayEventPanel> panel;
    engine::Ref<engine::GameObject> oldCustomerScreenRoot;
    engine::Ref<engine::GameObject> oldCustomerScreenRootWithWardrobe;
    engine::Ref<engine::GameObject> oldCustomerScreenRootWithoutWardrobe;
    engine::Ref<NewCustomerScreen> newCustomerScreen;
    std::vector<RectPositionInfo> rectPositionInfos;

    // Persisted: whether a day-event panel was shown.
    BoolPrefsReactiveProperty& IsPanelShown() { return *_isPanelShown; }

    bool _showEvent = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    void OnStartClick();

    engine::Ref<UIAnimatedButtonWrapper> _currentStartButton;
    engine::Ref<DayCustomersProgressBar> _currentDayCustomersProgressBar;
    bool _hasEvent = false;
    bool _started = false;
    // Bound as the screen wakes; a template holds none.
    struct PanelFlag {
        std::shared_ptr<BoolPrefsReactiveProperty> value;
        PanelFlag() = default;
        PanelFlag(const PanelFlag&) {}
        PanelFlag& operator=(const PanelFlag&) { return *this; }
        BoolPrefsReactiveProperty& operator*() const { return *value; }
    } _isPanelShown;
};

}  // namespace kitchen
