#pragma once

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "engine/core/object.h"
#include "engine/util/random.h"

namespace kitchen {

// List helpers used all over the game. Membership tests are linear scans.
struct ArrayExtention {
    ArrayExtention() = delete;

    // Adds the item unless the collection already holds it (by its own
    // membership test where it has one).
    template <class C, class T>
    static void AddExclusive(C& collection, const T& item) {
        if constexpr (requires { collection.contains(item); }) {
            if (!collection.contains(item)) collection.insert(item);
        } else {
            if (std::find(collection.begin(), collection.end(), item) == collection.end())
                collection.push_back(item);
        }
    }

    template <class In, class C>
    static void FindExclusiveItems(const In& input, C& output) {
        for (const auto& item : input) AddExclusive(output, item);
    }

    // Whether some element is the same live object as value; false for a
    // gone value or an empty array.
    template <class T>
    static bool ArrayContains(const std::vector<engine::Ref<T>>& array, const engine::Ref<T>& value) {
        const T* target = value.Get();
        if (!target || array.empty()) return false;
        return std::any_of(array.begin(), array.end(), [target](const engine::Ref<T>& e) { return e.Get() == target; });
    }

    // Same length and the same object at every index where list1 holds one.
    template <class T>
    static bool ArrayEqual(const std::vector<engine::Ref<T>>& list1, const std::vector<engine::Ref<T>>& list2) {
        if (list1.size() != list2.size()) return false;
        for (size_t i = 0; i < list1.size(); ++i) {
            if (!list1[i]) continue;
            if (list1[i].Get() != list2[i].Get()) return false;
        }
        return true;
    }

    // The elements that are a T, in order; others and none are dropped.
    template <class T, class U>
    static std::vector<T*> Cast(const std::vector<U*>& list) {
        std::vector<T*> out;
        for (U* e : list)
            if (auto* t = dynamic_cast<T*>(e)) out.push_back(t);
        return out;
    }
    template <class T, class U>
    static std::vector<engine::Ref<T>> Cast(const std::vector<engine::Ref<U>>& list) {
        std::vector<engine::Ref<T>> out;
        for (const engine::Ref<U>& e : list)
            if (auto* t = dynamic_cast<T*>(e.Get())) out.emplace_back(t);
        return out;
    }
    // Each element through caster, keeping the results checker accepts.
    template <class T, class U, class Caster, class Checker>
    static std::vector<T> Cast(const std::vector<U>& list, Caster caster, Checker checker) {
        std::vector<T> out;
        for (const U& e : list) {
            T t = caster(e);
            if (checker(t)) out.push_back(std::move(t));
        }
        return out;
    }

    // list1's elements missing from list2 (repeats kept), then list2's
    // elements missing from list1.
    template <class T>
    static std::vector<T> Diff(const std::vector<T>& list1, const std::vector<T>& list2) {
        std::vector<T> out;
        for (const T& e : list1)
            if (std::find(list2.begin(), list2.end(), e) == list2.end()) out.push_back(e);
        for (const T& e : list2)
            if (std::find(list1.begin(), list1.end(), e) == list1.end()) out.push_back(e);
        return out;
    }

    // Leaves the array as it is when long enough (or exactly as long when
    // ensureAtLeast is false); otherwise replaces it by desiredLength default
    // values, dropping the old contents.
    template <class T>
    static std::vector<T>& EnsureLength(std::vector<T>& array, size_t desiredLength, bool ensureAtLeast) {
        const bool fits = ensureAtLeast ? array.size() >= desiredLength : array.size() == desiredLength;
        if (!fits) array = std::vector<T>(desiredLength);
        return array;
    }

    template <class T>
    static T FirstObject(const std::vector<T>& list) {
        return list.empty() ? T{} : list.front();
    }
    template <class T>
    static T LastObject(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    template <class T>
    static bool IndexExist(const std::vector<T>& list, int index) {
        return index >= 0 && static_cast<size_t>(index) < list.size();
    }

    // An element picked by the engine's generator; the default value, with
    // no draw, for an empty list.
    template <class T>
    static T RandomObject(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // Moves every element of list, in a random order, into the result; list
    // ends empty. Draws from a generator of its own, never the engine's, so
    // the order does not follow the engine's seed.
    template <class T>
    static std::vector<T> ShuffleList(std::vector<T>& list) {
        std::mt19937 generator(std::random_device{}());
        return ShuffleList(list, generator);
    }
    // The same with the caller's generator.
    template <class T>
    static std::vector<T> ShuffleList(std::vector<T>& list, std::mt19937& generator) {
        std::vector<T> result;
        result.reserve(list.size());
        while (!list.empty()) {
            std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
            const size_t index = pick(generator);
            result.push_back(std::move(list[index]));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return result;
    }
};

}  // namespace kitchen
