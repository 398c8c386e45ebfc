/*
 * Builds one scroll page and one toggle for each created cell of a fridge, and keeps the page
 * buttons in step with the page on view. Initialize clears what the previous fridge left before it
 * builds, so it can run once per level. Scroll movement is passed on through onContentMove, using
 * only the horizontal part of the position.
 */
#include "stations/ingredients/fridge/ui_fridge_additional.h"

#include "engine/reactive/rx.h"
#include "foundation/ui/widgets/page_buttons.h"
#include "stations/ingredients/fridge/fridge_new.h"

namespace kitchen {

void UIFridgeAdditional::Awake() {
    if (engine::ScrollSnap* snap = horizontalScrollSnap.Get()) {
        _pageChanged = snap->OnPageChange.AddListener(
            [this](int page) {
                // An index without a page is ignored, so the buttons keep their last state.
                if (FindPage(page)) CheckPageButtonsAvailability(page);
            },
            this);
        _selectionStart = snap->OnSelectionChangeStart.AddListener([] {}, this);
        _selectionEnd = snap->OnSelectionChangeEnd.AddListener([](int) {}, this);
    }
    if (engine::ScrollRect* scroll = scrollRect.Get())
        _valueChanged = scroll->onValueChanged.AddListener(
            [this](engine::Vector2 position) { onContentMove.Invoke(position.x); }, this);
}

// Clears these events entirely, including listeners that other objects added to them.
void UIFridgeAdditional::OnDestroy() {
    if (engine::ScrollSnap* snap = horizontalScrollSnap.Get()) {
        snap->OnPageChange.RemoveAllListeners();
        snap->OnSelectionChangeStart.RemoveAllListeners();
        snap->OnSelectionChangeEnd.RemoveAllListeners();
    }
    for (UIAnimatedButtonWrapper* button : {previousPageButton.Get(), nextPageButton.Get()})
        if (button) button->OnClick().RemoveAllListeners();
    onContentMove.RemoveAllListeners();
}

std::vector<engine::GameObject*> UIFridgeAdditional::Pages() const {
    std::vector<engine::GameObject*> pages;
    for (const auto& page : _pages)
        if (engine::GameObject* p = page.Get()) pages.push_back(p);
    return pages;
}

// Indexes the pages that still exist, not the raw list: if the second of three is gone, index 1
// gives the third and index 2 gives null.
engine::GameObject* UIFridgeAdditional::FindPage(int index) const {
    const auto pages = Pages();
    return index >= 0 && index < int(pages.size()) ? pages[size_t(index)] : nullptr;
}

engine::GameObject* UIFridgeAdditional::CreatePage() {
    engine::GameObject* original = pageTemplate.Get();
    if (!original) return nullptr;
    engine::GameObject* page = engine::Instantiate(original, pagesParent.Get(), false);
    page->SetActive(true);
    if (engine::ScrollSnap* snap = horizontalScrollSnap.Get()) snap->AddChild(page);
    // Comes after AddChild so that the page ends up under pagesParent whatever parent the snap
    // gave it.
    page->GetTransform()->SetParent(pagesParent.Get(), false);
    _pages.emplace_back(page);
    return page;
}

void UIFridgeAdditional::Initialize(FridgeNew* fridge) {
    // A fridge of an earlier level leaves nothing behind.
    if (engine::ScrollSnap* snap = horizontalScrollSnap.Get()) {
        // RemoveChild(0) has to shrink PageCount for this loop to end. The pages are taken out of
        // the snap as well as destroyed, so its count starts from zero for the new ones.
        while (snap->PageCount() > 0)
            if (engine::GameObject* page = snap->RemoveChild(0)) engine::Destroy(page);
    } else {
        for (engine::GameObject* page : Pages()) engine::Destroy(page);
    }
    // Needed on both paths: old entries left here would shift the indexes FindPage uses.
    _pages.clear();
    if (engine::Transform* toggles = paginationToggleParent.Get())
        for (engine::Transform* toggle : toggles->Children()) engine::Destroy(toggle->GetGameObject());
    _cachedFridgeNew = fridge;
    // No fridge counts as zero pages: the old content is still cleared and nothing is built.
    const size_t count = fridge ? fridge->CreatedCells().size() : 0;
    for (size_t i = 0; i < count; ++i) CreatePage();
    CreatePaginationToggles(int(count));
    if (count == 1)
        for (UIAnimatedButtonWrapper* button : {previousPageButton.Get(), nextPageButton.Get()})
            if (button) button->Hide(true);
    // A pager shown again for another fridge starts on its first page too.
    if (count > 1)
        if (UIAnimatedButtonWrapper* next = nextPageButton.Get()) next->Show(true);
    if (UIAnimatedButtonWrapper* previous = previousPageButton.Get()) previous->Hide(true);
}

// Only adds toggles; Initialize removes the old ones first, and a second call on its own would
// double them.
void UIFridgeAdditional::CreatePaginationToggles(int count) {
    engine::Transform* parent = paginationToggleParent.Get();
    engine::GameObject* original = paginationToggleTemplate.Get();
    if (!parent || !original) return;
    for (int i = 0; i < count; ++i) engine::Instantiate(original, parent, false)->SetActive(true);
    // The row is hidden while it fills and comes back on the next frame. The Ref is looked up
    // again then, since the row may be gone by that time.
    parent->GetGameObject()->SetActive(false);
    engine::Ref<engine::Transform> ref(parent);
    engine::Rx::NextFrame()
        .Subscribe([ref] {
            if (engine::Transform* t = ref.Get()) t->GetGameObject()->SetActive(true);
        })
        .AddTo(this);
}

void UIFridgeAdditional::CheckPageButtonsAvailability(int pageIndex) {
    ShowPageButtons(previousPageButton.Get(), nextPageButton.Get(), pageIndex,
                    static_cast<int>(Pages().size()));
}

}  // namespace kitchen
