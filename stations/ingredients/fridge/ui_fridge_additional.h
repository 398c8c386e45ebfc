#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_snap.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "stations/ingredients/fridge/fridge_new.h"

namespace kitchen {


// The fridge's pager: one snap page of the horizontal scroll per fridge
// page, page buttons and page toggles; the scroll's horizontal position (0
// at the first page, 1 at the last) is raised for the fridge to follow.
class UIFridgeAdditional : public engine::Component {
public:
    // Authored.
    engine::Event<float> onContentMove;
    engine::Ref<engine::GameObject> pageTemplate;
    engine::Ref<engine::Transform> pagesParent;
    engine::Ref<engine::ScrollSnap> horizontalScrollSnap;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<UIAnimatedButtonWrapper> previousPageButton;
    engine::Ref<UIAnimatedButtonWrapper> nextPageButton;
    engine::Ref<engine::Transform> paginationToggleParent;
    engine::Ref<engine::GameObject> paginationToggleTemplate;

    engine::Event<float>& OnContentMove() { return onContentMove; }
    std::vector<engine::GameObject*> Pages() const;
    engine::GameObject* FindPage(int index) const;

    // One page per page of the fridge.
    void Initialize(FridgeNew* fridge);
    void CheckPageButtonsAvailability(int pageIndex);
    void CreatePaginationToggles(int count);
    engine::GameObject* CreatePage();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<FridgeNew> _cachedFridgeNew;
    std::vector<engine::Ref<engine::GameObject>> _pages;
    engine::ListenerId _pageChanged{}, _valueChanged{}, _selectionStart{}, _selectionEnd{};
};

}  // namespace kitchen
