#pragma once

namespace kitchen {

// Where a timing station's result stands: in the perfect window or band,
// in the correct one, or outside both.
enum class QteJudgement { Perfect, Correct, Miss };

}  // namespace kitchen
