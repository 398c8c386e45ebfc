/*
 * Checks that a finder looks up live objects by the name of a component type and files the result
 * under that type. The successful search runs first, so the failed one after it can show that the
 * earlier entry stays until it is cleared.
 */
#include "foundation/debug/script_finder.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

class Marker : public engine::Component {};
class OtherMarker : public engine::Component {};

class ScriptFinderTest : public testing::EngineTest {};

TEST_F(ScriptFinderTest, FindsTheFirstLiveObjectOfTheNamedTypeOrLogsTheName) {
    auto* first = engine::GameObject::Create("First");
    first->AddComponent<Marker>();
    engine::GameObject::Create("Second")->AddComponent<Marker>();
    engine::GameObject::Create("Other")->AddComponent<OtherMarker>();
    auto* finder = engine::GameObject::Create("Finder")->AddComponent<ScriptFinder>();

    finder->scriptName = "Marker";
    finder->FindScrips();
    // Both marked objects share one type key, so two matches still give a single entry.
    ASSERT_EQ(finder->ObjectsDict().size(), 1u);
    EXPECT_EQ(finder->ObjectsDict().at(std::type_index(typeid(Marker))).Get(), first);

    engine::LogCapture log;
    finder->scriptName = "NoSuchScript";
    finder->FindScrips();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Error type name"));
    EXPECT_EQ(finder->ObjectsDict().size(), 1u);

    finder->Clear();
    EXPECT_TRUE(finder->ObjectsDict().empty());
}

}  // namespace
}  // namespace kitchen
