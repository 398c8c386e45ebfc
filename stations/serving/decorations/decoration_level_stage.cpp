/*
 * Runs the decoration stage: it draws a seeded set of decorations, lays them on a plate, turns
 * pointer gestures into picks and scores what was used. A pick goes through TryStartDecoration,
 * waits a frame, buys the decoration if it is locked, stops the running tool and starts the new
 * one. While a tool is on its way, pointer listeners are removed and isSkipAvailable is false;
 * OnDecorationReady restores both. Finishing waits for that flag, then scores, sends the tool back
 * and hides the plate. Callbacks that may come late hold references and check them, along with
 * finishing_ where a tool could start.
 */
#include "stations/serving/decorations/decoration_level_stage.h"

#include <algorithm>
#include <string>

#include "core/level/level.h"
#include "core/player/player_controller.h"
#include "core/recipes/recipe_book.h"
#include "core/recipes/recipe_manager.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "core/tableware/tableware_container.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/physics/physics.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/scene/game_layers.h"
#include "foundation/scene/trigger_handler.h"
#include "foundation/utilities/array_extention.h"
#include "foundation/values/transform_extension.h"

namespace kitchen {

namespace {

// Draws count entries from the list, each removed once drawn.
void DrawInto(std::vector<int>& from, int count, std::vector<int>& picked) {
    // Clamping to the list size means an empty list draws nothing and Range is not asked for an
    // index it cannot give. A count of 3 on a list of 2 takes both and leaves the caller to see
    // the shortfall. Entries are removed by position, so a value listed twice can be drawn twice.
    const int n = std::min(count, static_cast<int>(from.size()));
    for (int i = 0; i < n; ++i) {
        const int index = engine::Random::Range(0, static_cast<int>(from.size()));
        picked.push_back(from[static_cast<size_t>(index)]);
        from.erase(from.begin() + index);
    }
}

}  // namespace

void DecorationLevelStage::Awake() {
    LevelStage::Awake();
    // Kept here under its concrete type as well as handed to the base, since scoring fills its
    // premium, negative and pair lists.
    rating_ = std::make_shared<FoodDecorationLevelStageRating>(StageType());
    SetRating(rating_);
}

void DecorationLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                      std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    if (!TakeRecipeStage(recipeStage))
        engine::Log::Error(EnumToString(StageType()) +
                           ": its recipe stage is not of the dish's decoration class; the stage offers nothing");
}

std::vector<BaseDecoration*> DecorationLevelStage::Decorations() const {
    std::vector<BaseDecoration*> out;
    // Destroyed decorations are skipped, and the rest keep their creation order.
    for (const auto& d : decorations_)
        if (BaseDecoration* decoration = d.Get()) out.push_back(decoration);
    return out;
}

bool DecorationLevelStage::IsTutorial() { return !StatisticsManager::Instance()->WasDecorationTutorialShown().Value(); }

bool DecorationLevelStage::IsNonPurchasedPremiumDecorationExist() const {
    for (BaseDecoration* d : Decorations())
        if (!d->IsPurchased()) return true;
    return false;
}

// ---- Start ----

void DecorationLevelStage::StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) {
    finishing_ = false;
    // A dish already set wins; the previous stage's dish is taken only when there is none.
    if (!TablewareContainer() && prevStage) SetTablewareContainer(prevStage->TablewareContainer());
    if (ITablewareContainer* dish = TablewareContainer()) {
        if (TriggerHandler* detect = dish->DetectObjectsTriggerHandler()) detect->GetGameObject()->SetActive(false);
    } else {
        engine::Log::Error(EnumToString(StageType()) + ": there is no dish to decorate");
    }
    TranslateCamera(prevStage == nullptr, nullptr);
    decorations_.clear();

    const GameSettings& settings = *GameSettings::Instance();
    // The seed must be set before the draws below. With a setting of 100, level 7 seeds with 107
    // on each start. The defaults are drawn before the premiums from the same generator, so
    // changing how many defaults are drawn can change the premium too.
    engine::Random::InitState(settings.foodDecorationSeed + StatisticsManager::Instance()->CurrentLevelNumber().Value());
    int day = 0;
    const IRecipeDaySet* daySet = nullptr;
    std::shared_ptr<IRecipe> unused;
    RecipeManager::Instance()->CalculateCurrentRecipeData(day, daySet, unused, false);
    const DayEventType eventType = daySet ? daySet->DayEventType() : DayEventType::None;

    const bool three = settings.decorationDeskType == DecorationDeskType::ThreeDefaultOnePremium;
    const bool tutorial = IsTutorial();
    // The tutorial trades the clashing decoration for a suitable one and keeps the total. With the
    // three-default desk that is 2 suitable and 1 clashing normally, 3 and 0 in the tutorial; with
    // another desk it is 1 and 1, or 2 and 0.
    const std::vector<int> defaults = GetDecorationTypes(DefaultDecorationPool(eventType), 1 + (three ? 1 : 0) + (tutorial ? 1 : 0),
                                                         tutorial ? 0 : 1);
    const std::vector<int> premiums = GetDecorationTypes(PremiumDecorationPool(eventType), 1, 0);
    std::vector<IDecorationPlateObject*> defaultObjects, premiumObjects;
    for (int type : defaults)
        if (BaseDecoration* d = TryCreateDecoration(type, true, FoodDecorationValueType::Default))
            defaultObjects.push_back(d->DecorationPlateObject());
    for (int type : premiums)
        if (BaseDecoration* d = TryCreateDecoration(type, false, FoodDecorationValueType::Premium))
            premiumObjects.push_back(d->DecorationPlateObject());

    plate_ = CreatePlate();
    engine::Ref<DecorationLevelStage> self(this);
    // Picks are accepted only from here on, after the plate has appeared. The onPlateShow
    // listeners are one-shot: they are cleared after the call and must be added again for another
    // start.
    auto shown = [self, onFinishCallback] {
        DecorationLevelStage* stage = self.Get();
        if (!stage) return;
        stage->events_.onPlateShow.Invoke();
        stage->events_.onPlateShow.Clear();
        stage->RegisterPointer(nullptr);
        if (onFinishCallback) onFinishCallback();
    };
    if (DecorationObjectsPlate* plate = plate_.Get()) {
        plate->AddPlateObjects(defaultObjects);
        plate->AddPremiumPlateObjects(premiumObjects);
        plate->SwitchPremiumEffect(IsNonPurchasedPremiumDecorationExist());
        plate->Show(shown);
    } else {
        // With no plate the same steps run at once, so the start still completes.
        shown();
    }
    // OnUsed is shared by all decorations rather than owned by one, so a listener left from an
    // earlier start is removed first; otherwise each use would be reported twice.
    BaseDecoration::OnUsed().Remove(usedListener_);
    usedListener_ = BaseDecoration::OnUsed().Add(
        [this](BaseDecoration*) { events_.onDecorationUsed.Invoke(); }, this);
}

DecorationObjectsPlate* DecorationLevelStage::CreatePlate() {
    const DecorationDeskType configured = GameSettings::Instance()->decorationDeskType;
    // The configured desk is tried first, then ThreeDefaultOnePremium. The result may be null,
    // which StartStateInternal allows for.
    const DecorationObjectsPlate* original = DeskTemplate(configured);
    if (!original) original = DeskTemplate(DecorationDeskType::ThreeDefaultOnePremium);
    if (!original) {
        engine::Log::Warning(EnumToString(StageType()) + ": no plate for the desk " + EnumToString(configured) +
                             " nor for ThreeDefaultOnePremium; the decorations are offered on none");
        return nullptr;
    }
    engine::Transform* parent = plateParent.Get();
    DecorationObjectsPlate* plate = engine::Instantiate(original, parent ? parent : GetTransform(), false);
    if (plate && parent) plate->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
    return plate;
}

BaseDecoration* DecorationLevelStage::TryCreateDecoration(int decorationType, bool isPurchased,
                                                          FoodDecorationValueType valueType) {
    const BaseDecoration* original = DecorationTemplate(decorationType);
    if (!original) return nullptr;
    BaseDecoration* decoration = engine::Instantiate(original, GetTransform(), false);
    if (!decoration) return nullptr;
    TransfromExtension::ResetTransform(decoration->GetTransform());
    decoration->Initialize(CachedLevel(), this, isPurchased, valueType);
    decoration->OnMinProgressReached().Add(
        [this](IFoodDecoration*) {
            // Cleared after the first call, so of all the decorations only the first to reach its
            // minimum progress notifies the listeners.
            events_.onMinProgressReached.Invoke();
            events_.onMinProgressReached.Clear();
        },
        this);
    decorations_.emplace_back(decoration);
    return decoration;
}

// ---- Choice ----

bool DecorationLevelStage::TryGetDecorationIngredient(int decorationType, IngredientType& ingredient) const {
    const BaseDecoration* original = DecorationTemplate(decorationType);
    // On false, ingredient is left as the caller set it.
    if (!original || original->IngredientType() == IngredientType::None) return false;
    ingredient = original->IngredientType();
    return true;
}

void DecorationLevelStage::DistributeDecorationTypes(const std::vector<int>& types, std::vector<int>& suitable,
                                                     std::vector<int>& unsuitable) const {
    const RecipeBook& book = *RecipeBook::Instance();
    const LevelStageRatingController* ratings = CachedLevel() ? CachedLevel()->RatingController() : nullptr;
    // Without a level or its ratings the used list is empty, so each category is judged against no
    // earlier ingredients.
    const std::vector<IngredientCategory> used =
        ratings ? book.GetCategories(ratings->UsedIngredients()) : std::vector<IngredientCategory>{};
    for (int type : types) {
        IngredientType ingredient = IngredientType::None;
        IngredientCategory category{};
        // A type with no template, no ingredient or no known category lands in neither list.
        // GetDecorationTypes can still pick it when it fills a shortfall from the full list.
        if (!TryGetDecorationIngredient(type, ingredient) || !book.TryFindIngredientCategory(ingredient, category))
            continue;
        (book.AreNewCategoryCompatible(used, category) ? suitable : unsuitable).push_back(type);
    }
}

std::vector<int> DecorationLevelStage::GetDecorationTypes(const std::vector<int>& types, int suitableCount,
                                                          int unsuitableCount) const {
    std::vector<int> suitable, unsuitable, picked;
    DistributeDecorationTypes(types, suitable, unsuitable);
    DrawInto(suitable, suitableCount, picked);
    DrawInto(unsuitable, unsuitableCount, picked);
    // For types 1, 2, 3, 4 with 1 suitable and 3, 4 clashing, asking for 2 and 1 draws 1 and, say,
    // 3. That is one short, so one more comes from the remaining 2 and 4, whether it suits or not.
    const int shortfall = suitableCount + unsuitableCount - static_cast<int>(picked.size());
    if (shortfall > 0) {
        std::vector<int> rest = types;
        // Only one occurrence is erased per pick, so a type listed twice stays available once
        // more.
        for (int p : picked)
            if (auto it = std::find(rest.begin(), rest.end(), p); it != rest.end()) rest.erase(it);
        DrawInto(rest, shortfall, picked);
    }
    // Without the shuffle the suitable picks would come first and the clashing ones after them,
    // giving the answer away by position.
    return ArrayExtention::ShuffleList(picked);
}

// ---- Gestures ----

IDecorationPlateObject* DecorationLevelStage::HitTest(const engine::Vector3& screen) const {
    Level* level = CachedLevel();
    CameraController* cameras = level ? level->GetCameraController() : nullptr;
    engine::Camera* camera = cameras ? cameras->CurrentCamera() : nullptr;
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, engine::Physics::Infinity,
                                  GameLayers::ObstacleLayer()))
        return nullptr;
    engine::Collider* collider = hit.collider.Get();
    // The search goes up through the parents, so a collider on a child of the plate object counts
    // as a hit on it.
    return collider ? collider->GetComponentInParent<IDecorationPlateObject>() : nullptr;
}

BaseDecoration* DecorationLevelStage::DecorationOf(const IDecorationPlateObject* plateObject) const {
    if (!plateObject) return nullptr;
    for (BaseDecoration* d : Decorations())
        if (d->DecorationPlateObject() == plateObject) return d;
    return nullptr;
}

namespace {

// Casts across from the interface to the component, so the selection can be held in a reference.
// Null gives null, which lets PointerDown pass a missed hit straight in.
engine::Component* AsComponent(IDecorationPlateObject* object) { return dynamic_cast<engine::Component*>(object); }

}  // namespace

void DecorationLevelStage::ClearGesture() {
    selectedPlateObject_ = nullptr;
    startPosition_.reset();
    prevDragPosition_.reset();
}

void DecorationLevelStage::PointerDown(const engine::Vector3& position) {
    switch (GameSettings::Instance()->decorationSelectionType) {
    case DecorationSelectionType::DownAndUp:
        if (IDecorationPlateObject* hit = HitTest(position)) {
            selectedPlateObject_ = AsComponent(hit);
            startPosition_ = position;
        }
        break;
    case DecorationSelectionType::Down:
        if (IDecorationPlateObject* hit = HitTest(position)) TryStartDecoration(DecorationOf(hit));
        break;
    case DecorationSelectionType::DownAndSwipe:
        // A miss stores null here but still records the positions; Drag then tracks the finger
        // without starting anything.
        selectedPlateObject_ = AsComponent(HitTest(position));
        startPosition_ = position;
        prevDragPosition_ = position;
        break;
    }
}

void DecorationLevelStage::Drag(const engine::Vector3& position) {
    switch (GameSettings::Instance()->decorationSelectionType) {
    case DecorationSelectionType::DownAndUp:
        // Going beyond the tolerance drops the pick for good: a finger that moves 61 away and
        // comes back to the start selects nothing until the next press.
        if (selectedPlateObject_ && startPosition_ && engine::math::Distance(*startPosition_, position) > MaxDistance)
            selectedPlateObject_ = nullptr;
        break;
    case DecorationSelectionType::Down: break;
    case DecorationSelectionType::DownAndSwipe:
        if (!prevDragPosition_) break;
        // Any downward step cancels the swipe. With y going 100, 180, 175 the last step clears the
        // start position, so rising again does not help until a new press. Sideways movement is
        // allowed and counts towards the distance.
        if (position.y < prevDragPosition_->y) ClearGesture();
        prevDragPosition_ = position;
        if (selectedPlateObject_ && startPosition_ &&
            engine::math::Distance(*startPosition_, position) >= SwipeDistance) {
            auto* selected = dynamic_cast<IDecorationPlateObject*>(selectedPlateObject_.Get());
            // Cleared before the start request so that further drags of the same press cannot ask
            // again; the local pointer keeps the selection.
            ClearGesture();
            TryStartDecoration(DecorationOf(selected));
        }
        break;
    }
}

void DecorationLevelStage::PointerUp(const engine::Vector3& position) {
    switch (GameSettings::Instance()->decorationSelectionType) {
    case DecorationSelectionType::DownAndUp: {
        // Checked again on release, because the finger may lift farther away than the last drag
        // reported.
        if (selectedPlateObject_ && startPosition_ && engine::math::Distance(*startPosition_, position) > MaxDistance)
            selectedPlateObject_ = nullptr;
        IDecorationPlateObject* hit = HitTest(position);
        engine::Component* selected = selectedPlateObject_.Get();
        // The release must land on the same object that was pressed, not merely on some plate
        // object.
        if (hit && selected && AsComponent(hit) == selected) TryStartDecoration(DecorationOf(hit));
        selectedPlateObject_ = nullptr;
        startPosition_.reset();
        break;
    }
    case DecorationSelectionType::Down: break;
    case DecorationSelectionType::DownAndSwipe: ClearGesture(); break;
    }
}

// ---- Tools ----

void DecorationLevelStage::RegisterPointer(BaseDecoration* withTool) {
    PlayerController* player = CachedPlayerController();
    if (!player) return;
    // The stage is always in the list, so another decoration can be picked while a tool is
    // working. A null tool, or one that takes no pointer input, leaves the stage alone in it.
    std::vector<IInteractable*> list{this};
    if (auto* tool = dynamic_cast<IInteractable*>(withTool)) list.push_back(tool);
    player->AddListeners(std::span<IInteractable* const>(list));
}

void DecorationLevelStage::TryStartDecoration(BaseDecoration* decoration) {
    if (!decoration || decoration->CurrentState() == FoodDecorationState::Active) return;
    engine::Ref<BaseDecoration> ref(decoration);
    engine::Rx::NextFrame()
        .Subscribe([this, ref] {
            BaseDecoration* d = ref.Get();
            // A frame has passed since the request, so the decoration may be gone or the stage may
            // have begun finishing.
            if (!d || finishing_) return;
            if (d->IsPurchased()) {
                SwitchTo(d);
                return;
            }
            engine::Ref<DecorationLevelStage> self(this);
            // The answer can come much later, so everything is checked again. The running tool is
            // stopped only after a successful purchase; a refusal leaves the player with it and
            // its input unchanged.
            d->TryPurchase([self, ref](bool purchased) {
                DecorationLevelStage* stage = self.Get();
                BaseDecoration* bought = ref.Get();
                if (!purchased || !stage || !bought || stage->finishing_) return;
                if (PlayerController* player = stage->CachedPlayerController()) player->RemoveAllListeners();
                stage->TryStopCurrentDecoration();
                if (DecorationObjectsPlate* plate = stage->plate_.Get())
                    plate->SwitchPremiumEffect(stage->IsNonPurchasedPremiumDecorationExist());
                stage->events_.onPremiumDecorationPurchased.Invoke();
                stage->StartDecoration(bought);
            });
        })
        .AddTo(this);
}

void DecorationLevelStage::SwitchTo(BaseDecoration* decoration) {
    // This removes the stage's own listener too, so no second pick can arrive while the new tool
    // is on its way. OnDecorationReady registers both again.
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    TryStopCurrentDecoration();
    StartDecoration(decoration);
}

void DecorationLevelStage::TryPurchasePremiumDecoration() {
    for (BaseDecoration* d : Decorations())
        if (!d->IsPurchased()) {
            TryStartDecoration(d);
            return;
        }
}

void DecorationLevelStage::StartDecoration(BaseDecoration* decoration) {
    currentDecoration_ = decoration;
    events_.onDecorationSelected.Invoke();
    // Must come before the call to StartDecoration below. A tool without a dish calls back at once
    // and sets the flag to true; setting false afterwards would leave FinishStateInternal waiting
    // with nothing to release it.
    events_.isSkipAvailable = false;
    engine::Ref<DecorationLevelStage> self(this);
    engine::Ref<BaseDecoration> ref(decoration);
    decoration->StartDecoration([self, ref] {
        DecorationLevelStage* stage = self.Get();
        BaseDecoration* d = ref.Get();
        if (stage && d) stage->OnDecorationReady(d);
    });
    if (!wasFirstDecorationSelected_) {
        wasFirstDecorationSelected_ = true;
        PlovixManager::Instance()->TryTrackTutorialStep(1, 8);
    }
}

void DecorationLevelStage::OnDecorationReady(BaseDecoration* decoration) {
    // Input is registered before the flag turns true, because that change can run the end sequence
    // right away, and the end sequence removes these listeners again.
    RegisterPointer(decoration);
    events_.isSkipAvailable = true;
    events_.onDecorationStarted.Invoke(decoration);
}

void DecorationLevelStage::TryStopCurrentDecoration() {
    BaseDecoration* current = currentDecoration_.Get();
    if (!current) return;
    if (auto* tool = dynamic_cast<IInteractable*>(current))
        if (PlayerController* player = CachedPlayerController()) {
            IInteractable* list[] = {tool};
            player->RemoveListeners(std::span<IInteractable* const>(list));
        }
    events_.onDecorationFinishing.Invoke(current);
    // Nobody waits for this return, so the old tool can still be flying back while the next one
    // flies in.
    current->StopDecoration(nullptr);
    currentDecoration_ = nullptr;
}

// ---- Finish ----

void DecorationLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/, std::function<void()> onFinishCallback) {
    // Set first, so that a start still waiting for its frame or its purchase does nothing when it
    // arrives.
    finishing_ = true;
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (ITablewareContainer* dish = TablewareContainer()) {
        for (const auto& body : dish->CookedObjects())
            if (engine::Rigidbody* b = body.Get()) b->SetIsKinematic(true);
    } else {
        engine::Log::Error(EnumToString(StageType()) + ": there is no dish to keep still");
    }
    PlovixManager* plovix = PlovixManager::Instance();
    plovix->TryTrackTutorialStep(1, 9);
    plovix->TryTrackTutorialStep(2, 18);
    plovix->TryTrackTutorialStep(3, 28);
    // False means a tool is still on its way to the dish. Ending now would stop it halfway, so the
    // end sequence waits for OnDecorationReady to set the flag.
    if (events_.isSkipAvailable.Value()) {
        RunEndSequence(std::move(onFinishCallback));
        return;
    }
    skipSubscription_.Set(events_.isSkipAvailable.Subscribe([this, onFinishCallback](const bool& available) {
        if (!available) return;
        skipSubscription_.Dispose();
        RunEndSequence(onFinishCallback);
    }));
}

void DecorationLevelStage::RunEndSequence(std::function<void()> onFinishCallback) {
    BaseDecoration::OnUsed().Remove(usedListener_);
    usedListener_ = {};
    // Needed although FinishStateInternal has already done it: after a wait, OnDecorationReady has
    // just registered the stage and the tool again.
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // Scored before the tool flies home, so a decoration first used after this point does not
    // count.
    CheckUsedDecorations();
    BaseDecoration* current = currentDecoration_.Get();
    if (!current) {
        HidePlateAfterDelay(std::move(onFinishCallback));
        return;
    }
    events_.onDecorationFinishing.Invoke(current);
    engine::Ref<DecorationLevelStage> self(this);
    // The plate stays until the tool is back in its slot; only then does the hide delay begin.
    current->StopDecoration([self, onFinishCallback] {
        if (DecorationLevelStage* stage = self.Get()) stage->HidePlateAfterDelay(onFinishCallback);
    });
}

void DecorationLevelStage::HidePlateAfterDelay(std::function<void()> onFinishCallback) {
    engine::Rx::Timer(plateHideDelay)
        .Subscribe([this, onFinishCallback] {
            // Hiding is started but not awaited: onFinishCallback runs in the same step, while the
            // plate may still be leaving.
            if (DecorationObjectsPlate* plate = plate_.Get()) plate->Hide(nullptr);
            if (onFinishCallback) onFinishCallback();
        })
        .AddTo(this);
}

// ---- Scoring ----

void DecorationLevelStage::CheckUsedDecorations() {
    Level* level = CachedLevel();
    std::vector<BaseDecoration*> used;
    for (BaseDecoration* d : Decorations())
        if (d->IsUsed()) used.push_back(d);
    const RecipeBook& book = *RecipeBook::Instance();
    for (const RecipeBook::FoodDecorationInfo& info : book.FoodDecorationInfos()) {
        // The bonus depends on whether a value type was used, not how often. With one entry of 5
        // for Default and one of 10 for Premium, two defaults and one premium add 15, not 20.
        const bool any = std::any_of(used.begin(), used.end(),
                                     [&](const BaseDecoration* d) { return d->ValueType() == info.valueType; });
        if (any && level) level->SetLevelResult(level->LevelResult() + info.usageBonus);
    }
    std::vector<IngredientType> ingredients;
    for (const BaseDecoration* d : used) {
        if (d->ValueType() == FoodDecorationValueType::Premium) rating_->UsedPremiumDecorations().push_back(d->IngredientType());
        ingredients.push_back(d->IngredientType());
    }
    LevelStageRatingController* ratings = level ? level->RatingController() : nullptr;
    // Added before the check, so the decorations are compared with all the ingredients of the
    // level. Without ratings they are compared only with each other.
    if (ratings) ratings->AddUsedIngredients(ingredients);
    CheckIngredientsCompatibility(ratings ? ratings->UsedIngredients() : ingredients, ingredients);
}

void DecorationLevelStage::CheckIngredientsCompatibility(const std::vector<IngredientType>& usedIngredients,
                                                         const std::vector<IngredientType>& decorationIngredients) {
    const RecipeBook& book = *RecipeBook::Instance();
    std::vector<RecipeBook::IngredientPair> pairs = book.FindIncompatiblePairs(usedIngredients);
    // Keeps only the pairs a decoration takes part in, so clashes among earlier ingredients are
    // not charged here. If A clashes with B and B with C, and only C is a decoration, just the
    // second pair stays.
    std::erase_if(pairs, [&](const RecipeBook::IngredientPair& p) { return !p.ContainsAny(decorationIngredients); });
    if (pairs.empty()) {
        engine::Log::Warning("No Incompatible Ingredient Pairs");
        return;
    }
    // Charged once however many pairs remain: with a penalty of 10, three pairs cost 10, not 30.
    // The rating likewise gets one negative type but lists each pair, even when there is no level
    // to charge.
    if (Level* level = CachedLevel())
        level->SetLevelResult(level->LevelResult() - book.IncompatibleFoodDecorationExistencePenalty());
    rating_->NegativeRatingTypes().push_back(LevelStageNegativeRatingType::IncompatibleFoodDecoration);
    std::string text = "Incompatible Ingredient Pairs Count = " + std::to_string(pairs.size()) + "\n";
    for (const RecipeBook::IngredientPair& p : pairs) {
        rating_->IncompatiblePairs().push_back(p);
        text += p.ToString() + "\n";
    }
    engine::Log::Warning(text);
}

}  // namespace kitchen
