#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "foundation/tweens/mtween_animation.h"
#include "world/customers/customer_emotion_type.h"

namespace engine {
class GameObject;
}

namespace kitchen {

// One face of a head: eyebrows, eyes and mouth parts, which blink and talk
// through two animations.
class CustomerEmotion : public engine::Component {
public:
    CustomerEmotionType Type() const { return _type; }
    void SetType(CustomerEmotionType type) { _type = type; }

    // Mounts the three parts under their roots keeping their world placement;
    // face parts cast no shadow.
    void Init(CustomerEmotionType type, engine::GameObject* eyebrows, engine::GameObject* eyes,
              engine::GameObject* mouth);

    void PlayEmotion();
    // Eyes from a random phase, so faces do not blink in step.
    void PlayEyesAnimation();
    void PlayMouthAnimation();
    void StopEmotion();
    void StopEyesAnimation();
    void StopMouthAnimation();

    engine::Ref<engine::Transform> eyebrowsRoot;
    engine::Ref<engine::Transform> eyesRoot;
    engine::Ref<engine::Transform> mouthRoot;
    engine::Ref<MTweens::MTweenAnimation> eyesAnimation;
    engine::Ref<MTweens::MTweenAnimation> mouthAnimation;

private:
    CustomerEmotionType _type = CustomerEmotionType::None;
};

// Stops an animation and puts it back at its begin state; none is skipped.
void StopToBegin(MTweens::MTweenAnimation* animation);

}  // namespace kitchen
