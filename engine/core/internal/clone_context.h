#pragma once
// Maps template objects to their copies while cloning.

#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    void Map(Object* original, Object* copy) { map_[original] = copy; }
    void AddRef(detail::RefBase* ref) { refs_.push_back(ref); }
    // Points every handle copied into the clone at the copied objects.
    void RetargetRefs();
    // Handles copied from now on are not collected (the copies are done).
    void Stop() { collecting_ = false; }
    bool Collecting() const { return collecting_; }

private:
    std::unordered_map<Object*, Object*> map_;
    std::vector<detail::RefBase*> refs_;
    CloneContext* previous_;
    bool collecting_ = true;
};

}  // namespace engine
