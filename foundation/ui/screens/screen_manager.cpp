/*
 * Swaps full-screen screens and plays the covers over them. A change runs through ShowScreen, the
 * old screen's Hide, its destruction, CreateAndShow and RunPending; _changes lets one hide run at
 * a time while later requests wait. The fades and boss transitions share CallBackAfter, which
 * listens to one tween event and defers the callback by a frame. Delayed work that needs the
 * manager reaches it through a Ref and stops when it is gone.
 */
#include "foundation/ui/screens/screen_manager.h"

#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/currency_link.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen::CustomUI {

using MTweens::MTweenAnimation;

namespace {

// Animations of the manager's own hierarchy die with it; only the ones
// still standing are put to rest.
MTweenAnimation* Standing(const engine::Ref<MTweenAnimation>& animation) {
    MTweenAnimation* a = animation.Get();
    return a && !a->IsDestroyRequested() ? a : nullptr;
}

}  // namespace

void ScreenManager::Awake() {
    actualScreenWrapper.reset();
    actualScreen = nullptr;
    if (rateUsPopup) CommonUtility::SetObjectActive(rateUsPopup->GetGameObject(), false);
    if (auto* a = fadeIn.Get()) a->SetBeginState();
    if (ICurrencyLink* link = CurrencyLink::Current())
        link->OfferCollectEffects(coinsCollectEffect.Get(), gemsCollectEffect.Get());
    engine::Ref<ScreenManager> self(this);
    engine::Rx::NextFrame()
        .Subscribe([self] {
            ScreenManager* manager = self.Get();
            // The link is looked up again a frame after Awake, so one set in between still feeds
            // the counter; with none by then, the counter is left alone.
            ICurrencyLink* link = CurrencyLink::Current();
            if (!manager || !link) return;
            link->GemsCount()
                .Subscribe([self](const int& gems) {
                    // Resolved anew for each value, so a missing manager, shared object or counter
                    // just skips the update.
                    ScreenManager* m = self.Get();
                    UISharedObjects* shared = m ? m->uiSharedObjects.Get() : nullptr;
                    if (UIValueCounter* counter = shared ? shared->GemsCounter() : nullptr)
                        counter->SetValue(gems);
                })
                .AddTo(manager);
        })
        .AddTo(this);
}

void ScreenManager::Start() {
    if (auto* a = bossTransitionShowAnimation.Get()) a->SetBeginState();
    CommonUtility::SetObjectActive(bossTransitionObject.Get(), false);
    CommonUtility::SetObjectActive(fadeObject.Get(), false);
}

void ScreenManager::OnDestroy() {
    // The fade-out tween rests uncovered at its end and the boss tween at its beginning, hence the
    // two different states.
    if (auto* a = Standing(fadeOut)) a->SetEndState();
    if (auto* a = Standing(bossTransitionShowAnimation)) a->SetBeginState();
}

void ScreenManager::SetIsActualScreenCanvasEnabled(bool enabled) {
    if (Screen* screen = actualScreen.Get()) screen->SetIsCanvasEnabled(enabled);
}

void ScreenManager::SetIsActualScreenRaycasterEnabled(bool enabled) {
    if (Screen* screen = actualScreen.Get()) screen->SetIsRaycasterEnabled(enabled);
}

ScreenInfo* ScreenManager::FindInfo(ScreenType type) {
    for (auto& info : screenInfos)
        if (info.screenType == type) return &info;
    return nullptr;
}

engine::GameObject* ScreenManager::UsableTemplate(ScreenType type) {
    ScreenInfo* info = FindInfo(type);
    // A missing entry, an asset that is no GameObject and a template without a Screen component
    // all end in the same logged error.
    auto* asset = info ? dynamic_cast<engine::GameObject*>(info->assetLink.GetAsset()) : nullptr;
    if (!asset || !asset->GetComponent<Screen>()) {
        engine::Log::Error("Failed to get AssetLink for " + EnumToString(type));
        return nullptr;
    }
    return asset;
}

// With A on show, asking for B starts A's hide, and C asked meanwhile is queued. Once A is hidden
// it is destroyed, B is created and shown, and RunPending at once starts B's hide to make way for
// C.
void ScreenManager::ShowScreen(ScreenType screenType, Screen::Callback onShowStart,
                               Screen::Callback onShowComplete) {
    // Checked before the current screen goes, so a bad type leaves it on show.
    if (!UsableTemplate(screenType)) return;
    Request request{screenType, std::move(onShowStart), std::move(onShowComplete)};
    // A screen destroyed by others while hiding never reports its end.
    if (_changes.hiding && !_changes.hidingScreen) _changes.hiding = false;
    if (_changes.hiding) {
        _changes.pending.push_back(std::move(request));
        return;
    }
    Screen* current = actualScreen.Get();
    if (!current) {
        CreateAndShow(std::move(request));
        RunPending();
        return;
    }
    _changes.hiding = true;
    _changes.hidingScreen = current;
    engine::Ref<ScreenManager> self(this);
    // Shared so that the callback, whose captures are const, can still move the request out when
    // it fires.
    auto shared = std::make_shared<Request>(std::move(request));
    current->Hide(nullptr, [self, shared](Screen* hidden) {
        ScreenManager* manager = self.Get();
        if (!manager) return;
        // Idle again before the next screen is created, because RunPending returns early while
        // hiding is set.
        manager->_changes.hiding = false;
        manager->_changes.hidingScreen = nullptr;
        // Gone before the next one wakes, so what the old screen lets go of
        // (the badges, say) never outlives what the new one takes.
        engine::DestroyImmediate(hidden->GetGameObject());
        manager->CreateAndShow(std::move(*shared));
        manager->RunPending();
    });
}

void ScreenManager::CreateAndShow(Request request) {
    // The old entry is cleared first, so a template that fails here leaves no screen on show and
    // ActualScreen returns null.
    actualScreenWrapper.reset();
    actualScreen = nullptr;
    ScreenInfo* info = FindInfo(request.type);
    engine::GameObject* created =
        info && UsableTemplate(request.type) ? info->assetLink.Instantiate(GetTransform()) : nullptr;
    Screen* screen = created ? created->GetComponent<Screen>() : nullptr;
    if (!screen) return;
    // Copies the callbacks, since Show takes the originals by move below.
    actualScreenWrapper = ActualScreenWrapper{screen, request.onShowStart, request.onShowComplete};
    // Set before Show, whose onShowStart runs inside the call and may ask for ActualScreen.
    actualScreen = screen;
    screen->Show(std::move(request.onShowStart), std::move(request.onShowComplete));
}

void ScreenManager::RunPending() {
    if (_changes.pending.empty() || _changes.hiding) return;
    // Taken off the queue before ShowScreen, which can reach RunPending again within the same
    // call; left in place, the same request would run twice.
    Request next = std::move(_changes.pending.front());
    _changes.pending.pop_front();
    ShowScreen(next.type, std::move(next.onShowStart), std::move(next.onShowComplete));
}

// endState picks the event to wait for: true for a tween played forward, false for one played
// backward. Without an animation the callback still waits a frame, so it does not run inside the
// caller.
void ScreenManager::CallBackAfter(MTweenAnimation* animation, bool endState, std::function<void()> then) {
    engine::Ref<ScreenManager> self(this);
    auto fire = [self, then = std::move(then)]() {
        // Tied to the manager: if it is destroyed during that frame, the callback is dropped.
        if (ScreenManager* manager = self.Get())
            engine::Rx::NextFrame().Subscribe([then] { then(); }).AddTo(manager);
    };
    if (!animation) {
        fire();
        return;
    }
    engine::Event<>& event = endState ? animation->onSetEndState : animation->onSetBeginState;
    event.AddListener(
        [&event, fire]() {
            // Empties the whole event, listeners added elsewhere included, so a later replay of
            // the tween does not call back again.
            event.RemoveAllListeners();
            fire();
        },
        animation);
}

void ScreenManager::PlayFadeIn(Callback onFadeIn) {
    CommonUtility::SetObjectActive(fadeObject.Get(), true);
    MTweenAnimation* animation = fadeIn.Get();
    CallBackAfter(animation, true, [onFadeIn = std::move(onFadeIn)] {
        if (onFadeIn) onFadeIn();
    });
    if (animation) animation->PlayForwardFromStart();
    if (screenTransitionFeedback) screenTransitionFeedback->Play();
}

void ScreenManager::PlayFadeOut(Callback onFadeOut) {
    MTweenAnimation* animation = fadeOut.Get();
    engine::Ref<ScreenManager> self(this);
    CallBackAfter(animation, true, [self, onFadeOut = std::move(onFadeOut)] {
        // The callback runs while the cover object is still on. The manager is looked up after it,
        // since the callback may have destroyed it.
        if (onFadeOut) onFadeOut();
        if (ScreenManager* manager = self.Get())
            CommonUtility::SetObjectActive(manager->fadeObject.Get(), false);
    });
    if (animation) animation->PlayForwardFromStart();
}

void ScreenManager::ShowBossTransition(Callback callback) {
    CommonUtility::SetObjectActive(bossTransitionObject.Get(), true);
    MTweenAnimation* animation = bossTransitionShowAnimation.Get();
    CallBackAfter(animation, true, [callback = std::move(callback)] {
        if (callback) callback();
    });
    if (animation) animation->PlayForwardFromStart();
    if (bossTransitionFeedback) bossTransitionFeedback->Play();
}

void ScreenManager::HideBossTransition(Callback callback) {
    // Plays the show tween backward, so the transition is over at its begin state and that event
    // is the one awaited.
    MTweenAnimation* animation = bossTransitionShowAnimation.Get();
    engine::Ref<ScreenManager> self(this);
    CallBackAfter(animation, false, [self, callback = std::move(callback)] {
        if (callback) callback();
        if (ScreenManager* manager = self.Get())
            CommonUtility::SetObjectActive(manager->bossTransitionObject.Get(), false);
    });
    if (animation) animation->PlayBackwardFromEnd();
}

void ScreenManager::ShowTransition(TransitionType type, Callback callback) {
    switch (type) {
        case TransitionType::Boss:
            ShowBossTransition(std::move(callback));
            break;
        case TransitionType::Fade:
            PlayFadeIn(std::move(callback));
            break;
        default:
            if (callback) callback();
    }
}

void ScreenManager::HideTransition(TransitionType type, Callback callback) {
    switch (type) {
        case TransitionType::Boss:
            HideBossTransition(std::move(callback));
            break;
        case TransitionType::Fade:
            PlayFadeOut(std::move(callback));
            break;
        default:
            if (callback) callback();
    }
}

void ScreenManager::ShowRateUs(Callback onCloseCallback) {
    IRateUsPopup* prompt = rateUsPopup.Get();
    if (!prompt) {
        // With no prompt to open, the caller goes on at once as though it had been closed.
        if (onCloseCallback) onCloseCallback();
        return;
    }
    CommonUtility::SetObjectActive(prompt->GetGameObject(), true);
    engine::Ref<IRateUsPopup> ref(prompt);
    prompt->OpenPopup([ref, onCloseCallback = std::move(onCloseCallback)] {
        // Switched off before the callback, so a callback that opens the prompt again is not
        // undone.
        if (ref) CommonUtility::SetObjectActive(ref->GetGameObject(), false);
        if (onCloseCallback) onCloseCallback();
    });
}

void ScreenManager::LoadScreen(ScreenType screenType) {
    if (ScreenInfo* info = FindInfo(screenType)) info->assetLink.Load();
}

void ScreenManager::LoadScreenAsync(ScreenType screenType) {
    if (ScreenInfo* info = FindInfo(screenType)) info->assetLink.LoadAsync(nullptr);
}

}  // namespace kitchen::CustomUI
