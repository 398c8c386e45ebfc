#pragma once

#include <functional>

#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "engine/core/component.h"
#include "stations/serving/decorations/i_food_decoration.h"

namespace kitchen {

// The common part of every decoration tool: what it adds to the dish, the
// level and stage it works for, whether it is used and purchased, and its
// two progress events, each raised once.
class BaseDecoration : public engine::Component, public IFoodDecoration {
public:
    // Authored.
    kitchen::IngredientType ingredientType = kitchen::IngredientType::None;

    // Raised whenever any decoration becomes used.
    static engine::Action<BaseDecoration*>& OnUsed();

    kitchen::IngredientType IngredientType() const override { return ingredientType; }
    FoodDecorationEvent& OnMinProgressReached() override { return run_.onMinProgressReached; }
    FoodDecorationEvent& OnMaxProgressReached() override { return run_.onMaxProgressReached; }
    FoodDecorationState CurrentState() const override { return run_.currentState; }
    FoodDecorationValueType ValueType() const override { return run_.valueType; }
    bool IsUsed() const override { return run_.isUsed; }
    bool IsPurchased() const { return run_.isPurchased; }

    // Stores the four values; nothing else.
    void Initialize(Level* level, LevelStage* levelStage, bool isPurchased,
                    FoodDecorationValueType valueType) override;
    // Both call onFinish at once when it is given.
    void StartDecoration(std::function<void()> onFinish) override;
    void StopDecoration(std::function<void()> onFinish) override;

    // Shows the premium decoration's rewarded ad; a watched ad purchases the
    // decoration. The callback then gets IsPurchased, whatever the answer.
    void TryPurchase(std::function<void(bool)> callback);

    Level* CachedLevel() const { return run_.cachedLevel.Get(); }
    LevelStage* CachedLevelStage() const { return run_.cachedLevelStage.Get(); }

protected:
    // Becoming true raises OnUsed; an equal value or becoming false raises nothing.
    void SetIsUsed(bool value);
    void SetCurrentState(FoodDecorationState state) { run_.currentState = state; }
    void SetIsPurchased(bool value) { run_.isPurchased = value; }
    void SetValueType(FoodDecorationValueType type) { run_.valueType = type; }
    // Raises the event with this decoration and drops its listeners, so it
    // is heard at most once.
    void RaiseOnce(FoodDecorationEvent& event);

    void OnDestroy() override;

private:
    // Run-time state: a clone starts afresh.
    struct Run {
        engine::Ref<Level> cachedLevel;
        engine::Ref<LevelStage> cachedLevelStage;
        bool isUsed = false;
        FoodDecorationEvent onMinProgressReached;
        FoodDecorationEvent onMaxProgressReached;
        FoodDecorationState currentState = FoodDecorationState::None;
        bool isPurchased = false;
        FoodDecorationValueType valueType = FoodDecorationValueType::None;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
