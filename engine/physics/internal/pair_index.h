#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

// Open-addressing map from a collider pair key to an index. Clearing is
// O(1) and nothing is allocated once it has grown to the scene.
class PairIndex {
public:
    void Clear();
    int Find(uint64_t key) const;
    // The index stored under key, or value after storing it.
    int FindOrInsert(uint64_t key, int value, bool& inserted);
    void Swap(PairIndex& other) noexcept;

private:
    struct Slot {
        uint64_t key = 0;
        uint32_t stamp = 0;
        int value = 0;
    };
    void Grow();
    std::vector<Slot> slots_;
    uint32_t stamp_ = 1;
    size_t count_ = 0;
};

}  // namespace engine::detail
