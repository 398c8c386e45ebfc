#pragma once
// The live canvases, graphics, raycasters, layout groups and event
// systems, and the engine service that runs the UI each frame (pointer
// events right after the input; canvas update at the end of the frame).

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout_group.h"

namespace engine::detail {

struct UIRegistry {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Graphic>> graphics;
    std::vector<Ref<GraphicRaycaster>> raycasters;
    std::vector<Ref<LayoutGroup>> layoutGroups;
    // Enabled event systems, the current one last.
    std::vector<Ref<EventSystem>> eventSystems;
    uint64_t canvasEnableCounter = 0;
};

// The registry; the first call registers the UI service with the engine.
UIRegistry& UI();

template <class T>
void RegistryAdd(std::vector<Ref<T>>& list, T* item) {
    for (const Ref<T>& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}

template <class T>
void RegistryRemove(std::vector<Ref<T>>& list, T* item) {
    list.erase(std::remove_if(list.begin(), list.end(), [item](const Ref<T>& r) { return !r || r.Get() == item; }),
               list.end());
}

// Live entries (dead ones dropped).
template <class T>
std::vector<T*> RegistryLive(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
    std::vector<T*> out;
    out.reserve(list.size());
    for (const Ref<T>& r : list) out.push_back(r.Get());
    return out;
}

}  // namespace engine::detail
