/*
 * Works out the fade and input state an element gets from the groups on it and above it.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/util/math.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = math::Clamp01(alpha); }

CanvasGroup::Effective CanvasGroup::Combined(const Transform* t) {
    Effective e;
    for (; t; t = t->GetParent()) {
        GameObject* go = t->GetGameObject();
        if (!go) continue;
        bool stop = false;
        // stop is tested after this loop, so the other groups on the same object still count.
        // Alphas of 0.5 and 0.8 give 0.4.
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            e.alpha *= g->alpha_;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return e;
}

}  // namespace engine
