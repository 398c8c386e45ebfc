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
        items_.push_back(Ref<T>(c));
        std::sort(items_.begin(), items_.end(), [](const Ref<T>& a, const Ref<T>& b) {
            if (!a || !b) return static_cast<bool>(a) && !b;
            return a->GetInstanceID() < b->GetInstanceID();
        });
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
