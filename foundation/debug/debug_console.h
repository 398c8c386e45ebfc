#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kitchen {

// One entry of the console's options panel: a button, or a text field with
// its getter and setter.
struct DebugOption {
    enum class Kind { Button, Field };

    std::string name;
    Kind kind = Kind::Button;
    std::function<void()> press;
    std::function<std::string()> get;
    std::function<void(std::string)> set;
};

// Anything that puts options on the console's panel.
class IDebugOptionContainer {
public:
    virtual ~IDebugOptionContainer() = default;
    virtual std::vector<DebugOption> GetOptions() = 0;
};

enum class DebugConsoleTab { Options, Console };

// The debug console: its shown state and its options panel, which the
// debug window draws as buttons and fields. An engine reset hides it.
class DebugConsole {
public:
    DebugConsole() = delete;

    static void ShowConsole(DebugConsoleTab tab, bool requireEntryCode);
    static void HideConsole();
    static bool IsShown();
    static DebugConsoleTab CurrentTab();
    // Whether the last show asked for the console's entry prompt.
    static bool EntryCodeRequested();

    // A container stays on the panel until removed.
    static void AddOptionContainer(IDebugOptionContainer* container);
    static void RemoveOptionContainer(IDebugOptionContainer* container);
    // The options of every container, in the order the containers were added.
    static std::vector<DebugOption> Options();
    // Presses the button of that name; false when there is none.
    static bool PressButton(std::string_view name);
    // The text of the field of that name; false when there is none.
    static bool TryReadField(std::string_view name, std::string& value);
};

}  // namespace kitchen
