/*
 * Holds the state shared by decoration tools and announces its changes, through one event common
 * to all tools and two progress events per tool. The base start and stop do no work of their own,
 * but they still call back so that a waiting caller can go on.
 */
#include "stations/serving/decorations/base_decoration.h"

#include "core/sdk/plovix_manager.h"
#include "engine/core/engine.h"

namespace kitchen {

namespace {

constexpr const char* kPremiumPlace = "ad_rewarded_collect_premium_decoration";

engine::Action<BaseDecoration*>& UsedEvent() {
    static engine::Action<BaseDecoration*> event;
    // This initialiser runs once however often the event is fetched, so a single reset hook is
    // added. The hook keeps listeners from outliving an engine reset.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { event.Clear(); });
        return true;
    }();
    (void)hooked;
    return event;
}

}  // namespace

engine::Action<BaseDecoration*>& BaseDecoration::OnUsed() { return UsedEvent(); }

void BaseDecoration::Initialize(Level* level, LevelStage* levelStage, bool isPurchased,
                                FoodDecorationValueType valueType) {
    run_.cachedLevel = level;
    run_.cachedLevelStage = levelStage;
    run_.isPurchased = isPurchased;
    run_.valueType = valueType;
}

void BaseDecoration::StartDecoration(std::function<void()> onFinish) {
    if (onFinish) onFinish();
}

void BaseDecoration::StopDecoration(std::function<void()> onFinish) {
    if (onFinish) onFinish();
}

void BaseDecoration::SetIsUsed(bool value) {
    if (run_.isUsed == value) return;
    // Stored before the event is raised, so listeners already see IsUsed as true.
    run_.isUsed = value;
    if (value) OnUsed().Invoke(this);
}

void BaseDecoration::RaiseOnce(FoodDecorationEvent& event) {
    event.Invoke(this);
    event.Clear();
}

void BaseDecoration::TryPurchase(std::function<void(bool)> callback) {
    engine::Ref<BaseDecoration> self(this);
    PlovixManager::Instance()->ShowRewarded(kPremiumPlace, [self, callback](bool success) {
        bool purchased = false;
        // The decoration may be gone when the ad ends; the callback then gets false. A failed ad
        // on an already purchased decoration still reports true.
        if (BaseDecoration* d = self.Get()) {
            if (success) d->run_.isPurchased = true;
            purchased = d->run_.isPurchased;
        }
        if (callback) callback(purchased);
    });
}

void BaseDecoration::OnDestroy() {
    run_.onMinProgressReached.Clear();
    run_.onMaxProgressReached.Clear();
}

}  // namespace kitchen
