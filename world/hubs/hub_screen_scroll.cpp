#include "world/hubs/hub_screen_scroll.h"

#include "engine/reactive/rx.h"
#include "foundation/ui/widgets/page_buttons.h"

namespace kitchen {

void HubScreenScroll::Awake() {
    if (engine::ScrollSnap* snap = horizontalScrollSnap.Get()) {
        snap->OnSelectionChangeStart.AddListener([] {}, this);
        snap->OnPageChange.AddListener(
            [this](int page) {
                if (FindPage(page)) CheckPageButtonsAvailability(page);
            },
            this);
        snap->OnSelectionChangeEnd.AddListener([](int) {}, this);
    }
    if (engine::ScrollRect* scroll = scrollRect.Get())
        scroll->onValueChanged.AddListener([this](engine::Vector2 position) { onContentMove.Invoke(position.x); }, this);
    auto step = [this](int delta) {
        if (engine::ScrollSnap* snap = horizontalScrollSnap.Get()) snap->ChangePage(delta);
    };
    if (UIAnimatedButtonWrapper* previous = previousPageButton.Get(); previous && previous->Button())
        previous->OnClick().AddListener([step] { step(-1); }, this);
    if (UIAnimatedButtonWrapper* next = nextPageButton.Get(); next && next->Button())
        next->OnClick().AddListener([step] { step(1); }, this);
}

void HubScreenScroll::OnDestroy() {
    if (engine::ScrollSnap* snap = horizontalScrollSnap.Get()) {
        snap->OnSelectionChangeStart.RemoveAllListeners();
        snap->OnPageChange.RemoveAllListeners();
        snap->OnSelectionChangeEnd.RemoveAllListeners();
    }
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->onValueChanged.RemoveAllListeners();
    for (UIAnimatedButtonWrapper* button : {previousPageButton.Get(), nextPageButton.Get()})
        if (button && button->Button()) button->OnClick().RemoveAllListeners();
    onContentMove.RemoveAllListeners();
}

engine::GameObject* HubScreenScroll::CreatePage() {
    engine::GameObject* source = pageTemplate.Get();
    if (!source) return nullptr;
    return engine::Instantiate(source, pagesParent ? pagesParent.Get() : GetTransform());
}

void HubScreenScroll::Initialize(int count, int index) {
    engine::ScrollSnap* snap = horizontalScrollSnap.Get();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* page = CreatePage();
        if (!page) continue;
        if (snap) snap->AddChild(page);
        if (pagesParent) page->GetTransform()->SetParent(pagesParent.Get(), false);
        _pages.emplace_back(page);
    }
    if (_pages.size() == 1)
        for (UIAnimatedButtonWrapper* button : {previousPageButton.Get(), nextPageButton.Get()})
            if (button) button->Hide(true);
    if (UIAnimatedButtonWrapper* previous = previousPageButton.Get()) previous->Hide(true);
    if (snap) snap->GoToScreen(index, true);
    engine::Ref<HubScreenScroll> self(this);
    engine::Rx::NextFrame()
        .Subscribe([self, index] {
            engine::ScrollSnap* s = self ? self->horizontalScrollSnap.Get() : nullptr;
            if (!s) return;
            s->GoToScreen(index, true);
            self->CheckPageButtonsAvailability(s->CurrentPage());
            s->ScrollToClosest();
        })
        .AddTo(this);
}

void HubScreenScroll::GoToScreen(int index, bool immediately) {
    if (engine::ScrollSnap* snap = horizontalScrollSnap.Get()) snap->GoToScreen(index, immediately);
}

engine::GameObject* HubScreenScroll::FindPage(int index) const {
    if (index < 0 || index >= static_cast<int>(_pages.size())) return nullptr;
    return _pages[static_cast<size_t>(index)].Get();
}

void HubScreenScroll::CheckPageButtonsAvailability(int pageIndex) {
    ShowPageButtons(previousPageButton.Get(), nextPageButton.Get(), pageIndex,
                    static_cast<int>(_pages.size()));
}

}  // namespace kitchen
