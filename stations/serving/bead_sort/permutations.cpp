/*
 * Builds a list of orderings by recursive rotation, starting from the default list. The result is
 * refilled by the next call, so a caller that needs it longer must copy it.
 */
#include "stations/serving/bead_sort/permutations.h"

#include <algorithm>

namespace kitchen {

const std::vector<std::vector<int>>& Permutations::GetPermutationsList(bool repeat) {
    _permutationsList.assign(1, _defaultList);
    RecPermutation(_defaultList, static_cast<int>(_defaultList.size()), repeat);
    return _permutationsList;
}

void Permutations::RecPermutation(const std::vector<int>& a, int n, bool repeat) {
    for (int i = 0; i < n; ++i) {
        // Every pass rotates the list as given, never a previous pass's copy.
        std::vector<int> copy = a;
        // Moves the last of the first n items to the front: with n 3, 1 2 3 becomes 3 1 2. The
        // recursion then does the same on the first n - 1 items.
        std::rotate(copy.begin(), copy.begin() + (n - 1), copy.begin() + n);
        if (i < n - 1 &&
            (repeat || std::find(_permutationsList.begin(), _permutationsList.end(), copy) == _permutationsList.end()))
            _permutationsList.push_back(copy);
        RecPermutation(copy, n - 1, repeat);
    }
}

}  // namespace kitchen
