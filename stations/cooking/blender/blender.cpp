/*
 * Runs a blender from blending to pouring. StartBlend starts animation, effects, delayed sound and
 * vibration, and a per-frame swirl of the pieces in the liquid; StopBlend ends these, partly after
 * delays of their own. Pieces entering the liquid lose their own mesh to a child that is shrunk
 * away. UnloadCookedObjects tilts the jug out and PourInto fills the receiver as the tilt grows.
 * Timers, listeners and the finish callback shared by these steps are kept in run_, and the timers
 * are bound to this component.
 */
#include "stations/cooking/blender/blender.h"

#include <algorithm>
#include <cmath>

#include "core/level/level.h"
#include "core/motion/timed_move.h"
#include "core/tableware/drag_change.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/audio/audio_manager_pro.h"
#include "foundation/feedback/vibration_manager.h"
#include "foundation/scene/object_scaler.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/optimization/ingredients_optimizer.h"

namespace kitchen {

namespace {

const engine::Vector3 kWorldUp(0.0f, 1.0f, 0.0f);

// The tweens and transforms these helpers take are optional; a null one is skipped.
void PlayForward(MTweens::MTween* tween) {
    if (tween) tween->PlayForward();
}
void PlayBackward(MTweens::MTween* tween) {
    if (tween) tween->PlayBackward();
}
// Sets x and z to zero, so the moved object must sit on its parent's vertical axis.
void SetLocalY(engine::Transform* t, float y) {
    if (t) t->SetLocalPosition(engine::Vector3(0.0f, y, 0.0f));
}
void SetLocalYScale(engine::Transform* t, float y) {
    if (!t) return;
    engine::Vector3 s = t->GetLocalScale();
    s.y = y;
    t->SetLocalScale(s);
}

}  // namespace

void Blender::Awake() {
    TablewareContainer::Awake();
    HideMarkers(true);
    // Both colour tweens start from their begin state, so the first forward play runs its full
    // way.
    if (MTweens::MTween* t = changeColorTween.Get()) t->SetBeginState();
    if (MTweens::MTween* t = changePerfectColorTween.Get()) t->SetBeginState();
    SetState(TablewareContainerState::Free);
    // The relay passes on the animator's named events; OnAnimationEvent picks out the one that
    // ends the unloading.
    if (AnimationEventController* relay = animationEventController.Get())
        run_.relayListener =
            relay->AnimationEvent().AddListener([this](std::string name) { OnAnimationEvent(name); }, this);
}

void Blender::OnDestroy() {
    // The listener captures this, so it is taken off before the base class tears down.
    if (AnimationEventController* relay = animationEventController.Get())
        relay->AnimationEvent().RemoveAllListeners();
    TablewareContainer::OnDestroy();
}

// Centres the mark on the band and stretches it to the band's width: a band of 0.4 to 0.6 with
// scaleFactor 2 puts it at height 1.0 with a y scale of 0.4.
void Blender::SetPerfectSpaceFactor(const MinMaxFloat& band) {
    _perfectSpaceFactor = band;
    SetLocalY(perfectSpace.Get(), band.Lerp(0.5f) * scaleFactor);
    SetLocalYScale(perfectSpace.Get(), (band.max - band.min) * scaleFactor);
}

// Call this after SetPerfectSpaceFactor, since the marker lengths are worked out from the perfect
// band stored there.
void Blender::SetCorrectSpaceFactor(const MinMaxFloat& band) {
    correctSpaceFactor = band;
    const float low = band.min * scaleFactor;
    const float high = band.max * scaleFactor;
    SetLocalY(correctSpaceMin.Get(), low);
    SetLocalY(correctSpaceMax.Get(), high);
    // The markers fill the gaps between the perfect band and the ends of the correct one. With
    // scaleFactor 1, a correct band of 0.2 to 0.9 and a perfect one of 0.4 to 0.6, middle is 0.5
    // and half 0.1, so the lower marker is 0.2 long and the upper 0.3.
    const float middle = _perfectSpaceFactor.Lerp(0.5f) * scaleFactor;
    const float half = 0.5f * (_perfectSpaceFactor.max - _perfectSpaceFactor.min) * scaleFactor;
    SetLocalYScale(correctSpaceMinMarker.Get(), middle - low - half);
    SetLocalYScale(correctSpaceMaxMarker.Get(), high - middle - half);
}

void Blender::ShowMarkers(bool immediately) {
    MTweens::MTweenAnimation* a = shopMarkersAnimation.Get();
    if (!a) return;
    if (immediately)
        a->SetEndState();
    else
        a->PlayForwardFromStart();
}

void Blender::HideMarkers(bool immediately) {
    MTweens::MTweenAnimation* a = shopMarkersAnimation.Get();
    if (!a) return;
    if (immediately)
        a->SetBeginState();
    else
        a->PlayBackwardFromEnd();
}

// Entering a band plays its colour tween forward and leaving it plays the same tween backward, so
// a quick crossing turns round instead of starting another tween.
void Blender::PlayInCorrectSpaceAnimation() {
    PlayForward(changeColorTween.Get());
}
void Blender::PlayOutCorrectSpaceAnimation() {
    PlayBackward(changeColorTween.Get());
}
void Blender::PlayInPerfectSpaceAnimation() {
    PlayForward(changePerfectColorTween.Get());
}
void Blender::PlayOutCPerfectSpaceAnimation() {
    PlayBackward(changePerfectColorTween.Get());
}

void Blender::StartBlend() {
    _isBlending = true;
    // Cancels what an earlier StopBlend still had waiting; otherwise its late timers would play
    // the stop sound or end the vibration during this new blend.
    run_.stopTimers.Clear();
    PlayForward(blendAnimation.Get());
    if (MTweens::MTweenAnimation* work = workAnimation.Get()) work->PlayForward();
    if (engine::ParticleSystem* effect = blendEffect.Get()) effect->Play();
    // Listens only while blending: StopBlend takes the listener off, so pieces that enter at rest
    // keep their mesh.
    if (kitchen::LiquidController* liquid = liquidController.Get())
        run_.enterListener = liquid->OnTriggerEnter().AddListener(
            [this](Cuttable* cuttable) { OnLiquidEnter(cuttable); }, this);
    // The centre is read once per start and used for the whole blend; without a blendTransform the
    // blender's own position serves.
    const engine::Vector3 centre =
        blendTransform ? blendTransform->GetPosition() : GetTransform()->GetPosition();
    run_.qteUpdateDisposable.Set(
        engine::Rx::EveryUpdate().Subscribe([this, centre](const int64_t&) { Swirl(centre); }).AddTo(this));

    // The name is copied, so a change to the audio settings during the delay does not affect this
    // start.
    const std::string sound = startBlendAudioInfo.audioName;
    run_.startAudioTimer.Set(
        engine::Rx::Timer(startBlendAudioInfo.startDelay)
            .Subscribe([this, sound] {
                // The sound this start replaces goes first.
                if (auto old = std::exchange(run_.startBlendAudioObject, nullptr)) old->Dispose();
                std::shared_ptr<AudioObject> made;
                // With no audio object made, the blend goes on silently.
                if (!AudioManagerPro::Instance()->TryCreateAudio(AudioCategoryType::Effects, sound, made))
                    return;
                run_.startBlendAudioObject = made;
                if (engine::AudioSource* source = made->AudioSource()) {
                    // The motor sound loops until StopBlend's delayed timer, or the next start,
                    // disposes of it.
                    source->loop = true;
                    source->Play();
                }
            })
            .AddTo(this));
    const TapticInfo taptic = blendTapticInfo;
    run_.startTapticTimer.Set(engine::Rx::Timer(taptic.startDelay)
                                  .Subscribe([this, taptic] {
                                      VibrationManager::PlayTaptic(taptic.tapticType);
                                      // An interval left running by the previous blend ends here,
                                      // so two pulses do not overlap.
                                      run_.blendTapticDisposable.Dispose();
                                      // A delay of zero or less means a single pulse with no
                                      // repeats.
                                      if (taptic.intermediateDelay <= 0.0f) return;
                                      run_.blendTapticDisposable.Set(
                                          engine::Rx::Interval(taptic.intermediateDelay)
                                              .Subscribe([kind = taptic.tapticType](const int64_t&) {
                                                  VibrationManager::PlayTaptic(kind);
                                              })
                                              .AddTo(this));
                                  })
                                  .AddTo(this));
}

void Blender::StopBlend() {
    _isBlending = false;
    if (MTweens::MTween* blend = blendAnimation.Get()) blend->Stop();
    if (engine::ParticleSystem* effect = blendEffect.Get()) effect->Stop();
    if (kitchen::LiquidController* liquid = liquidController.Get())
        liquid->OnTriggerEnter().RemoveAllListeners();
    if (MTweens::MTweenAnimation* work = workAnimation.Get()) {
        // A looping animation's time can have run past its duration, and playing back from there
        // would rewind every loop. With duration 2 and time 7.5 it goes on from 1.5. The check
        // avoids a division by zero.
        if (work->Duration() > 0.0f) work->SetTime(std::fmod(work->CurrentTime(), work->Duration()));
        work->PlayBackward();
    }
    run_.qteUpdateDisposable.Dispose();
    // A start still waiting for its delay never comes.
    run_.startAudioTimer.Dispose();
    run_.startTapticTimer.Dispose();

    // The timer keeps the sound that is playing now, so it disposes of that one and clears the
    // field only if no newer sound has taken its place. It is null when the start was still
    // waiting.
    std::shared_ptr<AudioObject> motor = run_.startBlendAudioObject;
    run_.stopTimers.Add(engine::Rx::Timer(startBlendAudioInfo.stopDelay)
                            .Subscribe([this, motor] {
                                if (motor) motor->Dispose();
                                if (run_.startBlendAudioObject == motor) run_.startBlendAudioObject = nullptr;
                            })
                            .AddTo(this));
    // The stop sound, the end of the motor and the end of the vibration each have their own delay,
    // and the next StartBlend can cancel all three together.
    const std::string stopSound = stopBlendAudioInfo.audioName;
    run_.stopTimers.Add(engine::Rx::Timer(stopBlendAudioInfo.startDelay)
                            .Subscribe([stopSound] {
                                engine::AudioSource* source = nullptr;
                                AudioManagerPro::Instance()->TryPlayAudio(AudioCategoryType::Effects,
                                                                          stopSound, source);
                            })
                            .AddTo(this));
    run_.stopTimers.Add(engine::Rx::Timer(blendTapticInfo.stopDelay)
                            .Subscribe([this] { run_.blendTapticDisposable.Dispose(); })
                            .AddTo(this));
}

void Blender::Swirl(const engine::Vector3& centre) {
    kitchen::LiquidController* liquid = liquidController.Get();
    if (!liquid) return;
    const float dt = engine::Time::DeltaTime();
    // Goes through a copy, so the loop stays valid if the liquid's list changes meanwhile.
    for (const engine::Ref<Cuttable>& ref : std::vector<engine::Ref<Cuttable>>(liquid->Cuttables())) {
        Cuttable* cuttable = ref.Get();
        engine::Rigidbody* body = cuttable ? cuttable->CachedRigidbody() : nullptr;
        if (!body) continue;
        const engine::Vector3 offset = cuttable->GetTransform()->GetPosition() - centre;
        const float distance = glm::length(offset);
        // Only the direction counts, not the distance. A piece right at the centre gets a zero
        // direction instead of a division by zero, and so no push.
        const engine::Vector3 d = distance > 1e-5f ? offset / distance : engine::Vector3(0.0f);
        // The cross product gives a sideways push around the vertical axis: a piece at +x is
        // pushed towards +z. Multiplying by the mass gives light and heavy pieces the same
        // acceleration.
        body->AddForce(glm::cross(d, kWorldUp) * body->GetMass() * blendForce * dt, engine::ForceMode::Force);
    }
}

void Blender::OnLiquidEnter(Cuttable* cuttable) {
    if (!cuttable) return;
    auto* scaler = cuttable->GetComponent<ObjectScaler>();
    if (!scaler) scaler = cuttable->GetGameObject()->AddComponent<ObjectScaler>();
    // The piece leaves the optimizer before its renderer is destroyed below, so the optimizer is
    // not left holding a piece without one.
    if (Level* level = engine::FindObjectOfType<Level>())
        if (engine::GameObject* batcher = level->IngredientsOptimizer())
            if (auto* optimizer = batcher->GetComponent<IngredientsOptimizer>())
                optimizer->RemoveIngredient(cuttable);
    // A piece that enters again has no renderer of its own any more, so it gets null here and is
    // not scaled twice.
    if (engine::Transform* mesh = PrepareForBlending(cuttable)) scaler->ScaleAndDestroy(mesh, 0.0f, 0.5f);
}

// Moves the piece's look to a new child, so the mesh can shrink without scaling the piece's own
// transform. Returns null, changing nothing, when the renderer or filter is missing.
engine::Transform* Blender::PrepareForBlending(Cuttable* cuttable) {
    if (!cuttable) return nullptr;
    engine::GameObject* object = cuttable->GetGameObject();
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    auto* filter = object->GetComponent<engine::MeshFilter>();
    if (!renderer || !filter) return nullptr;
    engine::GameObject* child = engine::GameObject::Create("Mesh", object->GetTransform());
    engine::Transform* t = child->GetTransform();
    // An identity local transform keeps the mesh exactly where the piece showed it.
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
    child->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(renderer->GetSharedMaterials());
    child->AddComponent<engine::MeshFilter>()->SetSharedMesh(filter->GetSharedMesh());
    // Destroyed only after materials and mesh are handed over, and at once, so the piece is not
    // drawn twice and a repeated call finds nothing to move.
    engine::DestroyImmediate(renderer);
    engine::DestroyImmediate(filter);
    return t;
}

void Blender::SetObjectsDrag() {
    if (run_.changeDragRoutine) StopCoroutine(std::exchange(run_.changeDragRoutine, {}));
    // Covers every piece the controller lists, not only those in this jug, and works on a copy of
    // the list.
    for (Cuttable* cuttable : std::vector<Cuttable*>(CuttablesController::Cuttables())) {
        if (!cuttable) continue;
        run_.changeDragRoutine = StartCoroutine(TimedMove(
            changeDragDuration,
            DragChange(cuttable->CachedRigidbody(), objectsDrag, objectsAngularDrag, changeDragCurve), {}));
    }
}

// The finish callback is tied to three signals: the event tween's end state, the animator's unload
// event and the jug's own unload finish. The first two work without a liquid receiver.
void Blender::UnloadCookedObjects(ITablewareContainer* tablewareContainer,
                                  std::function<void()> onFinishCallback) {
    run_.onUnloadFinishCallback = onFinishCallback;
    if (MTweens::MTween* end = eventTween.Get()) {
        engine::Ref<MTweens::MTween> endRef(end);
        end->OnSetEndState().AddListener(
            [endRef, onFinishCallback] {
                if (MTweens::MTween* e = endRef.Get()) e->OnSetEndState().RemoveAllListeners();
                if (onFinishCallback) onFinishCallback();
            },
            this);
    }
    if (engine::Animator* a = animator.Get()) a->SetTrigger(kUnloadTrigger);
    auto* receiver = dynamic_cast<ILiquidContainer*>(tablewareContainer);
    kitchen::LiquidController* target = receiver ? receiver->LiquidController() : nullptr;
    kitchen::LiquidController* jug = liquidController.Get();
    // A receiver that holds no liquid, or a blender without a jug, stops here: the animation is
    // triggered, but nothing is poured and unloadFeedback is not played.
    if (!target || !jug) return;
    engine::Ref<kitchen::LiquidController> targetRef(target);
    // Removes itself when it fires, so the next unloading starts without this receiver's listener.
    // The receiver is held by a Ref because it may be gone by then.
    jug->OnUnloadStart().AddListener(
        [this, targetRef] {
            if (kitchen::LiquidController* j = liquidController.Get())
                j->OnUnloadStart().RemoveAllListeners();
            PourInto(targetRef.Get());
        },
        this);
    jug->OnUnloadFinish().AddListener(
        [this, targetRef, onFinishCallback] {
            if (kitchen::LiquidController* j = liquidController.Get())
                j->OnUnloadFinish().RemoveAllListeners();
            if (onFinishCallback) onFinishCallback();
            // The pouring effect starts this same delay after the unloading does, so ending it
            // equally late keeps its length. The fill updates stop a frame later still, leaving
            // time for the last tilt to reach the receiver.
            engine::Rx::Timer(unloadingLiquidDropDelay)
                .Subscribe([this, targetRef] {
                    if (kitchen::LiquidController* t = targetRef.Get()) t->StopLoadingEffect();
                    engine::Rx::NextFrame()
                        .Subscribe([this] { run_.unloadDisposable.Dispose(); })
                        .AddTo(this);
                })
                .AddTo(this);
        },
        this);
    unloadFeedback.Play();
}

void Blender::PourInto(kitchen::LiquidController* target) {
    kitchen::LiquidController* jug = liquidController.Get();
    if (!target || !jug) return;
    // The receiver takes the jug's look before the stream starts, so both the stream and the
    // rising liquid show the blended colour.
    target->SetColor(jug->LiquidColor());
    target->SetTransparency(jug->LiquidTransparency());
    target->SetParticleColor(target->LoadingLiquidEffect(), jug->LiquidColor(), jug->LiquidTransparency());
    // The share of a full glass: the jug's fill against the point of its
    // correct band that counts as full. A point at 0 or below fills it all.
    const float full = correctSpaceFactor.Lerp(correctSpaceTargerFillFactor);
    // Read now, before the delay, so the jug emptying later does not change it. If full is 0.6, a
    // fill of 0.3 gives a share of 0.5, and a receiver with a maximum of 0.9 ends at 0.45; more
    // than full is clamped to 1.
    const float share = full > 0.0f ? std::clamp(jug->FillAmount() / full, 0.0f, 1.0f) : 1.0f;
    const float r = share * target->MaxFillAmount().max;
    engine::Ref<kitchen::LiquidController> targetRef(target);
    engine::Rx::Timer(unloadingLiquidDropDelay)
        .Subscribe([this, targetRef, r] {
            kitchen::LiquidController* t = targetRef.Get();
            kitchen::LiquidController* j = liquidController.Get();
            if (!t || !j) return;
            // The start angle is read after the delay, so the receiver begins at zero even though
            // the jug has already tilted a little.
            const float s = j->RotateAngle();
            const float e = j->UnloadedAngle();
            t->PlayLoadingEffect();
            run_.unloadDisposable.Set(engine::Rx::EveryUpdate()
                                          .Subscribe([this, targetRef, s, e, r](const int64_t&) {
                                              kitchen::LiquidController* tt = targetRef.Get();
                                              kitchen::LiquidController* jj = liquidController.Get();
                                              if (!tt || !jj) return;
                                              // At full tilt already: the share at once.
                                              const float span = e - s;
                                              // The fill follows the tilt: from 30 to 90 degrees,
                                              // an angle of 60 gives half of r. The clamp keeps an
                                              // overshooting tilt from overfilling.
                                              const float f =
                                                  span > 0.0f
                                                      ? std::clamp((jj->RotateAngle() - s) / span, 0.0f, 1.0f)
                                                      : 1.0f;
                                              tt->SetFillAmount(f * r);
                                          })
                                          .AddTo(this));
        })
        .AddTo(this);
}

void Blender::OnAnimationEvent(const std::string& eventName) {
    if (eventName != kUnloadFinishEvent) return;
    // Runs before the move, so the position read below includes any change the callback makes.
    if (run_.onUnloadFinishCallback) run_.onUnloadFinishCallback();
    TranslateTo(Position() + RemoveOffset(), TransformType::Unload, RemoveTranslateSettings(), nullptr);
}

}  // namespace kitchen
