#pragma once

#include <cstdint>
#include <vector>

namespace kitchen {

// Hands out random identifiers unique within a run (until Clear or an
// engine reset).
// Every draw advances the engine's generator.
class UniqueIDCreater {
public:
    UniqueIDCreater() = delete;

    // A value in [0, 10000000) not handed out or added since the last Clear.
    static int32_t GetNewID();
    // Reserves an identifier; false, with an error, when it is taken.
    static bool AddID(int32_t id);
    static void Clear();

private:
    static std::vector<int32_t>& CreatedIds();
};

// Draws identifiers that are not among its prepared ones.
class IDRandomizer {
public:
    // A value in [0, 1000000) not in the prepared list; not recorded.
    int32_t GetFreeID() const;
    void AddID(int32_t id);
    void RemoveID(int32_t id);

private:
    std::vector<int32_t> preparedIds;
};

}  // namespace kitchen
