/*
 * Turns a free horizontal scroll into page steps. Update watches the scroll view's drag state: a
 * drag cancels a running move and tracks the nearest page, and its release calls MoveTo, as
 * GoToScreen does. MoveTo makes the target current at once and records the start and end
 * positions, between which Update then interpolates. Page positions are fractions of the scroll
 * range, so the pages must be laid out before the view is put on one.
 */
#include "engine/ui/scroll_snap.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/util/log.h"

namespace engine {

namespace {
RectTransform* ViewOf(const ScrollRect* s) {
    if (RectTransform* v = s->viewport.Get()) return v;
    return GetRectTransform(s->GetGameObject());
}

// Children that are not a RectTransform are passed over, so a page index can differ from a child
// index.
std::vector<RectTransform*> PagesOf(const ScrollRect* s) {
    std::vector<RectTransform*> out;
    RectTransform* content = s ? s->content.Get() : nullptr;
    if (!content) return out;
    for (Transform* child : content->Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) out.push_back(rt);
    return out;
}
}  // namespace

ScrollRect* ScrollSnap::Scroll() const { return GetComponent<ScrollRect>(); }

int ScrollSnap::PageCount() const { return static_cast<int>(PagesOf(Scroll()).size()); }

float ScrollSnap::PagePosition(int index) const {
    const int n = PageCount();
    // Five pages sit at 0, 0.25, 0.5, 0.75 and 1; a single page has no range to divide and sits at
    // 0.
    return n > 1 ? static_cast<float>(index) / static_cast<float>(n - 1) : 0.0f;
}

float ScrollSnap::GetHorizontalNormalizedPosition() const {
    const ScrollRect* s = Scroll();
    return s ? s->GetHorizontalNormalizedPosition() : 0.0f;
}

int ScrollSnap::NearestPage() const {
    const int n = PageCount();
    if (n <= 1) return 0;
    // With five pages, 0.4 gives 1.6 and so page 2. The clamp is needed because an elastic drag
    // can take the position below 0 or above 1.
    const int page = static_cast<int>(std::lround(GetHorizontalNormalizedPosition() * static_cast<float>(n - 1)));
    return math::Clamp(page, 0, n - 1);
}

void ScrollSnap::DistributePages() {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    RectTransform* view = s ? ViewOf(s) : nullptr;
    if (!content || !view) return;
    const Rect vr = view->GetRect();
    const std::vector<RectTransform*> pages = PagesOf(s);
    const float w = vr.width;
    content->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
    content->SetPivot(Vector2(0.0f, 0.5f));
    content->SetSizeDelta(Vector2(w * static_cast<float>(pages.size()), 0.0f));
    for (size_t i = 0; i < pages.size(); ++i) {
        RectTransform* p = pages[i];
        p->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
        p->SetPivot(Vector2(0.5f, 0.5f));
        p->SetSizeDelta(Vector2(w, 0.0f));
        // Centres each page on its slot: at a width of 300 the centres lie at 150, 450 and 750
        // from the content's left edge.
        p->SetAnchoredPosition(Vector2(w * (static_cast<float>(i) + 0.5f), 0.0f));
    }
    laidOutCount_ = static_cast<int>(pages.size());
    laidOutWidth_ = vr.width;
    laidOutHeight_ = vr.height;
    // Pages added or taken during a move: it still ends on a page there is.
    if (moving_) {
        targetPage_ = pages.empty() ? 0 : math::Clamp(targetPage_, 0, laidOutCount_ - 1);
        moveTo_ = PagePosition(targetPage_);
    }
}

void ScrollSnap::Start() {
    moving_ = wasDragging_ = false;
    ScrollRect* s = Scroll();
    if (!s) {
        Log::Error("ScrollSnap on " + GetName() + " needs a ScrollRect on its object");
        return;
    }
    DistributePages();
    const int n = PageCount();
    // Set directly, so starting raises no OnPageChange; the pagination therefore has to be
    // refreshed separately below.
    currentPage_ = n > 0 ? math::Clamp(startingScreen, 0, n - 1) : 0;
    s->SetHorizontalNormalizedPosition(PagePosition(currentPage_));
    ShowPagination();
}

void ScrollSnap::Update() {
    ScrollRect* s = Scroll();
    if (!s) return;
    RectTransform* view = ViewOf(s);
    const Rect vr = view ? view->GetRect() : Rect{};
    if (PageCount() != laidOutCount_ || vr.width != laidOutWidth_ || vr.height != laidOutHeight_) {
        DistributePages();
        // A move or a drag in progress sets the position itself and must not be overridden.
        if (!moving_ && !s->IsDragging()) s->SetHorizontalNormalizedPosition(PagePosition(currentPage_));
    }

    const bool dragging = s->IsDragging();
    if (dragging && !wasDragging_) {
        // The drag takes over from a running move, whose end event is then not raised.
        moving_ = false;
        dragStartPage_ = currentPage_;
        dragStartContentX_ = s->content ? s->content->GetAnchoredPosition().x : 0.0f;
        OnSelectionChangeStart.Invoke();
    }
    if (dragging) SetCurrentPage(NearestPage());
    if (!dragging && wasDragging_) {
        wasDragging_ = false;
        const float moved = (s->content ? s->content->GetAnchoredPosition().x : 0.0f) - dragStartContentX_;
        // With a threshold of 100, a pull of 120 to the left from page 2 that still leaves page 2
        // nearest goes to page 3. A step past either end is clamped by MoveTo.
        int target = NearestPage();
        // A swipe turns at least one page; the content moves left to go on.
        if (std::abs(moved) >= swipeThreshold && target == dragStartPage_) target += moved < 0.0f ? 1 : -1;
        MoveTo(target, false, false);
    }
    wasDragging_ = dragging;

    if (moving_) {
        moveTime_ += Time::UnscaledDeltaTime();
        // Ends on the first frame whose time has reached the transition.
        const float t = moveTime_ + 1e-5f >= transitionSpeed ? 1.0f : math::Clamp01(moveTime_ / transitionSpeed);
        s->SetHorizontalNormalizedPosition(math::Lerp(moveFrom_, moveTo_, t));
        if (t >= 1.0f) {
            // Cleared before the event, so that a move started by a listener is not cancelled
            // here.
            moving_ = false;
            OnSelectionChangeEnd.Invoke(targetPage_);
        }
    }
}

void ScrollSnap::SetCurrentPage(int page) {
    if (page == currentPage_) return;
    // Stored before the event, so that listeners reading CurrentPage see the new page.
    currentPage_ = page;
    ShowPagination();
    OnPageChange.Invoke(page);
}

void ScrollSnap::MoveTo(int page, bool announceStart, bool immediately) {
    ScrollRect* s = Scroll();
    if (!s) return;
    if (PageCount() != laidOutCount_) DistributePages();
    const int n = PageCount();
    if (n == 0) return;
    page = math::Clamp(page, 0, n - 1);
    if (announceStart) OnSelectionChangeStart.Invoke();
    // A leftover glide would pull against the move.
    s->StopMovement();
    targetPage_ = page;
    // The page is current from here on, not on arrival, so two quick NextScreen calls advance two
    // pages.
    SetCurrentPage(page);
    // Going from page 0 to page 2 of five runs from 0 to 0.5; 0.1 seconds into a transition of
    // 0.25, t is 0.4 and the position 0.2.
    moveFrom_ = GetHorizontalNormalizedPosition();
    moveTo_ = PagePosition(page);
    moveTime_ = 0.0f;
    if (immediately || transitionSpeed <= 0.0f || std::abs(moveFrom_ - moveTo_) < 1e-5f) {
        s->SetHorizontalNormalizedPosition(moveTo_);
        moving_ = false;
        OnSelectionChangeEnd.Invoke(page);
        return;
    }
    moving_ = true;
}

void ScrollSnap::GoToScreen(int index) { MoveTo(index, true, false); }
void ScrollSnap::GoToScreen(int index, bool immediately) { MoveTo(index, true, immediately); }
void ScrollSnap::ScrollToClosest() { MoveTo(NearestPage(), true, false); }

void ScrollSnap::SetCurrentScreen(int index) {
    const int n = PageCount();
    const int page = n > 0 ? math::Clamp(index, 0, n - 1) : 0;
    // Start reads startingScreen, so a page chosen before the first frame survives it.
    startingScreen = page;
    moving_ = false;
    if (ScrollRect* s = Scroll()) s->StopMovement();
    SetCurrentPage(page);
    UpdateLayout();
}

void ScrollSnap::UpdateLayout() {
    ScrollRect* s = Scroll();
    if (!s) return;
    DistributePages();
    if (!moving_ && !s->IsDragging()) s->SetHorizontalNormalizedPosition(PagePosition(currentPage_));
}

void ScrollSnap::NextScreen() { GoToScreen(currentPage_ + 1); }
void ScrollSnap::PreviousScreen() { GoToScreen(currentPage_ - 1); }
void ScrollSnap::ChangePage(int delta) { GoToScreen(currentPage_ + delta); }

void ScrollSnap::AddChild(GameObject* page) {
    ScrollRect* s = Scroll();
    if (!page || !s || !s->content) return;
    page->GetTransform()->SetParent(s->content.Get(), false);
    DistributePages();
    // The fractions change with the count: page 1 is at 0.5 among three pages but at 0.33 among
    // four.
    if (!moving_ && !s->IsDragging()) s->SetHorizontalNormalizedPosition(PagePosition(currentPage_));
}

GameObject* ScrollSnap::RemoveChild(int index) {
    ScrollRect* s = Scroll();
    const std::vector<RectTransform*> pages = PagesOf(s);
    // Without a ScrollRect the page list is empty and this returns, so s can be used freely below.
    if (index < 0 || index >= static_cast<int>(pages.size())) {
        Log::Warning("ScrollSnap has no page " + std::to_string(index));
        return nullptr;
    }
    GameObject* page = pages[static_cast<size_t>(index)]->GetGameObject();
    page->GetTransform()->SetParent(nullptr, false);
    DistributePages();
    const int n = PageCount();
    // The index is kept and only clamped: losing the last of three pages while on page 2 makes
    // page 1 current.
    SetCurrentPage(n > 0 ? math::Clamp(currentPage_, 0, n - 1) : 0);
    if (!moving_ && !s->IsDragging()) s->SetHorizontalNormalizedPosition(PagePosition(currentPage_));
    return page;
}

void ScrollSnap::ShowPagination() const {
    const Transform* p = pagination.Get();
    if (!p) return;
    int i = 0;
    for (Transform* child : p->Children()) {
        // Each child takes an index, even one without a Toggle, so the children must follow the
        // order of the pages.
        if (Toggle* t = child->GetGameObject()->GetComponent<Toggle>()) t->SetIsOn(i == currentPage_);
        ++i;
    }
}

}  // namespace engine
