/*
 * Checks that the ingredients queue survives a round trip through PlayerPrefs under one key, and
 * that absent, empty or broken data reads as no queue. Serialize writes and flushes in one step,
 * and TryDeserialize reports whether a queue with entries was found.
 */
#include "core/recipes/serialized_ingredients_queue.h"

#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::PlayerPrefs;

class SerializedIngredientsQueueTest : public testing::EngineTest {};

TEST_F(SerializedIngredientsQueueTest, OnlyAStoredQueueWithEntriesCounts) {
    const struct {
        const char* stored;
        bool warns;
    } cases[] = {{nullptr, false}, {"", false}, {R"({"queue":[]})", false}, {R"({"queue":[{"type":5)", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "<absent>");
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetString(SerializedIngredientsQueue::KEY, c.stored);
        engine::LogCapture log;
        SerializedIngredientsQueue queue;
        // The entry put in beforehand must be gone even when nothing is stored, so a failed read
        // never leaves the caller with old ingredients. Only the text that is cut off is worth a
        // warning.
        queue.queue.push_back({IngredientType::Tomato, 0});
        EXPECT_FALSE(SerializedIngredientsQueue::TryDeserialize(queue));
        EXPECT_TRUE(queue.queue.empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1 : 0);
    }
}

TEST_F(SerializedIngredientsQueueTest, QueueIsStoredAsNumbersAndFlushedAtOnce) {
    SerializedIngredientsQueue queue;
    queue.queue = {{IngredientType::Tomato, 0}, {IngredientType::Salad, 1}};
    const int flushes = prefs->FlushCount();
    SerializedIngredientsQueue::Serialize(queue);
    // Compares the exact text, so renaming a field or storing a type by name would fail here.
    EXPECT_EQ(PlayerPrefs::GetString(SerializedIngredientsQueue::KEY),
              R"({"queue":[{"order":0,"type":5},{"order":1,"type":12}]})");
    EXPECT_EQ(prefs->FlushCount(), flushes + 1);

    SerializedIngredientsQueue read;
    ASSERT_TRUE(SerializedIngredientsQueue::TryDeserialize(read));
    EXPECT_EQ(read.queue, queue.queue);

    // An empty queue is neither written nor flushed. The earlier queue stays stored, which is why
    // the read below still succeeds; a stored empty list would make it return false.
    SerializedIngredientsQueue::Serialize(SerializedIngredientsQueue{});
    EXPECT_EQ(prefs->FlushCount(), flushes + 1);
    EXPECT_TRUE(SerializedIngredientsQueue::TryDeserialize(read));
}

}  // namespace
}  // namespace kitchen
