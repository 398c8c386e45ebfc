#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/screen.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen {

// Announces, after a won showdown, the location of the next level: its
// view and name, an announcer and a continue button that, once, covers the
// view, drops the finished level and its customer and opens the next level.
class NewLocationScreen : public CustomUI::Screen {
public:
    struct LocationInfo {
        HubType hubType = HubType::None;
        std::string locationNameKey;
        engine::Ref<engine::GameObject> locationViewTemplate;
    };

    // The view and name of the first info of the type; nothing without one.
    void CreateLocationView(HubType type);
    void OnContinueClick();
    bool HasContinued() const { return _continued; }
    // The type the screen announces, read when it woke.
    HubType AnnouncedHubType() const { return _hubType; }

    engine::Ref<MTweens::MTweenAnimation> announcerShowAnimation;
    float announcerShowDelay = 0.0f;
    float announcerHideDelay = 0.0f;
    engine::Ref<MTweens::MTweenAnimation> locationShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> locationHideAnimation;
    engine::Ref<engine::Text> locationNameLabel;
    engine::Ref<engine::Transform> locationViewParent;
    std::vector<LocationInfo> locationInfos;
    engine::Ref<UIAnimatedButtonWrapper> continueButton;
    float continueButtonShowDelay = 0.0f;
    float continueButtonHideDelay = 0.0f;
    float nextLevelCreateDelay = 0.5f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    HubType _hubType = HubType::None;
    bool _continued = false;
};

}  // namespace kitchen
