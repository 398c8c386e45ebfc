/*
 * Checks the text, length limit and final status of the on-screen keyboard. The static calls act
 * on whichever keyboard is open, and there is at most one. The object returned by Open can still
 * be read after its keyboard closes, which is how the tests see the final text and status.
 */
#include "engine/input/touch_screen_keyboard.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace engine {
namespace {

class TouchScreenKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(TouchScreenKeyboardTest, TypesUpToTheLimitAndClosesWithItsStatus) {
    auto keyboard = TouchScreenKeyboard::Open("Chef", TouchScreenKeyboardType::ASCIICapable, 6);
    EXPECT_EQ(TouchScreenKeyboard::Visible(), keyboard);
    EXPECT_EQ(keyboard->KeyboardType(), TouchScreenKeyboardType::ASCIICapable);
    // The limit of 6 counts characters, not bytes: Chef is 4, the two-byte UTF-8 character 1 and x
    // 1, so y and z are dropped.
    TouchScreenKeyboard::Type("\xC3\xA9" "xyz");
    EXPECT_EQ(keyboard->Text(), "Chef\xC3\xA9x");
    TouchScreenKeyboard::Backspace();
    // The second backspace must take both bytes of that character.
    TouchScreenKeyboard::Backspace();
    EXPECT_EQ(keyboard->Text(), "Chef");
    EXPECT_TRUE(keyboard->Active());
    TouchScreenKeyboard::Submit();
    EXPECT_EQ(keyboard->CurrentStatus(), TouchScreenKeyboard::Status::Done);
    EXPECT_FALSE(TouchScreenKeyboard::Visible());
    // Nothing is open: feeding it does nothing.
    TouchScreenKeyboard::Type("more");
    EXPECT_EQ(keyboard->Text(), "Chef");
}

TEST_F(TouchScreenKeyboardTest, ASecondKeyboardOrAResetTakesTheFocus) {
    auto first = TouchScreenKeyboard::Open("a very long text", TouchScreenKeyboardType::Default, 4);
    // The limit also cuts the opening text, here to 4 characters.
    EXPECT_EQ(first->Text(), "a ve");
    // A limit of 0 means none.
    auto second = TouchScreenKeyboard::Open("", TouchScreenKeyboardType::Default, 0);
    EXPECT_EQ(first->CurrentStatus(), TouchScreenKeyboard::Status::LostFocus);
    TouchScreenKeyboard::Type("no limit at all");
    EXPECT_EQ(second->Text(), "no limit at all");
    TouchScreenKeyboard::Cancel();
    EXPECT_EQ(second->CurrentStatus(), TouchScreenKeyboard::Status::Canceled);
    auto third = TouchScreenKeyboard::Open("x", TouchScreenKeyboardType::Default, 0);
    Engine::Reset();
    EXPECT_EQ(third->CurrentStatus(), TouchScreenKeyboard::Status::LostFocus);
    EXPECT_FALSE(TouchScreenKeyboard::Visible());
}

}  // namespace
}  // namespace engine
