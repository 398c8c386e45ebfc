#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/input/input_info.h"

namespace kitchen {

// Sits on a camera and hands touches that hit 3D objects to their
// IPointerTouchHandler and IPointerDragHandler components; a touch over the
// UI reaches nothing. Without touch support the primary pointer stands in
// for one touch.
class CustomPhysicsRaycaster : public engine::Component {
public:
    int eventMask = engine::Physics::AllLayers;
    float maxDistance = std::numeric_limits<float>::max();
    // The hit buffer's size and the number of touches handled per frame.
    int32_t maxRayIntersections = 1;

    IPointerDragHandler* DragHandler() const { return dragHandler.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Phase { Began, Moved, Ended };
    void Handle(const engine::Vector2& position, Phase phase);
    InputInfo Info(const engine::Vector2& position, const engine::RaycastHit& hit) const;

    engine::Ref<engine::Camera> cachedCamera;
    engine::Ref<IPointerDragHandler> dragHandler;
    engine::RaycastHit dragHandlerHit;
    std::vector<engine::RaycastHit> raycastHits;
};

}  // namespace kitchen
