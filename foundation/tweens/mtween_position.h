#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "foundation/tweens/mtween.h"
#include "foundation/tweens/space.h"

namespace kitchen::MTweens {

// Moves a transform between two positions; an overshooting easing moves it
// past the end.
class MTweenPosition : public MTween {
public:
    engine::Transform* Target() const { return target.Get(); }
    MTweens::Space Space() const { return space; }
    void SetSpace(MTweens::Space s) { space = s; }
    const engine::Vector3& StartPosition() const { return startPosition; }
    void SetStartPosition(const engine::Vector3& v) { startPosition = v; }
    const engine::Vector3& EndPosition() const { return endPosition; }
    void SetEndPosition(const engine::Vector3& v) { endPosition = v; }

    MTweens::Space space = Space::Local;
    engine::Ref<engine::Transform> target;
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 endPosition{0.0f};

protected:
    void UpdateInternal(float factor) override;
};

// Writes a position in the given space.
void ApplyPosition(engine::Transform* target, Space space, const engine::Vector3& position);

}  // namespace kitchen::MTweens
