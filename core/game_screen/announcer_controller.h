#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// Plays one localised announcer text, drawn from its keys, with a tween.
// A request during a play is replayed when the play ends, never cutting it.
class AnnouncerController : public engine::Component {
public:
    // Localisation keys; one is drawn per play.
    std::vector<std::string> progressAnnouncers;
    engine::Ref<engine::Text> announcerText;
    engine::Ref<MTweens::MTweenAnimation> announcerTween;

    void ShowAnnouncer();
    void PlayAnnouncer();
    bool IsPlaying() const { return _isPlaying; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _isPlaying = false;
    // Replays waiting on the running tween's end.
    std::vector<engine::ListenerId> _queued;
};

}  // namespace kitchen
