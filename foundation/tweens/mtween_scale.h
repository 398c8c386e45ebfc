#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "foundation/tweens/mtween.h"

namespace kitchen::MTweens {

// Scales a transform between two local scales; an overshooting easing
// scales past the end.
class MTweenScale : public MTween {
public:
    engine::Transform* Target() const { return target.Get(); }
    const engine::Vector3& StartScale() const { return startScale; }
    void SetStartScale(const engine::Vector3& v) { startScale = v; }
    const engine::Vector3& EndScale() const { return endScale; }
    void SetEndScale(const engine::Vector3& v) { endScale = v; }

    engine::Ref<engine::Transform> target;
    engine::Vector3 startScale{1.0f};
    engine::Vector3 endScale{1.0f};

protected:
    void UpdateInternal(float factor) override;
};

}  // namespace kitchen::MTweens
