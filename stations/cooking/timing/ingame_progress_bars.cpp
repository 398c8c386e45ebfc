/*
 * Draws timing windows and moves a cursor over them. Binding an event stores it, sets the window
 * fills once and then subscribes the cursor to the curved progress, so later changes to the bounds
 * are not redrawn. Windows are made of overlapping fills: one runs to a window's end and another,
 * up to its start, covers the part before it.
 */
#include "stations/cooking/timing/ingame_progress_bars.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace kitchen {

namespace {

void ShowAnimation(MTweens::MTweenAnimation* animation, bool immediately) {
    if (!animation) return;
    if (immediately)
        animation->SetEndState();
    else
        animation->PlayForwardFromStart();
}

// The end state of a hide animation is the hidden look, so fromStart has no effect when
// immediately is set.
void HideAnimation(MTweens::MTweenAnimation* animation, bool immediately, bool fromStart) {
    if (!animation) return;
    if (immediately)
        animation->SetEndState();
    else if (fromStart)
        animation->PlayForwardFromStart();
    else
        animation->PlayForward();
}

void Fill(UIProgressBar* bar, float value) {
    if (bar) bar->UpdateFill(value, true);
}

}  // namespace

void IngameBarBase::Show(bool immediately) {
    ShowAnimation(showAnimation.Get(), immediately);
}

void IngameBarBase::Hide(bool immediately, bool fromStart) {
    HideAnimation(hideAnimation.Get(), immediately, fromStart);
}

// Measured from the bar's centre: a width of 200 puts progress 0 at -100, 0.25 at -50 and 1 at
// 100. Without a bar rectangle the result is 0.
float IngameBarBase::CursorX(float progress) const {
    const float width = progressBarRectTransform ? progressBarRectTransform->GetWidth() : 0.0f;
    return width * progress - width * 0.5f;
}

void IngameBarBase::FollowProgress(engine::ReactiveProperty<float>& curvedProgress) {
    _progressSubscription.Set(curvedProgress
                                  .Subscribe([this](float p) {
                                      if (engine::RectTransform* c = cursor.Get())
                                          c->SetLocalPosition(engine::Vector3(CursorX(p), 0.0f, 0.0f));
                                  })
                                  .AddTo(this));
}

void IngameProgressBar::SetReleaseInTimeEvent(std::shared_ptr<ReleaseInTimeEvent> releaseInTimeEvent) {
    _event = std::move(releaseInTimeEvent);
    if (!_event) return;
    Fill(beforeCorrectSpace.Get(), _event->RelativeCurvedCorrectTimeDelay());
    Fill(correctSpace.Get(), _event->RelativeCurvedCorrectTimeDuration());
    FollowProgress(_event->RelativeCurvedProgress());
}

// These must stay the plain bounds that JudgeBake compares with the curved progress, so that the
// hand points at the zone that is scored. A perfect window from 0.5 to 0.7 is a fill of 0.7 with a
// fill of 0.5 marking off its start.
void IngameRoundProgressBar::SetReleaseInTimeEvent(std::shared_ptr<ReleaseInTimeEvent> releaseInTimeEvent) {
    _event = std::move(releaseInTimeEvent);
    if (!_event) return;
    Fill(beforePerfectSpace.Get(), _event->RelativePerfectTimeDelay());
    Fill(perfectSpace.Get(), _event->RelativePerfectTimeDuration());
    Fill(beforeCorrectSpace.Get(), _event->RelativeCorrectTimeDelay());
    Fill(correctSpace.Get(), _event->RelativeCorrectTimeDuration());
    _progressSubscription.Set(_event->RelativeCurvedProgress()
                                  .Subscribe([this](float p) {
                                      if (engine::Transform* hand = cursor.Get())
                                          hand->SetLocalRotation(engine::math::Euler(360.0f * p, 0.0f, 0.0f));
                                  })
                                  .AddTo(this));
}

void IngameRoundProgressBar::Show(bool immediately) {
    ShowAnimation(showAnimation.Get(), immediately);
}

void IngameRoundProgressBar::Hide(bool immediately, bool fromStart) {
    HideAnimation(hideAnimation.Get(), immediately, fromStart);
}

void IngameMultiProgressBar::SetReleaseInTimeEvent(std::shared_ptr<MultiReleaseInTimeEvent> releaseInTimeEvent) {
    _event = std::move(releaseInTimeEvent);
    if (!_event) return;
    std::vector<MultiReleaseInTimeEvent::EventTime> windows = _event->EventsTimes();
    std::stable_sort(windows.begin(), windows.end(), [](const auto& a, const auto& b) {
        return a.relativeCurvedCorrectTimeDelay < b.relativeCurvedCorrectTimeDelay;
    });
    // Copies are made latest window first, so the fills of a later window lie beneath those of an
    // earlier one. Windows 0.2 to 0.3 and 0.6 to 0.7 give fills of 0.7, 0.6, 0.3 and 0.2; the
    // other way round, the long fills would cover the earlier window.
    std::reverse(windows.begin(), windows.end());
    UIProgressBar* before = beforeCorrectSpaceTemplate.Get();
    UIProgressBar* correct = correctSpaceTemplate.Get();
    engine::Transform* parent = before ? before->GetTransform()->GetParent() : nullptr;
    if (before && correct) {
        for (const auto& window : windows) {
            if (auto* copy = engine::Instantiate<UIProgressBar>(correct, parent, false)) {
                // A copy of a template that an earlier binding switched off starts inactive.
                copy->GetGameObject()->SetActive(true);
                copy->UpdateFill(window.relativeCurvedCorrectTimeDuration, true);
            }
            if (auto* copy = engine::Instantiate<UIProgressBar>(before, parent, false)) {
                copy->GetGameObject()->SetActive(true);
                copy->UpdateFill(window.relativeCurvedCorrectTimeDelay, true);
            }
        }
        before->GetGameObject()->SetActive(false);
        correct->GetGameObject()->SetActive(false);
    }
    FollowProgress(_event->RelativeCurvedProgress());
}

}  // namespace kitchen
