#include "foundation/tweens/mtween_ui_position.h"

#include "foundation/tweens/mtween_position.h"

namespace kitchen::MTweens {

void MTweenUIPosition::UpdateInternal(float factor) {
    ApplyPosition(target.Get(), space, startPosition + factor * (endPosition - startPosition));
}

}  // namespace kitchen::MTweens
