/*
 * Checks the plain calculations behind bead sorting against tables of cases: sharing beads by the
 * entries of a recipe matrix, arranging a list, and writing progress as a percent. No stage or
 * board is set up; the tests call the functions directly and compare the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/recipes/stages/bead_sort_recipe_stage.h"
#include "stations/serving/bead_sort/bead_sort_progress_bar.h"
#include "stations/serving/bead_sort/permutations.h"

namespace kitchen {
namespace {

// A matrix whose column 0 is the given column, one row per entry.
BeadSortRecipeMatrix Column(const std::vector<float>& column) {
    BeadSortRecipeMatrix matrix;
    // Cleared first, so the matrix holds just the rows added here.
    matrix.sortMatrix.clear();
    for (float entry : column) matrix.sortMatrix.push_back({entry});
    return matrix;
}

struct WeightsCase {
    const char* name;
    std::vector<float> column;
    int count;
    std::vector<int> counts;
};

TEST(BeadSortWeightsTest, AColumnSharesItsBeadsByItsEntriesRoundingHalvesToEven) {
    // Each share is the count times the entry over the column's sum, rounded on its own, so the
    // total can miss the count. A sum that is not above zero, such as 1 - 3 + 1 = -1, gives no
    // beads.
    const WeightsCase cases[] = {
        // 2.5 rounds to 2: the column gives 9 of its 10 beads.
        {"halves down to even", {1.0f, 1.0f, 2.0f}, 10, {2, 2, 5}},
        // 1.5 rounds to 2: 7 of 6.
        {"halves up to even", {1.0f, 2.0f, 1.0f}, 6, {2, 3, 2}},
        {"all zero", {0.0f, 0.0f, 0.0f}, 10, {0, 0, 0}},
        {"negative sum", {1.0f, -3.0f, 1.0f}, 10, {0, 0, 0}},
        {"one row", {0.4f}, 7, {7}},
    };
    for (const WeightsCase& c : cases) {
        // Starts with a stray value, so GetWeights has to replace the contents rather than add to
        // them.
        std::vector<int> counts{99};
        Column(c.column).GetWeights(0, c.count, counts);
        EXPECT_EQ(counts, c.counts) << c.name;
    }
}

TEST(BeadSortWeightsTest, EntriesOutsideTheAuthoredArrayCountAsZero) {
    BeadSortRecipeMatrix matrix;
    matrix.sortMatrix = {{1.0f, 1.0f}, {1.0f}};
    std::vector<int> counts;
    // Column 1 holds 1 and a missing entry taken as 0, so the first row gets all 8. Column 5 is
    // missing from both rows, so its sum is 0 and nothing is shared out.
    matrix.GetWeights(1, 8, counts);
    EXPECT_EQ(counts, (std::vector<int>{8, 0})) << "the short second row has no column 1";
    matrix.GetWeights(5, 8, counts);
    EXPECT_EQ(counts, (std::vector<int>{0, 0}));
    // The arguments are rows, then columns, and each row must be long enough: the second has one
    // entry, so 2 by 2 is not covered.
    EXPECT_TRUE(matrix.Covers(2, 1));
    EXPECT_FALSE(matrix.Covers(2, 2));
    EXPECT_FALSE(matrix.Covers(3, 1));
    // Along a row instead of down a column.
    matrix.GetWeights2(0, 8, counts);
    EXPECT_EQ(counts, (std::vector<int>{4, 4}));
}

TEST(BeadSortPermutationsTest, WithoutRepeatsTheListIsRotatedIntoOneArrangementPerElement) {
    struct Case {
        std::vector<int> list;
        std::vector<std::vector<int>> arrangements;
    };
    // Each arrangement turns the front of the previous one a place to the right, first the whole
    // list, then one element fewer each time: 0123 becomes 3012, then 1302, then 3102. The empty
    // list still gives one arrangement, an empty one.
    const Case cases[] = {
        {{0, 1, 2}, {{0, 1, 2}, {2, 0, 1}, {0, 2, 1}}},
        {{0, 1, 2, 3}, {{0, 1, 2, 3}, {3, 0, 1, 2}, {1, 3, 0, 2}, {3, 1, 0, 2}}},
        {{0, 1}, {{0, 1}, {1, 0}}},
        {{7}, {{7}}},
        {{}, {{}}},
    };
    for (const Case& c : cases) {
        Permutations permutations(c.list);
        EXPECT_EQ(permutations.GetPermutationsList(false), c.arrangements) << ::testing::PrintToString(c.list);
        // Asking again starts afresh.
        EXPECT_EQ(permutations.GetPermutationsList(false), c.arrangements);
    }
}

TEST(BeadSortPermutationsTest, WithRepeatsEveryPassIsKept) {
    // The totals are factorials, 3! = 6 and 4! = 24. Only the number is checked, not the order or
    // contents.
    for (const auto& [list, total] : {std::pair{std::vector<int>{0, 1, 2}, 6u}, std::pair{std::vector<int>{0, 1, 2, 3}, 24u}}) {
        Permutations permutations(list);
        EXPECT_EQ(permutations.GetPermutationsList(true).size(), total);
    }
}

TEST(BeadSortProgressBarTest, ThePercentIsRoundedHalfToEvenAndHeldToAWholeHundred) {
    const float inf = std::numeric_limits<float>::infinity();
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves. Infinity gives 0%,
    // unlike 1e30, which is finite and is held to 100%.
    const std::pair<float, const char*> cases[] = {
        {0.125f, "12%"}, {0.375f, "38%"}, {0.0f, "0%"},  {1.0f, "100%"},
        {1.7f, "100%"},  {-0.3f, "0%"},   {1e30f, "100%"}, {std::nanf(""), "0%"},
        {inf, "0%"},     {-inf, "0%"},
    };
    for (const auto& [progress, text] : cases) EXPECT_EQ(BeadSortProgressBar::PercentText(progress), text) << progress;
}

}  // namespace
}  // namespace kitchen
