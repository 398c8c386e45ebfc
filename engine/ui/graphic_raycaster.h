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
    // What Raycast gives for each of these raycasters (results[i] for
    // raycasters[i]), walking each root canvas's tree once for all the
    // raycasters below it rather than once for each.
    static void RaycastEach(const PointerEventData& data, const std::vector<const GraphicRaycaster*>& raycasters,
                            std::vector<std::vector<RaycastResult>>& results);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
