#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// The components an engine subsystem steps each frame: each once, in
// creation order; destroyed ones drop out.
template <class T>
class ComponentList {
public:
    void Add(T* c) {
        for (const auto& r : items_)
            if (r.Get() == c) return;
        // Kept in order as it grows (a new one mostly goes last), rather than
        // sorted again for each of the many a podium adds in one frame.
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        const auto at = std::upper_bound(items_.begin(), items_.end(), c->GetInstanceID(),
                                         [](auto id, const Ref<T>& r) { return id < r->GetInstanceID(); });
        items_.insert(at, Ref<T>(c));
    }

    // The live ones, as a copy, so stepping one may add or destroy others.
    std::vector<Ref<T>> Live() {
        items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Ref<T>& r) { return !r; }), items_.end());
        return items_;
    }

    void Clear() { items_.clear(); }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
