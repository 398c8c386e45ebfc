#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "screens/results/day_result_screen_base.h"

namespace kitchen {

// The end of an ordinary day: the customers' reactions and the day's
// earnings, which a rewarded ad multiplies (the player then gets the
// multiplied sum instead of the plain one) and No pays as they are.
class DayResultScreen : public DayResultScreenBase {
public:
    // The multiplier of the day's currency: the settings' for gems or coins,
    // 1 for none; a value below 1 counts as 1, with a warning.
    static int Multiplier(CurrencyType currency);

    int MultipliedValue() const { return _multiplied; }

    // Authored.
    engine::Ref<engine::Text> dayNumberLabel;
    std::vector<engine::Ref<engine::Text>> collectXButtonLabels;
    std::vector<engine::Ref<engine::Text>> collectXButtonMultiplierLabels;

protected:
    void Awake() override;
    void ShowStart() override;
    void HideStart() override;
    void OnClaim() override;
    void OnDecline() override;

private:
    // Pays count in the day's currency, then leads on.
    void PayAndLeadOn(int count, bool showInterstitial);

    int _multiplied = 0;
};

}  // namespace kitchen
