#include "app/debug_overlay.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <map>
#include <string>

#include "foundation/debug/custom_gui.h"
#include "foundation/debug/debug_console.h"
#include "foundation/debug/debug_options.h"

namespace kitchen::app {

void DrawDebugOverlay() {
    if (!DebugConsole::IsShown()) return;
    // The game's own options are on the panel from the first time it opens.
    DebugOptions::Current();
    ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(320.0f, 360.0f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug")) {
        // A field being edited keeps its text until entered; others show their value.
        static std::map<std::string, std::array<char, 256>> edits;
        for (const DebugOption& option : DebugConsole::Options()) {
            ImGui::PushID(option.name.c_str());
            if (option.kind == DebugOption::Kind::Button) {
                if (ImGui::Button(option.name.c_str(), ImVec2(-1.0f, 0.0f)) && option.press) option.press();
            } else {
                std::array<char, 256>& buffer = edits[option.name];
                if (ImGui::GetActiveID() != ImGui::GetID(option.name.c_str())) {
                    const std::string value = option.get ? option.get() : "";
                    const size_t n = value.copy(buffer.data(), buffer.size() - 1);
                    buffer[n] = '\0';
                }
                if (ImGui::InputText(option.name.c_str(), buffer.data(), buffer.size(),
                                     ImGuiInputTextFlags_EnterReturnsTrue) &&
                    option.set)
                    option.set(buffer.data());
            }
            ImGui::PopID();
        }
        // The debug layer's own widgets draw in the same window.
        if (CustomGUI* gui = CustomGUI::Instance())
            if (CustomGUI::GUIDebug* widgets = gui->guiDebug.Get(); widgets && widgets->IsEnabled()) widgets->OnGUI();
    }
    ImGui::End();
}

}  // namespace kitchen::app
