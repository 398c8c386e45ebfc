#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"

namespace engine {
namespace detail {

// Where a cast to one target type lands within each dynamic type met so far.
// A dynamic type holds its Component and its target parts at fixed places,
// so one dynamic_cast per type answers every later cast of that type.
class CastOffsets {
public:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

    // The offset from the Component to the target, kNone when the type is
    // no target, or false when the type was not met yet.
    bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
        if (slots_.empty()) return false;
        for (size_t i = Hash(type);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (!s.type) return false;
            if (s.type == type) {
                offset = s.offset;
                return true;
            }
        }
    }

    void Add(const std::type_info* type, std::ptrdiff_t offset) {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        size_t i = Hash(type);
        while (slots_[i].type) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = {type, offset};
        ++count_;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNone;
    };

    size_t Hash(const std::type_info* type) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(type);
        return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (slots_.size() - 1);
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
        count_ = 0;
        for (const Slot& s : old)
            if (s.type) Add(s.type, s.offset);
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

}  // namespace detail

// dynamic_cast<T*>(component), remembered per dynamic type: the searches of
// an object's components by type run on every frame.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    thread_local detail::CastOffsets offsets;
    const std::type_info* type = &typeid(*c);
    std::ptrdiff_t offset = detail::CastOffsets::kNone;
    if (!offsets.Find(type, offset)) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : detail::CastOffsets::kNone;
        offsets.Add(type, offset);
        return t;
    }
    return offset == detail::CastOffsets::kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
