/*
 * Covers where an enum attribute takes its list of texts from: a list given directly, fields
 * registered for a class, or a method registered for it. Registration goes through static calls
 * that need no attribute object, so it comes before the lookup.
 */
#include "foundation/debug/inspector_attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/log.h"

namespace kitchen {
namespace {

using Texts = std::vector<std::string>;

TEST(EnumAttributeTest, ListsFromAFixedListTheClassFieldsOrTheClassMethod) {
    EnumAttribute::RegisterFields("PlacesForTest", {"hub", "shop"});
    EnumAttribute::RegisterMethod("PlacesForTest", "Screens", [] { return Texts{"result", "order"}; });

    EXPECT_EQ(EnumAttribute(Texts{"a", "b"}).ListForEnum(), (Texts{"a", "b"}));
    EXPECT_EQ(EnumAttribute("PlacesForTest", "").ListForEnum(), (Texts{"hub", "shop"}));
    EXPECT_EQ(EnumAttribute("PlacesForTest", "Screens").ListForEnum(), (Texts{"result", "order"}));
}

TEST(EnumAttributeTest, AnUnknownSourceKeepsTheListWithAWarning) {
    EnumAttribute::RegisterFields("KnownForTest", {"x"});
    struct Case {
        // An empty method name asks for the registered fields, so the two cases fail at different
        // steps: the class is unknown, or the class is known but its method is not.
        const char* sourceClass;
        const char* sourceMethod;
    } cases[] = {{"MissingForTest", ""}, {"KnownForTest", "Missing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sourceClass) + "." + c.sourceMethod);
        engine::LogCapture log;
        EnumAttribute attribute(c.sourceClass, c.sourceMethod);
        attribute.listForEnum = {"kept"};
        EXPECT_EQ(attribute.ListForEnum(), Texts{"kept"});
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
}

}  // namespace
}  // namespace kitchen
