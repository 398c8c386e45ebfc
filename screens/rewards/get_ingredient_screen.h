#pragma once

#include "screens/rewards/get_ingredients_screen_button.h"
#include "screens/rewards/ingredient_pick_screen.h"

namespace kitchen {

// The ingredient customer's newer screen: the first ingredient picked is
// free, the other two then come for rewarded ads. It closes by itself once
// all three are collected.
class GetIngredientScreen : public IngredientPickScreen<GetIngredientsScreenButton> {
public:
    bool IsFreeIngredientReceived() const { return _isFreeIngredientReceived; }

    void OnOfferClick(GetIngredientsScreenButton* offer, GetIngredientsScreenButton::ButtonState state);
    void OnCloseClick() override;

protected:
    void OnDestroy() override;
    void ShowStart() override;

private:
    void FreeCollectionStep(size_t index);
    void AdCollectionStep(size_t index);
    void CheckClosing();
    void HideAll();
    void PlayHideThenOrder();
    void ShowCloseButtonAfterDelay();
    engine::Routine FreePickCompartments(size_t index);
    engine::Routine FlyIngredients(size_t index, bool withStartDelay);

    bool _isFreeIngredientReceived = false;
    bool othersSwitchedOff = false;
    bool closeTimerStarted = false;
    reward_screens::InputLock flightLock;
};

}  // namespace kitchen
