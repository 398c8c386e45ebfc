#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class GameObject;
class ScrollRect;

// Horizontal paging on top of the ScrollRect of the same object: every
// child of the scroll view's content is a page as wide and high as the
// viewport, laid side by side. A drag of the scroll view (also one passed
// on to it by a child) moves the pages freely; on release the view settles
// on the next or previous page when the content moved swipeThreshold canvas
// units or more from where the drag began, else on the nearest page. The
// settling, like GoToScreen, takes transitionSpeed seconds (unscaled).
//
// Events: OnSelectionChangeStart when a drag or a page change starts;
// OnPageChange with the page index whenever the current page changes (while
// dragging, the page nearest to the view); OnSelectionChangeEnd with the
// page when the view has settled on it. Toggles under pagination (one per
// page, in order) show the current page.
class ScrollSnap : public Component {
public:
    int startingScreen = 0;
    // Seconds a page change takes; 0 or less jumps.
    float transitionSpeed = 0.25f;
    float swipeThreshold = 100.0f;
    Ref<Transform> pagination;

    Event<int> OnPageChange;
    Event<> OnSelectionChangeStart;
    Event<int> OnSelectionChangeEnd;

    int CurrentPage() const { return currentPage_; }
    int PageCount() const;
    // The scroll view's horizontal normalised position: page i of n at
    // i / (n - 1).
    float GetHorizontalNormalizedPosition() const;
    bool IsMoving() const { return moving_; }

    // Adds a page at the end (re-parented under the content).
    void AddChild(GameObject* page);
    // Takes the page out of the content (parented nowhere); none for an
    // index without a page.
    GameObject* RemoveChild(int index);

    // Moves to the page (clamped to the pages there are); immediately jumps
    // there, still reporting the change.
    void GoToScreen(int index);
    void GoToScreen(int index, bool immediately);
    // Settles on the page nearest to the view.
    void ScrollToClosest();
    void NextScreen();
    void PreviousScreen();
    // Moves by delta pages from the current one.
    void ChangePage(int delta);
    // Makes the page (clamped) the current one at once, without a move or
    // its start and end events; page changed is raised when it differs.
    // Before the first frame it is also the page the view starts on.
    void SetCurrentScreen(int index);
    // Lays the pages out again and puts the view on the current page.
    void UpdateLayout();

protected:
    void Start() override;
    void Update() override;

private:
    ScrollRect* Scroll() const;
    // Sizes the content and places every page.
    void DistributePages();
    float PagePosition(int index) const;
    int NearestPage() const;
    void SetCurrentPage(int page);
    void MoveTo(int page, bool announceStart, bool immediately);
    void ShowPagination() const;

    int currentPage_ = 0;
    bool moving_ = false;
    bool wasDragging_ = false;
    int dragStartPage_ = 0;
    float dragStartContentX_ = 0.0f;
    float moveFrom_ = 0.0f;
    float moveTo_ = 0.0f;
    float moveTime_ = 0.0f;
    int targetPage_ = 0;
    int laidOutCount_ = -1;
    float laidOutWidth_ = -1.0f;
    float laidOutHeight_ = -1.0f;
};

}  // namespace engine
