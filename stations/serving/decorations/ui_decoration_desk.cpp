/*
 * Keeps the return buttons of one desk matched to the stage's decorations and plays its tap hint.
 * CreateReturnButtons fills the list that the show, hide and lookup methods then search, so it has
 * to run before they have an effect. Buttons are held as Refs, and ReturnButtons leaves out those
 * whose object is gone.
 */
#include "stations/serving/decorations/ui_decoration_desk.h"

#include "engine/core/game_object.h"

namespace kitchen {

std::vector<FoodDecorationReturnButton*> UIDecorationDesk::ReturnButtons() const {
    std::vector<FoodDecorationReturnButton*> out;
    for (const auto& b : returnButtons_)
        if (FoodDecorationReturnButton* button = b.Get()) out.push_back(button);
    return out;
}

void UIDecorationDesk::CreateReturnButtons(const std::vector<IFoodDecoration*>& decorations) {
    // Entries whose button is gone are dropped as well; a button that has merely lost its
    // decoration also has its object destroyed.
    std::erase_if(returnButtons_, [](const engine::Ref<FoodDecorationReturnButton>& b) {
        FoodDecorationReturnButton* button = b.Get();
        if (button && button->Decoration()) return false;
        if (button) engine::Destroy(button->GetGameObject());
        return true;
    });
    for (IFoodDecoration* decoration : decorations) {
        FoodDecorationReturnButton* button = nullptr;
        if (TryCreateReturnButton(decoration, button)) returnButtons_.emplace_back(button);
    }
}

bool UIDecorationDesk::TryCreateReturnButton(IFoodDecoration* decoration, FoodDecorationReturnButton*& button) {
    // Cleared first, so that a caller gets null whenever the result is false.
    button = nullptr;
    const FoodDecorationReturnButton* original = returnButtonTemplate.Get();
    if (!decoration || !original) return false;
    for (const ReturnButtonInfo& info : returnButtonInfos) {
        // The first entry with the decoration's value type decides the parent. A type without an
        // entry ends in false, and CreateReturnButtons then stores no button for it.
        if (info.valueType != decoration->ValueType()) continue;
        button = engine::Instantiate(original, info.parent.Get(), false);
        if (!button) return false;
        button->GetGameObject()->SetActive(true);
        button->Initialize(decoration);
        return true;
    }
    return false;
}

// Compares by identity, so two decorations of the same value type still find their own buttons.
FoodDecorationReturnButton* UIDecorationDesk::ButtonOf(IFoodDecoration* decoration) const {
    for (FoodDecorationReturnButton* b : ReturnButtons())
        if (b->Decoration() == decoration) return b;
    return nullptr;
}

void UIDecorationDesk::HideReturnButtons(bool immediately, bool fromStart) {
    for (FoodDecorationReturnButton* b : ReturnButtons()) {
        b->Hide(immediately, fromStart, nullptr);
        // Disabled as well as hidden; ShowReturnButton turns both back for a single decoration.
        b->SetIsEnabled(false);
    }
}

void UIDecorationDesk::ShowReturnButton(IFoodDecoration* decoration) {
    if (FoodDecorationReturnButton* b = ButtonOf(decoration)) {
        b->SetIsEnabled(true);
        b->Show(false, true, nullptr);
    }
}

void UIDecorationDesk::HideReturnButton(IFoodDecoration* decoration) {
    if (FoodDecorationReturnButton* b = ButtonOf(decoration)) {
        b->Hide(false, true, nullptr);
        b->SetIsEnabled(false);
    }
}

void UIDecorationDesk::ShowTapTutorial(bool immediately) {
    MTweens::MTweenAnimation* show = tapTutorialShowAnimation.Get();
    if (!show) return;
    if (immediately)
        show->SetEndState();
    else
        show->PlayForwardFromStart();
}

void UIDecorationDesk::HideTapTutorial(bool immediately) {
    HideHint(tapTutorialShowAnimation.Get(), tapTutorialHideAnimation.Get(), immediately);
}

void UIDecorationDesk::HideHint(MTweens::MTweenAnimation* show, MTweens::MTweenAnimation* hide, bool immediately) {
    if (immediately) {
        if (hide) hide->SetBeginState();
        // The show's begin state is applied last, so where both animations drive the same property
        // its value stands.
        if (show) show->SetBeginState();
        return;
    }
    // The show is stopped first so that it doesn't run against the hide. Without a hide animation
    // the hint stays where the show stopped.
    if (show) show->Stop();
    if (!hide) return;
    // A hide played to its end before plays again from its start.
    if (hide->CurrentState() == MTweens::MTweenState::EndState)
        hide->PlayForwardFromStart();
    else
        hide->PlayForward();
}

}  // namespace kitchen
