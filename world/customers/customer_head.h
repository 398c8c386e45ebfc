#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "foundation/tweens/mtween_animation.h"
#include "world/customers/customer_emotion.h"

namespace engine {
class GameObject;
}

namespace kitchen {

// A head: its parts (hair, hats, noses) and its faces, one visible at a time.
class CustomerHead : public engine::Component {
public:
    engine::Transform* EmotionsRoot() const { return emotionsRoot.Get(); }
    engine::Transform* PartsRoot() const { return partsRoot.Get(); }
    CustomerEmotion* CurrentEmotion() const { return _currentEmotion.Get(); }
    const std::vector<engine::Ref<CustomerEmotion>>& Emotions() const { return emotions; }

    void AddPart(engine::GameObject* part);
    void AddEmotion(CustomerEmotion* emotion);
    // Hides every face, then shows the first of the type (none: no face).
    void ShowEmotion(CustomerEmotionType type);
    // Destroys every face; the current one goes with them.
    void RemoveAllEmotions();
    void PlayAnimation(bool fromStart);

    engine::Ref<engine::Transform> partsRoot;
    engine::Ref<engine::Transform> emotionsRoot;
    engine::Ref<MTweens::MTweenAnimation> animation;
    std::vector<engine::Ref<CustomerEmotion>> emotions;

private:
    engine::Ref<CustomerEmotion> _currentEmotion;
};

}  // namespace kitchen
