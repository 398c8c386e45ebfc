#pragma once

#include <vector>

#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "stations/serving/decorations/food_decoration_return_button.h"
#include "stations/serving/kinds/decoration_settings_types.h"

namespace kitchen {

// The buttons and the tap hint of one plate layout on the decoration UI:
// the premium button, and a return button per decoration under the parent
// its value type names.
class UIDecorationDesk : public engine::Component {
public:
    struct ReturnButtonInfo {
        FoodDecorationValueType valueType = FoodDecorationValueType::None;
        engine::Ref<engine::Transform> parent;
    };

    // Authored.
    DecorationDeskType deskType = DecorationDeskType::ThreeDefaultOnePremium;
    engine::Ref<UIAnimatedButtonWrapper> premiumDecorationButton;
    engine::Ref<FoodDecorationReturnButton> returnButtonTemplate;
    std::vector<ReturnButtonInfo> returnButtonInfos;
    engine::Ref<MTweens::MTweenAnimation> tapTutorialShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> tapTutorialHideAnimation;

    DecorationDeskType DeskType() const { return deskType; }
    UIAnimatedButtonWrapper* PremiumDecorationButton() const { return premiumDecorationButton.Get(); }
    std::vector<FoodDecorationReturnButton*> ReturnButtons() const;

    // One button per decoration whose value type has a parent; buttons of
    // decorations gone with an earlier stage are dropped first.
    void CreateReturnButtons(const std::vector<IFoodDecoration*>& decorations);
    bool TryCreateReturnButton(IFoodDecoration* decoration, FoodDecorationReturnButton*& button);
    void HideReturnButtons(bool immediately, bool fromStart);
    // The decoration's button, enabled and shown; nothing when it has none.
    void ShowReturnButton(IFoodDecoration* decoration);
    void HideReturnButton(IFoodDecoration* decoration);
    void ShowTapTutorial(bool immediately);
    void HideTapTutorial(bool immediately);

    // The hide of a hint: at once both animations to their begin, the show's
    // last; else the show stopped and the hide played.
    static void HideHint(MTweens::MTweenAnimation* show, MTweens::MTweenAnimation* hide, bool immediately);

private:
    FoodDecorationReturnButton* ButtonOf(IFoodDecoration* decoration) const;

    std::vector<engine::Ref<FoodDecorationReturnButton>> returnButtons_;
};

}  // namespace kitchen
