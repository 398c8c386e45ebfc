#pragma once

#include <string>
#include <vector>

#include "core/customer_screen/customer_screen_settings.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/feedback/game_feedbacks.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/panels/base_panel.h"

namespace kitchen {

class IRestaurant;

// A menu button of the order screen's newer layout. It decides once, as it
// wakes, whether it works at this order: an available one shows its
// available objects and plays in; an unavailable one shows the others and,
// with a label, from which order it works. Its badge says whether
// something behind it can be bought now.
class CustomerScreenButton : public BasePanel {
public:
    // Localisation key of the order-number hint.
    static constexpr const char* OrderKey = "order";

    CustomerScreenButtonType GetCustomerScreenButtonType() const { return customerScreenButtonType; }
    virtual bool IsButtonAvailable() const = 0;
    virtual std::string ButtonName() const = 0;
    // The order number from which it works; negative for no hint.
    virtual int RequiredOrderNumber() const = 0;
    // What the button decided as it woke.
    bool WasAvailable() const { return _available; }

    // Authored.
    CustomerScreenButtonType customerScreenButtonType = CustomerScreenButtonType::None;
    engine::Ref<engine::Button> button;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;
    engine::Ref<MTweens::MTweenAnimation> badgeShowAnimation;
    std::vector<engine::Ref<engine::GameObject>> availableObjects;
    std::vector<engine::Ref<engine::GameObject>> unavailableObjects;
    engine::Ref<engine::Text> orderNumberLabel;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void ProcessButtonAvailability();
    virtual void ProcessButtonUnavailability();
    // Feedback and the click's report; kinds add what the click opens.
    virtual void Button_OnClick();
    // Kinds with a badge source listen to it here and let go of it on
    // destruction (only while a badge controller still exists).
    virtual void RegisterBadge() {}
    virtual void UnregisterBadge() {}

    void ProcessBadgeAvailability(bool value);
    static void SwitchObjects(const std::vector<engine::Ref<engine::GameObject>>& objects, bool isActive);
    void ShowRequiredOrderNumber();
    static IRestaurant* Restaurant();
    // The current day index + 1 and the order number.
    static int DayNumber();
    static int OrderNumber();

private:
    bool _available = false;
};

}  // namespace kitchen
