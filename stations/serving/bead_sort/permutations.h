#pragma once

#include <vector>

namespace kitchen {

// Arrangements of a list of ids by repeated right rotations of shorter and
// shorter prefixes: n distinct arrangements without repeats (the list
// itself first), n! entries with them.
class Permutations {
public:
    Permutations() = default;
    explicit Permutations(const std::vector<int>& str) : _defaultList(str) {}

    const std::vector<int>& PermutationDefaultList() const { return _defaultList; }
    void SetPermutationDefaultList(const std::vector<int>& list) { _defaultList = list; }

    const std::vector<std::vector<int>>& GetPermutationsList(bool repeat);

private:
    void RecPermutation(const std::vector<int>& a, int n, bool repeat);

    std::vector<std::vector<int>> _permutationsList;
    std::vector<int> _defaultList;
};

}  // namespace kitchen
