#include "content/reward_screen_templates.h"

#include "content/ui_art.h"
#include "content/ui_templates.h"
#include "engine/core/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/rewards/plain_reward_screen.h"

namespace kitchen::content {

namespace {

using CustomUI::ScreenType;
using engine::GameObject;
using engine::Vector2;

void BuildRewardScreen(GameObject& root, ScreenType type, const char* line) {
    auto* screen = BuildScreen<PlainRewardScreen>(root, type, true);
    engine::Image* panel = AddPanel(root, "Panel", Vector2(0.5f, 1.0f), Vector2(0.0f, -300.0f), Vector2(760.0f, 160.0f));
    AddLabel(*panel->GetGameObject(), "Line", line, 44.0f);
    screen->continueButton = AddButton(root, "ContinueButton", "Continue", Vector2(0.5f, 0.0f), Vector2(0.0f, 260.0f),
                                       Vector2(480.0f, 160.0f));
}

}  // namespace

void RegisterRewardScreenTemplates() {
    engine::Assets::RegisterTemplate(ScreenPath(ScreenType::RewardCustomer), [](GameObject& root) {
        BuildRewardScreen(root, ScreenType::RewardCustomer, "A guest brings you a prize");
    });
    for (ScreenType type : {ScreenType::RewardIngredientsScreen, ScreenType::GetIngredientScreen})
        engine::Assets::RegisterTemplate(ScreenPath(type), [type](GameObject& root) {
            BuildRewardScreen(root, type, "A guest brings you ingredients");
        });
}

}  // namespace kitchen::content
