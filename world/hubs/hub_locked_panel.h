#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "world/hubs/hub_scene.h"

namespace kitchen {

// Tells on which day the hub on show opens, while it is locked.
class HubLockedPanel : public engine::Component {
public:
    static constexpr const char* LabelFormat = "{0} {1}";

    // Shows (locked) or hides (open) the panel for a hub; nothing when the
    // hub is the one already shown.
    void UpdateHubScene(HubScene* hubScene);
    // The localised words of textKey, a space and the day number.
    void SetDayNumber(int dayNumber);
    void Show(bool immediately);
    void Hide(bool immediately);

    // Authored.
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<engine::Text> label;
    std::string textKey;

private:
    engine::Ref<HubScene> _currentHubScene;
};

}  // namespace kitchen
