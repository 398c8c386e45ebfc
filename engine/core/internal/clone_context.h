#pragma once
// Maps template objects to their copies while cloning.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;

class CloneContext {
public:
    using ObjectPairs = std::vector<std::pair<const GameObject*, GameObject*>>;

    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;
    void Map(Object* original, Object* copy) { lists_->map.emplace_back(original, copy); }
    void AddRef(detail::RefBase* ref) { lists_->refs.push_back(ref); }
    // Each template object beside its copy, in the order the tree was copied.
    ObjectPairs& Objects() { return lists_->objects; }
    // Points every handle copied into the clone at the copied objects.
    void RetargetRefs();
    // Handles copied from now on are not collected (the copies are done).
    void Stop() { collecting_ = false; }
    bool Collecting() const { return collecting_; }

    // The lists one clone fills, kept for the next clone (cleared, keeping
    // their room): a podium makes hundreds of clones in a frame, and growing
    // fresh lists for each was a large share of what cloning cost.
    struct Lists {
        // Template object to copy, in the order mapped; looked up only when
        // the handles are retargeted. A flat list: a cook's clone maps
        // hundreds of objects, and a node each was costly too.
        std::vector<std::pair<Object*, Object*>> map;
        std::vector<detail::RefBase*> refs;
        ObjectPairs objects;
        std::vector<std::pair<Object*, Object*>> table;
    };

private:
    std::unique_ptr<Lists> lists_;
    CloneContext* previous_;
    bool collecting_ = true;
};

}  // namespace engine
