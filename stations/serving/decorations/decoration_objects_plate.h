#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "foundation/tweens/mtween_animation.h"
#include "stations/serving/decorations/i_decoration_plate_object.h"

namespace kitchen {

// The plate beside the dish that offers the decorations: each plate object
// in an evenly spaced slot, the defaults across one area and the premiums
// across another, with an effect marking a premium still locked. It slides
// in when the stage starts and out when it ends.
class DecorationObjectsPlate : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> objectsParent;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    // Both in the frame of objectsParent.
    engine::Bounds objectsAreaBounds;
    engine::Bounds premiumObjectsAreaBounds;
    engine::Ref<engine::GameObject> premiumEffect;

    void AddPlateObjects(const std::vector<IDecorationPlateObject*>& objects);
    void AddPremiumPlateObjects(const std::vector<IDecorationPlateObject*>& objects);
    // Nothing without an effect.
    void SwitchPremiumEffect(bool isActive);
    // Slides in; onFinish, when given, once in.
    void Show(std::function<void()> onFinish);
    // Slides out; onFinish, when given, once out.
    void Hide(std::function<void()> onFinish);

    // The x of slot i of n in an area: the middle of the i-th of n equal cells.
    static float SlotX(const engine::Bounds& area, size_t i, size_t n);

protected:
    void Awake() override;

private:
    void Lay(const std::vector<IDecorationPlateObject*>& objects, const engine::Bounds& area);
};

}  // namespace kitchen
