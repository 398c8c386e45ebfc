/*
 * Checks that one click on the wired button makes exactly one call to show the support page.
 */
#include "foundation/ui/widgets/support_button.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::sdk::Plovix;

class SupportButtonTest : public kitchen::testing::EngineTest {};

TEST_F(SupportButtonTest, AClickOpensTheSupportPageWithAnEmptyText) {
    auto* go = engine::GameObject::Create("Support");
    // The object stays inactive until _button is set, so code run on activation finds the button.
    go->SetActive(false);
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<kitchen::SupportButton>()->_button = button;
    go->SetActive(true);

    button->onClick.Invoke();
    // Stops the test if nothing was recorded, before LastCall is dereferenced.
    ASSERT_EQ(Plovix::recorder().CallCount("showSupportPage"), 1);
    EXPECT_EQ(Plovix::recorder().LastCall("showSupportPage")->args, (std::vector<std::string>{""}));
}

}  // namespace
