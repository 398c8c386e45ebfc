/*
 * Moves the skewer along authored Bezier paths and drives the install step of the level. One
 * coroutine serves both flights: it samples the control points, sets position and orientation each
 * frame until the duration is over, then calls back. On start the stand gets the skewer and the
 * install flight runs; its callback sends the hand away, reports the start as finished and asks
 * for the next stage, in that order. The serving flight runs when PlayServingAnimation is called.
 */
#include "stations/serving/skewer/skewer_level_stage.h"

#include <stdexcept>

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/level/level.h"
#include "stations/ingredients/hands/hand_place.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/tween/tweens.h"
#include "foundation/curves/bezier.h"

namespace kitchen {

void SkewerLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                                  ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    _cachedRecipeStage = std::dynamic_pointer_cast<SkewerRecipeStage>(recipeStage);
}

void SkewerLevelStage::Customize(const std::vector<engine::Object*>& contentItems) {
    kitchen::Skewer* s = skewer.Get();
    if (HandPlace* place = s ? s->HandPlace() : nullptr) place->CreateEquippedKnifeHand(contentItems);
}

engine::Vector3 SkewerLevelStage::GetPosition(const std::vector<engine::Vector3>& p, float f) {
    if (p.size() == 4) return Bezier::GetPoint(p[0], p[1], p[2], p[3], f);
    if (p.size() == 3) return Bezier::GetPoint(p[0], p[1], p[2], f);
    throw std::runtime_error("Incorrect Bezier Points Count!");
}

// Walks the legs of the control polygon, using up s, until it finds the leg that holds the rest.
// With legs of 2 and 3 and s = 3, the first leg leaves 1, so the result is a third of the way from
// rotations[1] to rotations[2]. Past the last leg the last orientation reached is returned, and
// without rotations the identity.
engine::Quaternion SkewerLevelStage::GetRotation(const std::vector<engine::Vector3>& positions,
                                                 const std::vector<engine::Quaternion>& rotations, float s) {
    if (rotations.empty()) return engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    engine::Quaternion r = rotations[0];
    for (size_t i = 0; i + 1 < positions.size() && i + 1 < rotations.size(); ++i) {
        const float d = glm::distance(positions[i], positions[i + 1]);
        if (s <= d) {
            const float t = d > 0.0f ? std::clamp(s / d, 0.0f, 1.0f) : 1.0f;
            // A quaternion and its negative are the same rotation; flipping the sign on a negative
            // dot product makes the blend take the shorter way, and normalizing restores the unit
            // length that lerp loses.
            return glm::normalize(glm::lerp(r, glm::dot(r, rotations[i + 1]) < 0.0f ? -rotations[i + 1] : rotations[i + 1], t));
        }
        s -= d;
        r = rotations[i + 1];
    }
    return r;
}

// info is taken by value because the coroutine outlives the call that starts it. Points are read
// after the delay and empty references are dropped, so a four-point path with one missing is flown
// as a quadratic, and with two missing GetPosition throws.
engine::Routine SkewerLevelStage::SkewerTranslateRoutine(BezierAnimationInfo info, std::function<void()> callback) {
    if (info.delay > 0.0f) co_await engine::WaitForSeconds{info.delay};
    std::vector<engine::Vector3> positions;
    std::vector<engine::Quaternion> rotations;
    for (const auto& point : info.points)
        if (engine::Transform* t = point.Get()) {
            positions.push_back(t->GetPosition());
            rotations.push_back(t->GetRotation());
        }
    float length = 0.0f;
    for (size_t i = 0; i + 1 < positions.size(); ++i) length += glm::distance(positions[i], positions[i + 1]);
    const auto apply = [&](float t) {
        kitchen::Skewer* s = skewer.Get();
        if (!s) return;
        const float f = info.animationCurve.Evaluate(t);
        s->GetTransform()->SetPosition(GetPosition(positions, f));
        s->GetTransform()->SetRotation(GetRotation(positions, rotations, length * f));
    };
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::DeltaTime();
        // The last step applies exactly 1: with a duration of 1 and frames of 0.4 it applies 0.4,
        // 0.8 and then 1 rather than 1.2. A duration of 0 goes straight there and never divides.
        if (elapsed < info.duration) {
            apply(elapsed / info.duration);
            co_await engine::NextFrame{};
            continue;
        }
        apply(1.0f);
        if (callback) callback();
        co_return;
    }
}

void SkewerLevelStage::StartStateInternal(ILevelStage* /*prevStage*/, std::function<void()> onFinishCallback) {
    if (kitchen::SkewerStand* stand = skewerStand.Get()) stand->InstallSkewer(skewer.Get(), nullptr);
    StartCoroutine(SkewerTranslateRoutine(installSkewerAnimationInfo, [this, onFinishCallback] {
        HideHand();
        if (onFinishCallback) onFinishCallback();
        if (Level* level = CachedLevel()) level->StartNextStage();
    }));
}

void SkewerLevelStage::HideHand() {
    kitchen::Skewer* s = skewer.Get();
    kitchen::HandPlace* place = s ? s->HandPlace() : nullptr;
    Hand* hand = place ? place->Hand() : nullptr;
    // Without a knife item there is no hand to send away.
    if (!hand) return;
    engine::Transform* t = hand->GetTransform();
    t->SetParent(GetTransform(), true);
    // Without a hide target the hand is tweened to where it already is, so it stays put and is
    // switched off once the delay and duration are over.
    const engine::Vector3 to = handHideTransform ? handHideTransform->GetPosition() : t->GetPosition();
    engine::Ref<engine::GameObject> handObject(hand->GetGameObject());
    engine::Tweens::Move(t, to, handHideAnimationInfo.duration)
        .SetDelay(handHideAnimationInfo.delay)
        .SetEase(handHideAnimationInfo.animationCurve)
        .OnComplete([handObject] {
            if (engine::GameObject* go = handObject.Get()) go->SetActive(false);
        });
}

void SkewerLevelStage::PlayServingAnimation(std::function<void()> callback) {
    StartCoroutine(SkewerTranslateRoutine(servingAnimationInfo, std::move(callback)));
}

void SkewerLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/, std::function<void()> onFinishCallback) {
    // Calls back on the next frame, not within this call; the subscription is tied to the stage's
    // game object.
    engine::Rx::NextFrame()
        .Subscribe([onFinishCallback] {
            if (onFinishCallback) onFinishCallback();
        })
        .AddTo(GetGameObject());
}

void SkewerLevelStage::ClearStateInternal(std::function<void()> onFinishCallback) {
    if (onFinishCallback) onFinishCallback();
}

}  // namespace kitchen
