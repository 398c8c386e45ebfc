#include "content/showdown_templates.h"

#include "content/ui_art.h"
#include "content/ui_templates.h"
#include "engine/core/assets.h"
#include "engine/ui/image.h"
#include "world/showdown/plain_showdown_start_screen.h"

namespace kitchen::content {

void RegisterShowdownTemplates() {
    using CustomUI::ScreenType;
    using engine::GameObject;
    using engine::Vector2;
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::ShowdownStart), [](GameObject& root) {
        auto* screen = BuildScreen<PlainShowdownStartScreen>(root, ScreenType::ShowdownStart, true);
        engine::Image* panel = AddPanel(root, "Panel", Vector2(0.5f, 1.0f), Vector2(0.0f, -300.0f),
                                        Vector2(760.0f, 160.0f), engine::Color(0.55f, 0.12f, 0.14f, 0.95f));
        screen->bossLabel = AddLabel(*panel->GetGameObject(), "Boss", "Boss!", 48.0f, ui_palette::kLabelOnButton);
        screen->startButton = AddButton(root, "StartButton", "Take the challenge", Vector2(0.5f, 0.0f),
                                        Vector2(0.0f, 260.0f), Vector2(520.0f, 160.0f));
    });
}

}  // namespace kitchen::content
