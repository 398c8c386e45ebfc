#pragma once

#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/tween.h"
#include "engine/util/math.h"

namespace engine {

class Material;
class Object;
class Transform;

// Starts tweens. Transform tweens take the transform as their target; value
// tweens have none unless SetTarget is called (give them one when the setter
// touches an object, so the tween dies with it). See Tween for timing.
class Tweens {
public:
    // World position.
    static Tween Move(Transform* transform, const glm::vec3& to, float duration);
    static Tween LocalMove(Transform* transform, const glm::vec3& to, float duration);
    // World rotation, along the shortest way.
    static Tween Rotate(Transform* transform, const glm::quat& to, float duration);
    static Tween Rotate(Transform* transform, const glm::vec3& eulerDegrees, float duration);
    static Tween LocalRotate(Transform* transform, const glm::quat& to, float duration);
    static Tween LocalRotate(Transform* transform, const glm::vec3& eulerDegrees, float duration);
    // Local scale.
    static Tween Scale(Transform* transform, const glm::vec3& to, float duration);
    static Tween Scale(Transform* transform, float to, float duration);

    // A value read once through the getter (at the start) and written through
    // the setter on every step (fades, volumes, fog, material values).
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                    const glm::vec2& to, float duration);
    static Tween To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                    const glm::vec3& to, float duration);
    static Tween To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                    const glm::vec4& to, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
                    float duration);

    // A named float of a material (by its property id), read when the tween
    // starts (0 when the material has none yet); the material is the
    // target, so Kill(material) stops it and it dies with the material.
    static Tween MaterialFloat(Material* material, int propertyId, float to, float duration);

    // An empty sequence to fill with Append, Join, Insert...
    static engine::Sequence Sequence();

    // Kills every running tween whose target is this object, or that holds
    // one (a sequence). Returns how many were killed.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // A live tween (playing or paused) holds this target.
    static bool IsTweening(const Object* target);
    // Running top-level tweens and sequences.
    static int ActiveCount();

private:
    static Tween Wrap(std::shared_ptr<detail::TweenCore> core);
};

}  // namespace engine
