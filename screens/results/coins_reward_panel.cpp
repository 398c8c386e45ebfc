/*
 * Shows the level's coins with the customer's reaction, and later flies coins through the screen
 * manager's collect effect. Initialize stores the count to fly, and the timer started by
 * CollectCash reads it only when it fires.
 */
#include "screens/results/coins_reward_panel.h"

#include "engine/core/transform.h"
#include "engine/reactive/rx.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_collect_effect.h"

namespace kitchen {

std::string FormatFirst(const std::string& format, const std::string& value) {
    std::string text = format;
    const size_t at = text.find("{0}");
    // Only the first {0} is replaced: "+{0}" with "25" gives "+25". A format without it comes back
    // unchanged.
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void CoinsRewardPanel::Initialize(CustomerReactionType reaction, int coinsCount, int collectCoinsCount) {
    _coinsCount = coinsCount;
    if (engine::Text* label = coinsCountLabel.Get()) label->SetText(FormatFirst(labelFormat, std::to_string(coinsCount)));
    _collectCoinsCount = collectCoinsCount;
    engine::Image* image = emotionImage.Get();
    if (!image) return;
    // The first entry for the reaction wins; with none, the image keeps the sprite it has.
    for (const EmotionInfo& info : emotionInfos) {
        if (info.customerReactionType != reaction) continue;
        image->SetSprite(info.emotionSprite.Get());
        return;
    }
}

void CoinsRewardPanel::CollectCash() {
    _collectTimer.Set(engine::Rx::Timer(collectCashDelay).Subscribe([this] {
        // Looked up when the timer fires, as the GUI may be gone by then; the flight is then
        // dropped.
        GUIManager* gui = GUIManager::InstanceIfExist();
        CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
        UICollectEffect* effect = screens ? screens->CoinsCollectEffect() : nullptr;
        if (!effect) return;
        const engine::Image* from = cashImage.Get();
        effect->Collect(_collectCoinsCount, _collectCoinsCount,
                        from ? from->GetTransform()->GetPosition() : effect->EffectPosition(), [] {});
    }).AddTo(this));
}

}  // namespace kitchen
