#pragma once
// Maps template objects to their copies while cloning.

#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    void Map(Object* original, Object* copy) { map_.emplace_back(original, copy); }
    void AddRef(detail::RefBase* ref) { refs_.push_back(ref); }
    // Points every handle copied into the clone at the copied objects.
    void RetargetRefs();
    // Handles copied from now on are not collected (the copies are done).
    void Stop() { collecting_ = false; }
    bool Collecting() const { return collecting_; }

private:
    // Template object to copy, in the order mapped; looked up only when the
    // handles are retargeted. A flat list: a cook's clone maps hundreds of
    // objects, and a node each was much of what cloning cost.
    std::vector<std::pair<Object*, Object*>> map_;
    std::vector<detail::RefBase*> refs_;
    CloneContext* previous_;
    bool collecting_ = true;
};

}  // namespace engine
