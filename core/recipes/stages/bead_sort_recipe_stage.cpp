/*
 * Turns the authored share matrix into whole bead counts. GetWeights walks down a column and
 * GetWeights2 along a row; both add up the line first, then let Share scale each entry to the
 * requested count.
 */
#include "core/recipes/stages/bead_sort_recipe_stage.h"

#include <cmath>

namespace kitchen {

namespace {

// value * count / sum in single precision, rounded half to even.
int Share(float value, int count, float sum) {
    // Entries 1 and 3 with count 10 give 2.5 and 7.5, rounded to 2 and 8; three equal entries give
    // 3 each, 9 in total.
    const float share = value * static_cast<float>(count) / sum;
    // Catches NaN and overflow to infinity. The clamp below then keeps the cast within int's
    // range, outside which it is undefined.
    if (!std::isfinite(share)) return 0;
    // The default rounding mode rounds a half to the even neighbour.
    return static_cast<int>(std::nearbyint(std::fmax(std::fmin(share, 2.0e9f), -2.0e9f)));
}

}  // namespace

float BeadSortRecipeMatrix::Entry(int row, int column) const {
    if (row < 0 || column < 0 || row >= Rows()) return 0.0f;
    const std::vector<float>& r = sortMatrix[static_cast<size_t>(row)];
    return column < static_cast<int>(r.size()) ? r[static_cast<size_t>(column)] : 0.0f;
}

bool BeadSortRecipeMatrix::Covers(int rows, int columns) const {
    if (rows > Rows()) return false;
    for (int r = 0; r < rows; ++r)
        if (static_cast<int>(sortMatrix[static_cast<size_t>(r)].size()) < columns) return false;
    return true;
}

void BeadSortRecipeMatrix::GetWeights(int objectIndex, int count, std::vector<int>& outCounts) const {
    outCounts.clear();
    float sum = 0.0f;
    for (int j = 0; j < Rows(); ++j) sum += Entry(j, objectIndex);
    for (int j = 0; j < Rows(); ++j) outCounts.push_back(sum > 0.0f ? Share(Entry(j, objectIndex), count, sum) : 0);
}

void BeadSortRecipeMatrix::GetWeights2(int objectIndex, int count, std::vector<int>& outCounts) const {
    outCounts.clear();
    if (objectIndex < 0 || objectIndex >= Rows()) return;
    // Rows may differ in length, so the output size follows this row alone.
    const int columns = static_cast<int>(sortMatrix[static_cast<size_t>(objectIndex)].size());
    float sum = 0.0f;
    for (int c = 0; c < columns; ++c) sum += Entry(objectIndex, c);
    for (int c = 0; c < columns; ++c)
        outCounts.push_back(sum > 0.0f ? Share(Entry(objectIndex, c), count, sum) : 0);
}

}  // namespace kitchen
