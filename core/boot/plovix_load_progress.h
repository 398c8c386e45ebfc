#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace kitchen {

// The loading bar: the SDK's start-up for 0.4 of it, the main scene's load
// for 0.6. It never moves back.
class PlovixLoadProgress : public engine::Component {
public:
    // Rides on the fill's front edge; may be none.
    engine::Ref<engine::Transform> penTransform;
    // Its width is the fill.
    engine::Ref<engine::RectTransform> maskTransform;
    float initialWidth = 0.0f;
    // The fill's width at 100 %.
    float initialWidthBlablabla = 200.0f;

    float CurrentLoadProgress() const { return currentLoadProgress; }
    float CurrentSizeProgress() const { return currentSizeProgress; }

protected:
    void Update() override;

private:
    float currentLoadProgress = 0.0f;
    float currentSizeProgress = 0.0f;
};

}  // namespace kitchen
