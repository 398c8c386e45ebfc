/*
 * Hangs the parts of one face under their roots and plays or stops its eye and mouth animations.
 * The two animations are independent: if one is not set it is skipped and the other still runs.
 * Stopping returns each to its begin state, so a face does not rest halfway through a blink.
 */
#include "world/customers/customer_emotion.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/random.h"

namespace kitchen {

namespace {

void Mount(engine::GameObject* part, engine::Transform* root) {
    if (!part) return;
    part->GetTransform()->SetParent(root, true);
    if (auto* renderer = part->GetComponent<engine::MeshRenderer>())
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
}

}  // namespace

void StopToBegin(MTweens::MTweenAnimation* animation) {
    if (!animation) return;
    animation->Stop();
    animation->SetBeginState();
}

void CustomerEmotion::Init(CustomerEmotionType type, engine::GameObject* eyebrows, engine::GameObject* eyes,
                           engine::GameObject* mouth) {
    _type = type;
    Mount(eyebrows, eyebrowsRoot.Get());
    Mount(eyes, eyesRoot.Get());
    Mount(mouth, mouthRoot.Get());
}

void CustomerEmotion::PlayEmotion() {
    PlayEyesAnimation();
    PlayMouthAnimation();
}

void CustomerEmotion::PlayEyesAnimation() {
    auto* eyes = eyesAnimation.Get();
    if (!eyes) return;
    eyes->PlayForwardFromStart();
    // The time is set after the start, because starting from the beginning would discard it. For
    // an animation lasting 4, the phase is drawn between 0 and 4.
    eyes->SetTime(engine::Random::Range(0.0f, eyes->Duration()));
}

void CustomerEmotion::PlayMouthAnimation() {
    if (auto* mouth = mouthAnimation.Get()) mouth->PlayForwardFromStart();
}

void CustomerEmotion::StopEmotion() {
    StopEyesAnimation();
    StopMouthAnimation();
}

void CustomerEmotion::StopEyesAnimation() { StopToBegin(eyesAnimation.Get()); }
void CustomerEmotion::StopMouthAnimation() { StopToBegin(mouthAnimation.Get()); }

}  // namespace kitchen
