#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "core/level/food_decoration_level_stage_rating.h"
#include "core/player/i_interactable.h"
#include "core/recipes/day_event_type.h"
#include "engine/reactive/reactive_property.h"
#include "stations/serving/decorations/base_decoration.h"
#include "stations/serving/decorations/decoration_objects_plate.h"
#include "stations/serving/decorations/food_decoration_level_stage.h"
#include "stations/serving/decorations/i_skippable_level_stage.h"
#include "stations/serving/kinds/decoration_settings_types.h"

namespace kitchen {

// The decoration mini-game that ends most dishes, whatever the dish's
// decoration kinds (BaseDecorationLevelStage binds them). The dish stands in
// the container the stage before handed over; beside it a plate offers the
// drawn decorations, defaults that are free and a premium that a rewarded
// ad unlocks. The player picks one with the configured gesture and decorates
// the dish with it; when the level moves on the stage scores the used ones
// (bonuses per value type, one penalty for clashing pairs) and takes the
// plate away. Decorations are drawn from a seed of the level number, so a
// level offers the same set every time; their order on the plate varies.
class DecorationLevelStage : public FoodDecorationLevelStage, public IInteractable, public ISkippableLevelStage {
public:
    static constexpr float SwipeDistance = 120.0f;
    static constexpr float MaxDistance = 60.0f;

    // Authored.
    engine::Ref<engine::Transform> plateParent;
    float plateHideDelay = 0.5f;

    const char* InterstitialPlace() const override { return "ad_interstitial_decoration_stage_completed"; }
    // The enumeration of the dish's decorations; a UI binds only its own.
    virtual const std::type_info& DecorationKind() const = 0;

    // The defaults, then the premiums, as created at the start.
    std::vector<BaseDecoration*> Decorations() const;
    BaseDecoration* CurrentDecoration() const { return currentDecoration_.Get(); }
    DecorationObjectsPlate* Plate() const { return plate_.Get(); }
    FoodDecorationLevelStageRating* DecorationRating() const { return rating_.get(); }
    // True until the first decoration stage's UI has hidden.
    static bool IsTutorial();
    bool IsNonPurchasedPremiumDecorationExist() const;
    engine::ReactiveProperty<bool>& IsSkipAvailable() { return events_.isSkipAvailable; }

    engine::Action<>& OnMinProgressReached() override { return events_.onMinProgressReached; }
    engine::Action<>& OnMaxProgressReached() override { return events_.onMaxProgressReached; }
    engine::Action<>& OnPlateShow() { return events_.onPlateShow; }
    engine::Action<>& OnPremiumDecorationPurchased() { return events_.onPremiumDecorationPurchased; }
    engine::Action<>& OnDecorationSelected() { return events_.onDecorationSelected; }
    engine::Action<>& OnDecorationUsed() { return events_.onDecorationUsed; }
    FoodDecorationEvent& OnDecorationStarted() { return events_.onDecorationStarted; }
    FoodDecorationEvent& OnDecorationFinishing() { return events_.onDecorationFinishing; }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;

    // The pick gestures, by GameSettings' selection type.
    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

    // The premium button: starts the first locked decoration through its ad.
    void TryPurchasePremiumDecoration();
    // The return button: puts the running tool back on the plate.
    void TryStopCurrentDecoration();
    // Asks for the decoration to start on the next frame; nothing for none
    // or one already active.
    void TryStartDecoration(BaseDecoration* decoration);

    // The plate object the screen point hits on the plate, or none.
    IDecorationPlateObject* HitTest(const engine::Vector3& screen) const;
    BaseDecoration* DecorationOf(const IDecorationPlateObject* plateObject) const;

    // Draws suitableCount decorations that go with what the level has used,
    // unsuitableCount that clash, and fills any shortfall from the whole
    // list; the picks come back in an order of their own. Draws from the
    // engine's generator.
    std::vector<int> GetDecorationTypes(const std::vector<int>& types, int suitableCount, int unsuitableCount) const;
    void DistributeDecorationTypes(const std::vector<int>& types, std::vector<int>& suitable,
                                   std::vector<int>& unsuitable) const;
    // Scores the used decorations into the level and the rating.
    void CheckUsedDecorations();
    void CheckIngredientsCompatibility(const std::vector<IngredientType>& usedIngredients,
                                       const std::vector<IngredientType>& decorationIngredients);

protected:
    // The dish kind's tables and lists, by decoration number.
    virtual std::vector<int> DefaultDecorationPool(DayEventType eventType) const = 0;
    virtual std::vector<int> PremiumDecorationPool(DayEventType eventType) const = 0;
    // The tool template of the first entry for the decoration, or none.
    virtual const BaseDecoration* DecorationTemplate(int decorationType) const = 0;
    // The plate template of the first desk entry of the layout, or none.
    virtual const DecorationObjectsPlate* DeskTemplate(DecorationDeskType deskType) const = 0;
    // Whether the recipe stage handed over is of the dish's class.
    virtual bool TakeRecipeStage(const std::shared_ptr<IRecipeStage>& recipeStage) = 0;

    void Awake() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

    // Whether the stage has begun finishing: late answers start nothing.
    bool IsFinishing() const { return finishing_; }

private:
    bool TryGetDecorationIngredient(int decorationType, IngredientType& ingredient) const;
    BaseDecoration* TryCreateDecoration(int decorationType, bool isPurchased, FoodDecorationValueType valueType);
    DecorationObjectsPlate* CreatePlate();
    void StartDecoration(BaseDecoration* decoration);
    void OnDecorationReady(BaseDecoration* decoration);
    void SwitchTo(BaseDecoration* decoration);
    void RegisterPointer(BaseDecoration* withTool);
    void ClearGesture();
    void RunEndSequence(std::function<void()> onFinishCallback);
    void HidePlateAfterDelay(std::function<void()> onFinishCallback);

    std::shared_ptr<FoodDecorationLevelStageRating> rating_;
    engine::Ref<DecorationObjectsPlate> plate_;
    std::vector<engine::Ref<BaseDecoration>> decorations_;
    engine::Ref<engine::Component> selectedPlateObject_;
    engine::Ref<BaseDecoration> currentDecoration_;
    std::optional<engine::Vector3> startPosition_;
    std::optional<engine::Vector3> prevDragPosition_;
    bool wasFirstDecorationSelected_ = false;
    bool finishing_ = false;
    engine::ListenerId usedListener_;
    engine::DisposableSlot skipSubscription_;

    // Run-time: a clone starts with fresh, empty events.
    struct Events {
        engine::Action<> onMinProgressReached;
        engine::Action<> onMaxProgressReached;
        engine::Action<> onPlateShow;
        engine::Action<> onPremiumDecorationPurchased;
        engine::ReactiveProperty<bool> isSkipAvailable{true};
        engine::Action<> onDecorationSelected;
        engine::Action<> onDecorationUsed;
        FoodDecorationEvent onDecorationStarted;
        FoodDecorationEvent onDecorationFinishing;
        Events() = default;
        Events(const Events&) {}
        Events& operator=(const Events&) { return *this; }
    } events_;
};

}  // namespace kitchen
