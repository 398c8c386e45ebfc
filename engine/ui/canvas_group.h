#pragma once

#include "engine/core/component.h"

namespace engine {

class Transform;

// Fades and switches input for a whole branch of the UI. The values of the
// groups on an element and its parents combine: alphas multiply, and the
// element is interactable (or blocks the pointer) only when every group
// allows it. A group with ignoreParentGroups ends the walk up. Disabled
// groups and groups on inactive objects do not count.
class CanvasGroup : public Component {
public:
    float GetAlpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);

    // Selectables below take clicks only while this is true.
    bool interactable = true;
    // Graphics below are hit by the pointer only while this is true.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effective {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined values of the groups on t and its parents.
    static Effective Combined(const Transform* t);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
