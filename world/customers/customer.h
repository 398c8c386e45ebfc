#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace kitchen {

class IRecipe;

// A customer at the counter, as the restaurant loop sees it. Declared here for
// the loop and the level framework; the customer itself is built with the
// customers.
class Customer : public engine::Component {
public:
    // The recipe the customer ordered.
    virtual IRecipe* OrderedRecipe() const = 0;
    // Where a served dish can be attached.
    virtual engine::Transform* BodyPartsTransform() const = 0;
    // Hides the order bubble (a boss its intro bubble), marks it hidden, then
    // calls back.
    virtual void HideRecipeEmoji(bool fromStart, std::function<void()> callback) = 0;
    // Switches the order-bubble anchors on or off.
    virtual void SwitchRecipeEmojiTransforms(bool value) = 0;
};

}  // namespace kitchen
