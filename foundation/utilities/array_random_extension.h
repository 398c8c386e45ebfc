#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "engine/util/random.h"

namespace kitchen {

// An entry of a weighted pick.
class IWeightObject {
public:
    virtual ~IWeightObject() = default;
    virtual float Weight() const = 0;
};

namespace detail {
// Index of the first running sum that reaches r; size when none does.
size_t FirstCumulativeAtLeast(const std::vector<float>& cumulative, float r);
}  // namespace detail

struct ArrayRandomExtension {
    ArrayRandomExtension() = delete;

    // Picks an entry with a chance in proportion to its weight, drawing one
    // float in [0, total] from the engine's generator (also for an empty
    // list). A draw on a boundary picks the earlier entry. Gives a pointer
    // into list, or none when list is empty.
    template <std::derived_from<IWeightObject> T>
    static const T* RandomObjectWithWeights(const std::vector<T>& list) {
        const size_t index = Pick(list);
        return index < list.size() ? &list[index] : nullptr;
    }
    template <std::derived_from<IWeightObject> T>
    static T* RandomObjectWithWeights(std::vector<T>& list) {
        const size_t index = Pick(list);
        return index < list.size() ? &list[index] : nullptr;
    }

private:
    template <class T>
    static size_t Pick(const std::vector<T>& list) {
        std::vector<float> cumulative;
        cumulative.reserve(list.size());
        float sum = 0.0f;
        for (const T& e : list) {
            sum += e.Weight();
            cumulative.push_back(sum);
        }
        const float r = engine::Random::Range(0.0f, cumulative.empty() ? 0.0f : cumulative.back());
        return detail::FirstCumulativeAtLeast(cumulative, r);
    }
};

}  // namespace kitchen
