#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The life state of a level stage.
enum class LevelBehaviourState : int32_t {
    None = 0,
    Starting = 1,
    Started = 2,
    Finishing = 3,
    Finished = 4,
};

template <>
struct EnumNames<LevelBehaviourState> {
    using E = LevelBehaviourState;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},           {E::Starting, "Starting"}, {E::Started, "Started"},
        {E::Finishing, "Finishing"}, {E::Finished, "Finished"},
    };
};

}  // namespace kitchen
