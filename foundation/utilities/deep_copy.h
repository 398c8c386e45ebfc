#pragma once

#include <concepts>
#include <vector>

namespace kitchen {

// A record that hands out a copy the caller may change freely.
template <class T>
class IDuplicatable {
public:
    virtual ~IDuplicatable() = default;
    virtual T Duplicate() const = 0;
};

struct DeepCopy {
    DeepCopy() = delete;

    template <class T>
        requires std::derived_from<T, IDuplicatable<T>>
    static std::vector<T> List(const std::vector<T>& sequence) {
        std::vector<T> out;
        out.reserve(sequence.size());
        for (const T& e : sequence) out.push_back(e.Duplicate());
        return out;
    }

    template <class T, class CopyFunc>
    static std::vector<T> List(const std::vector<T>& sequence, CopyFunc copyFunc) {
        std::vector<T> out;
        out.reserve(sequence.size());
        for (const T& e : sequence) out.push_back(copyFunc(e));
        return out;
    }
};

}  // namespace kitchen
