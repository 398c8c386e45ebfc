/*
 * Keeps the one open on-screen keyboard and applies typing, deleting and closing to it. The open
 * one sits in a static shared pointer, so a caller who kept the pointer from Open can still read
 * the final text and status after it closes. Editing removes whole UTF-8 characters, while the
 * limit counts UTF-16 units.
 */
#include "engine/input/touch_screen_keyboard.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/util/utf16.h"

namespace engine {

namespace {

std::shared_ptr<TouchScreenKeyboard>& Current() {
    static std::shared_ptr<TouchScreenKeyboard> current;
    static const bool hooked = [] {
        Engine::AddResetHook([] { TouchScreenKeyboard::ResetAll(); });
        return true;
    }();
    (void)hooked;
    return current;
}

// Bytes of the form 10xxxxxx continue a UTF-8 character: é is C3 A9, so stepping back from A9
// stops at C3.
bool IsContinuation(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }

// The text cut, character by character, to at most limit UTF-16 units.
std::string Limited(std::string text, int limit) {
    if (limit <= 0) return text;
    // Whole characters go, so the result can fall below the limit: two letters and an emoji make 4
    // units, and a limit of 3 leaves the two letters.
    while (!text.empty() && Utf16Length(text) > limit) {
        size_t at = text.size() - 1;
        while (at > 0 && IsContinuation(text[at])) --at;
        text.erase(at);
    }
    return text;
}

}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string_view text, TouchScreenKeyboardType type,
                                                               int characterLimit) {
    if (const auto& open = Current()) open->Close(Status::LostFocus);
    std::shared_ptr<TouchScreenKeyboard> keyboard(new TouchScreenKeyboard());
    keyboard->type_ = type;
    keyboard->characterLimit_ = characterLimit > 0 ? characterLimit : 0;
    keyboard->text_ = Limited(std::string(text), keyboard->characterLimit_);
    Current() = keyboard;
    return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Visible() { return Current(); }

void TouchScreenKeyboard::Type(std::string_view utf8) {
    const auto& open = Current();
    if (!open) return;
    open->text_ = Limited(open->text_ + std::string(utf8), open->characterLimit_);
}

void TouchScreenKeyboard::Backspace() {
    const auto& open = Current();
    if (!open || open->text_.empty()) return;
    size_t at = open->text_.size() - 1;
    while (at > 0 && IsContinuation(open->text_[at])) --at;
    open->text_.erase(at);
}

void TouchScreenKeyboard::Submit() {
    if (const auto& open = Current()) open->Close(Status::Done);
}

void TouchScreenKeyboard::Cancel() {
    if (const auto& open = Current()) open->Close(Status::Canceled);
}

void TouchScreenKeyboard::LoseFocus() {
    if (const auto& open = Current()) open->Close(Status::LostFocus);
}

void TouchScreenKeyboard::ResetAll() {
    auto& current = Current();
    if (current) current->status_ = Status::LostFocus;
    current.reset();
}

void TouchScreenKeyboard::Close(Status status) {
    // Set before the reset, which may destroy this object when no caller holds it.
    status_ = status;
    if (Current().get() == this) Current().reset();
}

}  // namespace engine
