#pragma once

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/math.h"
#include "foundation/tweens/mtween.h"
#include "foundation/tweens/space.h"

namespace kitchen::MTweens {

// Moves a UI rectangle between two positions, as MTweenPosition does.
class MTweenUIPosition : public MTween {
public:
    engine::RectTransform* Target() const { return target.Get(); }
    MTweens::Space Space() const { return space; }
    void SetSpace(MTweens::Space s) { space = s; }
    const engine::Vector3& StartPosition() const { return startPosition; }
    void SetStartPosition(const engine::Vector3& v) { startPosition = v; }
    const engine::Vector3& EndPosition() const { return endPosition; }
    void SetEndPosition(const engine::Vector3& v) { endPosition = v; }

    MTweens::Space space = Space::Local;
    engine::Ref<engine::RectTransform> target;
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 endPosition{0.0f};

protected:
    void UpdateInternal(float factor) override;
};

}  // namespace kitchen::MTweens
