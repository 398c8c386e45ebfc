#pragma once
// Run-time state of a component that a clone must not inherit.

#include <utility>

namespace engine::detail {

// Holds a value; a copy starts from a default-made T instead of the value.
template <class T>
struct Fresh {
    T value{};

    Fresh() = default;
    Fresh(const Fresh&) {}
    Fresh& operator=(const Fresh&) { return *this; }

    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
};

}  // namespace engine::detail
