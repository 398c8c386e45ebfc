#pragma once

#include "stations/serving/decorations/base_decoration.h"
#include "stations/serving/decorations/fly_animation.h"
#include "stations/serving/decorations/food_decoration_object.h"
#include "stations/serving/i_object_decorable.h"

namespace kitchen {

class ITablewareContainer;

// The object decoration: its topping lies on the plate and, when picked,
// flies onto the dish's landing point and stays there. Landing makes it used
// and reports its minimum and maximum progress together.
class FoodDecorationWithObject : public BaseDecoration {
public:
    // Authored.
    engine::Ref<FoodDecorationObject> decorationObjectTemplate;
    FlyAnimation flyAnimation;
    float decorationFeedbackDelay = 0.0f;

    IDecorationPlateObject* DecorationPlateObject() const override { return foodDecorationObject_.Get(); }
    FoodDecorationObject* CreatedObject() const { return foodDecorationObject_.Get(); }

    // Flies the object to the dish and calls onFinish after landing; at once,
    // unused and silent, when the dish has nowhere to land.
    void StartDecoration(std::function<void()> onFinish) override;

    // The container itself when it takes decorations, else the first of its
    // descendants that does; none without one.
    static IObjectDecorable* FindDecorable(ITablewareContainer* container);

protected:
    // Makes the object from its template under this tool.
    void Awake() override;

private:
    engine::Ref<FoodDecorationObject> foodDecorationObject_;
};

}  // namespace kitchen
