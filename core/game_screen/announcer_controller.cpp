/*
 * Draws a random key, shows its localised text and runs the tween, whose end state clears the
 * playing flag. A request made during a play becomes a listener on that same end event, so Start
 * must have run for the flag to be cleared.
 */
#include "core/game_screen/announcer_controller.h"

#include "engine/sdk/plovix.h"
#include "engine/util/random.h"

namespace kitchen {

void AnnouncerController::Start() {
    if (auto* tween = announcerTween.Get()) tween->OnSetEndState().AddListener([this] { _isPlaying = false; }, this);
}

void AnnouncerController::OnDestroy() {
    if (auto* tween = announcerTween.Get()) tween->OnSetEndState().RemoveAllListeners();
}

void AnnouncerController::ShowAnnouncer() {
    auto* tween = announcerTween.Get();
    if (!_isPlaying || !tween) {
        PlayAnnouncer();
        return;
    }
    _queued.push_back(tween->OnSetEndState().AddListener([this] { PlayAnnouncer(); }, this));
}

void AnnouncerController::PlayAnnouncer() {
    auto* tween = announcerTween.Get();
    // Removes the queued replays before the tween starts again, or they would fire once more when
    // the new play ends.
    if (tween)
        for (const engine::ListenerId& id : _queued) tween->OnSetEndState().RemoveListener(id);
    _queued.clear();
    // With no keys there is nothing to say.
    if (progressAnnouncers.empty()) return;
    // Set only after the empty check: with no keys no tween starts, so nothing would clear the
    // flag.
    _isPlaying = true;
    const int index = engine::Random::Range(0, static_cast<int>(progressAnnouncers.size()));
    if (auto* text = announcerText.Get()) text->SetText(engine::sdk::Plovix::getLocalizedString(progressAnnouncers[index]));
    if (tween) tween->PlayForwardFromStart();
}

}  // namespace kitchen
