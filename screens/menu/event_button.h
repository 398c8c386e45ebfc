#pragma once

#include "core/day/day_recipe_manager.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// The order screen's day-event button, in the event's colours; it opens
// the day-event popup and hides while the popup is open.
class EventButton : public UIAnimatedButtonWrapper {
public:
    void Initialize(const DayEventInfo& info);
    void ShowPopup();
    void HidePopup();
    const DayEventInfo* Info() const { return _hasInfo ? &_dayEventInfo : nullptr; }

    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Image> buttonImageBack;
    engine::Ref<engine::Image> buttonIcon;

private:
    DayEventInfo _dayEventInfo;
    bool _hasInfo = false;
};

}  // namespace kitchen
