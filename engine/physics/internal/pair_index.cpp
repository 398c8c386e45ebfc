/*
 * Looks up values by 64-bit key with linear probing over a table whose size is a power of two, so
 * a mask can wrap the index. A slot counts as filled only while its stamp equals stamp_, which
 * lets Clear drop all entries by moving the stamp on. FindOrInsert keeps at least half of the
 * slots free, so every probe ends.
 */
#include "engine/physics/internal/pair_index.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

namespace {

uint64_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

}  // namespace

void PairIndex::Clear() {
    count_ = 0;
    // When the stamp wraps to 0, slots filled long ago could match again, so all are reset; 0
    // stays reserved for free slots.
    if (++stamp_ == 0) {
        for (auto& s : slots_) s.stamp = 0;
        stamp_ = 1;
    }
}

int PairIndex::Find(uint64_t key) const {
    if (slots_.empty()) return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.stamp != stamp_) return -1;
        if (s.key == key) return s.value;
    }
}

int PairIndex::FindOrInsert(uint64_t key, int value, bool& inserted) {
    // With 64 slots the 33rd entry grows the table, as (32 + 1) * 2 = 66.
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const size_t mask = slots_.size() - 1;
    for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.stamp != stamp_) {
            s = {key, stamp_, value};
            ++count_;
            inserted = true;
            return value;
        }
        if (s.key == key) {
            inserted = false;
            return s.value;
        }
    }
}

void PairIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
    const uint32_t oldStamp = stamp_;
    stamp_ = 1;
    count_ = 0;
    bool inserted = false;
    for (const Slot& s : old)
        if (s.stamp == oldStamp) FindOrInsert(s.key, s.value, inserted);
}

void PairIndex::Swap(PairIndex& other) noexcept {
    slots_.swap(other.slots_);
    std::swap(stamp_, other.stamp_);
    std::swap(count_, other.count_);
}

}  // namespace engine::detail
