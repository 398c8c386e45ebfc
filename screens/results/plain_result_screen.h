#pragma once

#include "core/game/i_restaurant.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/results/result_screen.h"

namespace kitchen {

// The level result until the result screens bring theirs: the customer
// eats the last stage's dish and reacts, the dish's result and the coins
// show and the coins fly into the top bar, and a next button, once the meal
// is over and the coins have landed, sends the customer away and brings the
// next one once.
class PlainResultScreen : public ResultScreen {
public:
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> resultLabel;

    void OnNextClick();
    bool HasLeft() const { return _left; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    void PlayMeal(IRestaurant* restaurant, CustomerReactionType reaction);
    void CollectCoins(int coins);
    // One of the meal and the coins' flight is over.
    void Ready();

    bool _left = false;
    int _pending = 0;
};

}  // namespace kitchen
