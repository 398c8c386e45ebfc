/*
 * Turns a held or lifted finger into heat, and heat into pan motion, sound and particles. The
 * pointer handlers install a per-frame callback that steps the shared timer, and the timer answers
 * through its reactive zone and outcome, which the strategy follows from Initialize on but acts on
 * just while interacting. The progress bar subscribes to a timer independently, without that gate,
 * and draws bands, icons, cursor and lever from its fractions. Sounds are made in StartInteract
 * and released in StopInteract or on destruction.
 */
#include "stations/cooking/frying_pan/pan_controller_strategy5.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/util/random.h"
#include "foundation/audio/audio_manager_pro.h"
#include "stations/cooking/frying_pan/pan_controller.h"

namespace kitchen {

using State = PanControllerStrategy5Timer::State;
using CompleteState = PanControllerStrategy5Timer::CompleteState;

void PanControllerStrategy5::Awake() {
    PanControllerStrategyBase::Awake();
    // Each move looks the controller up when it runs instead of capturing it here, so a missing
    // controller makes the move do nothing.
    completeActions = {[this] { if (auto* c = CachedPanController()) c->PlayTossAnimation(); },
                       [this] { if (auto* c = CachedPanController()) c->PlaySwipeLeftAnimation(); },
                       [this] { if (auto* c = CachedPanController()) c->PlaySwipeRightAnimation(); }};
}

void PanControllerStrategy5::OnDestroy() {
    DisposeSounds();
    _timerSubscriptions.Clear();
    PanControllerStrategyBase::OnDestroy();
}

void PanControllerStrategy5::Initialize(std::shared_ptr<PanControllerStrategy5Timer> timer) {
    // Drops the subscriptions to the previous timer first; otherwise two timers would drive the
    // same pan. A null timer leaves the strategy unbound, and the pointer handlers then return
    // early.
    _timerSubscriptions.Clear();
    currentPanControllerStrategy5Timer = std::move(timer);
    if (!currentPanControllerStrategy5Timer) return;
    currentPanControllerStrategy5Timer->CurrentCompleteState()
        .Subscribe([this](CompleteState s) { OnComplete(s); })
        .AddTo(this)
        .AddTo(_timerSubscriptions);
    currentPanControllerStrategy5Timer->CurrentState()
        .Subscribe([this](State s) { OnState(s); })
        .AddTo(this)
        .AddTo(_timerSubscriptions);
}

void PanControllerStrategy5::OnComplete(CompleteState state) {
    // None is what the timer publishes when it is initialized, so it is not an outcome. An outcome
    // that arrives outside a run is ignored as well.
    if (state == CompleteState::None || !IsInteracting()) return;
    if (state == CompleteState::IncorrectComplete) {
        if (PanController* c = CachedPanController()) c->PlayErrorAnimation();
    } else {
        // Correct and perfect outcomes are treated alike here: either one plays a randomly chosen
        // move.
        completeActions[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(completeActions.size())))]();
    }
    // The completion event follows an error too, so a burnt pan also ends the stage step; the
    // delay leaves time for the animation.
    After(1.0f, [this] { onQuickTimeEventsCompleted.Invoke(); });
}

void PanControllerStrategy5::Play(const std::shared_ptr<AudioObject>& sound) {
    // A sound that is already playing is left alone, so returning to a zone does not restart its
    // loop from the beginning.
    if (engine::AudioSource* source = sound ? sound->AudioSource() : nullptr)
        if (!source->isPlaying()) source->Play();
}

void PanControllerStrategy5::Stop(const std::shared_ptr<AudioObject>& sound) {
    if (engine::AudioSource* source = sound ? sound->AudioSource() : nullptr) source->Stop();
}

// Applies a zone to the pan, the effects and the sounds. The perfect zone has no case of its own:
// it falls to the default, so whatever the correct zone started keeps running while the heat
// crosses the perfect band inside it.
void PanControllerStrategy5::OnState(State state) {
    if (!IsInteracting()) return;
    PanController* controller = CachedPanController();
    Pan* pan = controller ? controller->CurrentPan() : nullptr;
    switch (state) {
    case State::OutCorrectSpace:
        // Just the particles are swapped here; the default grill sound is not stopped, so the
        // higher one plays on top of it.
        if (auto* e = defaultGrillEffect.Get()) e->Stop();
        if (auto* e = higherGrillEffect.Get()) e->Play();
        Play(higherGrillAudioObject);
        break;
    case State::InCorrectSpace:
        if (pan) pan->StartGrill();
        if (controller) controller->PlayIdleAnimation();
        if (auto* e = defaultGrillEffect.Get()) e->Play();
        Play(defaultGrillAudioObject);
        if (auto* e = higherGrillEffect.Get()) e->Stop();
        Stop(higherGrillAudioObject);
        break;
    case State::Idle:
        if (controller) controller->StopAnimate();
        if (pan) pan->StopGrill();
        Stop(defaultGrillAudioObject);
        break;
    default: break;
    }
}

void PanControllerStrategy5::StartInteract() {
    BeginRun();
    // Removes a frame callback left from an earlier run. Heat then stays still until the first
    // pointer event installs a new one.
    updateDisposable.Dispose();
    if (PanController* c = CachedPanController())
        if (Pan* pan = c->CurrentPan()) pan->StartInteract();
    // Fills a sound slot once: a slot that already holds a sound is kept, and a failed creation
    // leaves it empty, which Play and Stop accept. The pitch is drawn once per created sound, and
    // looping lets it last as long as the heat stays in the zone.
    auto make = [](const AudioInfo& info, std::shared_ptr<AudioObject>& sound) {
        if (sound) return;
        std::shared_ptr<AudioObject> made;
        if (!AudioManagerPro::Instance()->TryCreateAudio(AudioCategoryType::Effects, info.audioName, made)) return;
        if (engine::AudioSource* source = made ? made->AudioSource() : nullptr) {
            source->SetVolume(info.volume);
            source->SetPitch(info.pitch.Random());
            source->loop = true;
        }
        sound = made;
    };
    make(defaultGrillAudioInfo, defaultGrillAudioObject);
    make(higherGrillAudioInfo, higherGrillAudioObject);
    // A zone entered before play began shows its effects now.
    if (currentPanControllerStrategy5Timer) OnState(currentPanControllerStrategy5Timer->CurrentState().Value());
}

void PanControllerStrategy5::StopInteract() {
    StopRun();
    updateDisposable.Dispose();
    // Empties both slots, so the next StartInteract creates new sounds with newly drawn pitches.
    DisposeSounds();
}

void PanControllerStrategy5::DisposeSounds() {
    // Disposes explicitly before letting go of the pointers, because resetting a shared pointer
    // alone does not end the sound if someone else still holds it. Empty slots are skipped, so
    // calling this from both StopInteract and OnDestroy is fine.
    if (defaultGrillAudioObject) defaultGrillAudioObject->Dispose();
    if (higherGrillAudioObject) higherGrillAudioObject->Dispose();
    defaultGrillAudioObject.reset();
    higherGrillAudioObject.reset();
}

void PanControllerStrategy5::PointerDown(const engine::Vector3& /*position*/) {
    if (!IsInteracting() || !currentPanControllerStrategy5Timer) return;
    // The callback captures its own shared pointer, which keeps this timer alive for as long as
    // the callback exists, even if Initialize binds another one.
    auto timer = currentPanControllerStrategy5Timer;
    EveryFrame(updateDisposable, [timer](float dt) { timer->IncreaseProgress(dt); });
}

void PanControllerStrategy5::PointerUp(const engine::Vector3& /*position*/) {
    if (!IsInteracting() || !currentPanControllerStrategy5Timer) return;
    auto timer = currentPanControllerStrategy5Timer;
    // Uses the same slot as PointerDown, so rising and falling are two settings of one frame
    // callback.
    EveryFrame(updateDisposable, [timer](float dt) { timer->DecreaseProgress(dt); });
}

namespace {

// Moves an icon along the bar only: its y is kept and its z is set to zero.
void Place(engine::RectTransform* icon, float x) {
    if (icon) icon->SetLocalPosition(engine::Vector3(x, icon->GetLocalPosition().y, 0.0f));
}

// Returns the fill the bar reports after the update rather than the requested one, so icons are
// placed against what is drawn. Without a bar the requested value stands in.
float Fill(UIProgressBar* bar, float value) {
    if (!bar) return value;
    bar->UpdateFill(value, true);
    return bar->ActualFill();
}

}  // namespace

// Maps a fraction to an x measured from the bar's centre. With a width of 200, progress 0 gives
// -100, 0.25 gives -50 and 1 gives 100.
float PanControllerStrategy5ProgressBar::CursorX(float progress) const {
    const float width = progressBarRectTransform ? progressBarRectTransform->GetWidth() : 0.0f;
    return width * progress - width * 0.5f;
}

void PanControllerStrategy5ProgressBar::SetTimer(std::shared_ptr<PanControllerStrategy5Timer> timer) {
    _timer = std::move(timer);
    _subscriptions.Clear();
    if (!_timer) return;
    // Each fill is the band's far edge measured from the start of the bar, not the band's own
    // width.
    const float perfectEnd = Fill(perfectSpace.Get(), _timer->RelativePerfectSpace());
    const float perfectStart = Fill(beforePerfectSpace.Get(), _timer->RelativePerfectSpaceDelay());
    Fill(correctSpace.Get(), _timer->RelativeCorrectSpace());
    const float correctStart = Fill(beforeCorrectSpace.Get(), _timer->RelativeCorrectSpaceDelay());
    const float width = parentTransform ? parentTransform->GetWidth() : 0.0f;
    auto at = [width](float fill) { return width * fill - width * 0.5f; };
    // Each icon is centred in its band. With a width of 200, a correct start of 0.4, a perfect
    // start of 0.6 and a perfect end of 0.7, the icons land at -60, 0, 30 and 70.
    Place(offImage.Get(), width * correctStart * 0.5f - width * 0.5f);
    Place(yellowImage.Get(), at((correctStart + perfectStart) * 0.5f));
    Place(greenImage.Get(), at((perfectStart + perfectEnd) * 0.5f));
    const float xAt = at((perfectEnd + 1.0f) * 0.5f);
    Place(xImage.Get(), xAt);
    // Hides the last icon when the space after the perfect band is too narrow. With a width of 200
    // the limit is 98.95: a perfect end of 0.9 puts it at 90 and shows it, while 1.0 puts it at
    // 100 and hides it.
    if (engine::RectTransform* x = xImage.Get()) x->GetGameObject()->SetActive(xAt < width * 0.5f - 1.05f);
    if (auto* e = defaultGrillEffect.Get()) e->Stop();
    if (auto* e = higherGrillEffect.Get()) e->Stop();
    _timer->CurrentState()
        .Subscribe([this](State s) {
            auto* sizzle = defaultGrillEffect.Get();
            auto* smoke = higherGrillEffect.Get();
            switch (s) {
            case State::Idle:
                if (sizzle) sizzle->Stop();
                if (smoke) smoke->Stop();
                break;
            case State::OutCorrectSpace:
                if (sizzle) sizzle->Stop();
                if (smoke) smoke->Play();
                break;
            case State::InCorrectSpace:
            // The bar handles the perfect zone explicitly, with the same sizzle as the correct
            // one.
            case State::InPerfectSpace:
                if (sizzle) sizzle->Play();
                if (smoke) smoke->Stop();
                break;
            default: break;
            }
        })
        .AddTo(this)
        .AddTo(_subscriptions);
    _timer->RelativeCurvedProgress()
        .Subscribe([this](float p) {
            if (engine::RectTransform* c = cursor.Get()) c->SetLocalPosition(engine::Vector3(CursorX(p), 0.0f, 0.0f));
            // The lever's turn is clamped to its range while the cursor's position is not. With a
            // maximum of 90, progress 0.5 turns it 45 degrees about the y axis.
            if (engine::Transform* lever = leverTransform.Get())
                lever->SetLocalRotation(engine::math::Euler(0.0f, leverMaxAngle * std::clamp(p, 0.0f, 1.0f), 0.0f));
        })
        .AddTo(this)
        .AddTo(_subscriptions);
}

void PanControllerStrategy5ProgressBar::Show(bool immediately) {
    if (MTweens::MTweenAnimation* a = showAnimation.Get()) {
        if (immediately)
            a->SetEndState();
        else
            a->PlayForwardFromStart();
    }
}

// An animated hide either restarts from the beginning or, without fromStart, plays on forward from
// where the animation stands. The immediate form jumps to the end and ignores fromStart.
void PanControllerStrategy5ProgressBar::Hide(bool immediately, bool fromStart) {
    MTweens::MTweenAnimation* a = hideAnimation.Get();
    if (!a) return;
    if (immediately)
        a->SetEndState();
    else if (fromStart)
        a->PlayForwardFromStart();
    else
        a->PlayForward();
}

}  // namespace kitchen
