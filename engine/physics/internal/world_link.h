#pragma once

namespace engine::detail {

// A component's pointer to its record in the physics world. A copy (a
// clone of the component) starts unlinked.
template <class T>
class WorldLink {
public:
    WorldLink() = default;
    WorldLink(const WorldLink&) {}
    WorldLink& operator=(const WorldLink&) { return *this; }

    T* get() const { return ptr_; }
    void set(T* p) { ptr_ = p; }

private:
    T* ptr_ = nullptr;
};

}  // namespace engine::detail
