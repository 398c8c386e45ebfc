#pragma once

#include "core/player/i_interactable.h"
#include "core/tableware/tableware_container.h"
#include "stations/serving/decorations/base_decoration.h"
#include "stations/serving/decorations/base_food_decoration_container.h"
#include "stations/serving/decorations/fly_animation.h"

namespace kitchen {

// A decoration that works through its container (a sauce bottle or a
// shaker): picked, it puts the dish into its decoration state and flies the
// container over the dish, where the container follows the finger; put
// away, the container flies back to its plate slot. The container's
// progress is the tool's.
class BaseFoodDecorationWithContainer : public BaseDecoration,
                                        public IFoodDecorationWithContainer,
                                        public IInteractable {
public:
    // Authored.
    FlyAnimation flyAnimation = DefaultFlight();
    FlyAnimation returnAnimation = DefaultFlight();

    IDecorationPlateObject* DecorationPlateObject() const override { return container_.Get(); }
    IFoodDecorationContainer* Container() const override { return container_.Get(); }
    BaseFoodDecorationContainer* CreatedContainer() const { return container_.Get(); }

    // onFinish once the container has arrived over the dish; at once, unused,
    // without a dish.
    void StartDecoration(std::function<void()> onFinish) override;
    // onFinish, when given, once the container is back in its slot.
    void StopDecoration(std::function<void()> onFinish) override;

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

    // Two points 30 high at a tenth and nine tenths of the way, 0.75 s.
    static FlyAnimation DefaultFlight();

protected:
    // Makes the container under this tool.
    virtual BaseFoodDecorationContainer* CreateContainer() = 0;
    // Gets the dish side ready and says where the container flies.
    virtual engine::Vector3 PrepareForDecorationStart(TablewareContainer& dish) = 0;
    // A new anchor under the dish's object parent, raised by the container's
    // working offset, holding the container: where the container works.
    engine::Transform* CreateDecorationAnchor(TablewareContainer& dish);

    void Awake() override;
    void OnDestroy() override;

private:
    void BeginWork(TablewareContainer& dish, std::function<void()> onFinish);

    engine::Ref<BaseFoodDecorationContainer> container_;
    engine::Ref<engine::Transform> initialParent_;
    engine::Vector3 initialPosition_{0.0f};
    engine::Quaternion initialRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 initialScale_{1.0f};
};

}  // namespace kitchen
