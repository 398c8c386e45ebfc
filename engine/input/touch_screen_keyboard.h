#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Which keys the on-screen keyboard offers.
enum class TouchScreenKeyboardType {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    Social = 8,
    Search = 9,
};

// The phone's on-screen keyboard, as one text field over the game. One is
// open at a time: opening another takes the focus from the first, which
// then reports LostFocus. Nothing here reads a device: the window hands on
// its text input and keys (Enter is done, Escape cancels), and tests type
// through the same calls.
class TouchScreenKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    // Opens a keyboard over the text; a limit of 0 or less sets none, and
    // a longer text is cut to the limit.
    static std::shared_ptr<TouchScreenKeyboard> Open(std::string_view text, TouchScreenKeyboardType type,
                                                     int characterLimit);
    // The open keyboard, none while none is visible.
    static std::shared_ptr<TouchScreenKeyboard> Visible();

    // What the window and tests feed to the visible keyboard; nothing when
    // none is. Typed text past the limit is dropped.
    static void Type(std::string_view utf8);
    static void Backspace();
    static void Submit();
    static void Cancel();
    static void LoseFocus();

    const std::string& Text() const { return text_; }
    TouchScreenKeyboardType KeyboardType() const { return type_; }
    int CharacterLimit() const { return characterLimit_; }
    Status CurrentStatus() const { return status_; }
    bool Active() const { return status_ == Status::Visible; }

    // Drops the open keyboard (engine reset).
    static void ResetAll();

private:
    TouchScreenKeyboard() = default;
    void Close(Status status);

    std::string text_;
    TouchScreenKeyboardType type_ = TouchScreenKeyboardType::Default;
    int characterLimit_ = 0;
    Status status_ = Status::Visible;
};

}  // namespace engine
