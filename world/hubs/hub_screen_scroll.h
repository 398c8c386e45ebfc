#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_snap.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// The classic hub popup's page scroll: one empty page per hub, snapping to
// whole pages; it reports its horizontal position (0 at the first page, 1 at
// the last) and keeps the page buttons to the pages there are. The buttons
// step one page.
class HubScreenScroll : public engine::Component {
public:
    engine::Event<float>& OnContentMove() { return onContentMove; }
    const std::vector<engine::Ref<engine::GameObject>>& Pages() const { return _pages; }

    // count pages, at page index.
    void Initialize(int count, int index);
    void GoToScreen(int index, bool immediately);
    engine::GameObject* FindPage(int index) const;
    void CheckPageButtonsAvailability(int pageIndex);
    engine::GameObject* CreatePage();

    // Authored.
    engine::Event<float> onContentMove;
    engine::Ref<engine::GameObject> pageTemplate;
    engine::Ref<engine::Transform> pagesParent;
    engine::Ref<engine::ScrollSnap> horizontalScrollSnap;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<UIAnimatedButtonWrapper> previousPageButton;
    engine::Ref<UIAnimatedButtonWrapper> nextPageButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _pages;
};

}  // namespace kitchen
