#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class Camera;
class Canvas;
class PointerEventData;
struct RaycastResult;

// Lets the pointer hit the graphics of the canvas on its object (not those
// of canvases nested below, which need their own raycaster). Switching it
// off stops the canvas's pointer input while it still draws.
class GraphicRaycaster : public Component {
public:
    Canvas* GetCanvas() const;
    Camera* GetEventCamera() const;

    // Appends the graphics of its canvas under the pointer, topmost first.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
