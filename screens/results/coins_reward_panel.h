#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/panels/base_panel.h"
#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen {

// The level's coins on the result screen, with the customer's reaction
// beside them; when stage one ends the coins fly into the top bar. The
// flight is only a show: the coins were credited before the screen opened.
class CoinsRewardPanel : public BasePanel {
public:
    struct EmotionInfo {
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        engine::Ref<engine::Sprite> emotionSprite;
    };

    void Initialize(CustomerReactionType reaction, int coinsCount, int collectCoinsCount);
    // After collectCashDelay, flies what CollectCoinsCount is by then.
    void CollectCash();

    int CoinsCount() const { return _coinsCount; }
    int CollectCoinsCount() const { return _collectCoinsCount; }
    void SetCollectCoinsCount(int count) { _collectCoinsCount = count; }

    // Authored.
    std::string labelFormat = "+{0}";
    engine::Ref<engine::Text> coinsCountLabel;
    engine::Ref<engine::Image> cashImage;
    float collectCashDelay = 0.8f;
    engine::Ref<engine::Image> emotionImage;
    std::vector<EmotionInfo> emotionInfos;

private:
    int _coinsCount = 0;
    int _collectCoinsCount = 0;
    engine::DisposableSlot _collectTimer;
};

// "{0}" in format replaced by value.
std::string FormatFirst(const std::string& format, const std::string& value);

}  // namespace kitchen
