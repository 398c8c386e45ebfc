/*
 * Runs the fridge stage of a level, from filling the fridge with pages to scoring what was taken
 * out. Initialize collects the pages, picks the one spawner that will send ingredients and
 * connects the special compartment; StartStateInternal switches that spawner on and follows its
 * mass factor. Reaching the target mass asks the level for its next stage after a delay.
 * FinishStateInternal takes the listeners off, rates the distinct ingredient types and pays coins
 * for the share reached. The progress check and the coin reward both measure tiers with TierShare,
 * so they agree on when a tier is reached.
 */
#include "stations/ingredients/fridge/fridge_level_stage.h"

#include <algorithm>
#include <limits>

#include "core/camera/camera_controller.h"
#include "core/level/level.h"
#include "core/player/player_controller.h"
#include "core/recipes/recipe_manager.h"
#include "core/sdk/plovix_manager.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/fridge/special_fridge_settings.h"

namespace kitchen {

namespace {

const std::vector<IngredientCountInfo>& NoTiers() {
    // Static, so IngredientCountInfos can return a reference to it that stays valid when there is
    // no recipe.
    static const std::vector<IngredientCountInfo> none;
    return none;
}

}  // namespace

// Free ingredients enlarge the whole that a tier is measured against: 4 of at most 8 is 0.5, and
// with 2 free ones it is 4 / 10 = 0.4. An empty total gives 0 instead of a division by zero.
float FridgeLevelStage::TierShare(int count, int maxCount, int freeCount) {
    const int total = maxCount + freeCount;
    return total > 0 ? float(count) / float(total) : 0.0f;
}

// False means that no tier asks for anything. Without tiers both counts are 0, but with tiers
// whose counts are all below zero maxCount stays negative, which is why Initialize clamps it.
bool FridgeLevelStage::TryGetCountRange(const std::vector<IngredientCountInfo>& tiers, int& maxCount,
                                        int& minCount) {
    maxCount = 0;
    minCount = 0;
    if (tiers.empty()) return false;
    maxCount = std::numeric_limits<int>::min();
    minCount = std::numeric_limits<int>::max();
    for (const IngredientCountInfo& tier : tiers) {
        maxCount = std::max(maxCount, tier.count);
        minCount = std::min(minCount, tier.count);
    }
    return maxCount > 0;
}

int FridgeLevelStage::TierCoins(const std::vector<IngredientCountInfo>& tiers, float massFactor, int freeCount) {
    int maxCount = 0, minCount = 0;
    if (!TryGetCountRange(tiers, maxCount, minCount)) return 0;
    int coins = 0;
    // The last reached tier in list order wins, so the list has to run from the smallest count to
    // the largest. With counts 2, 4 and 8 paying 10, 20 and 50 coins and no free ingredients, the
    // shares are 0.25, 0.5 and 1, and a factor of 0.6 pays 20.
    for (const IngredientCountInfo& tier : tiers)
        if (TierShare(tier.count, maxCount, freeCount) <= massFactor) coins = tier.coinsReward;
    return coins;
}

std::string FridgeLevelStage::IncompatiblePairsText(const std::vector<RecipeBook::IngredientPair>& pairs) {
    if (pairs.empty()) return "No Incompatible Ingredient Pairs";
    std::string text = "Incompatible Ingredient Pairs Count = " + std::to_string(pairs.size());
    for (const auto& pair : pairs) text += "\n" + pair.ToString();
    return text;
}

void FridgeLevelStage::Awake() {
    LevelStage::Awake();
    // The finish code uses the rating without a null check, so it has to exist from here on. The
    // base class gets the same object, and entries added through _rating later show up there too.
    _rating = std::make_shared<FridgeLevelStageRating>(StageType());
    SetRating(_rating);
}

const std::vector<IngredientCountInfo>& FridgeLevelStage::IngredientCountInfos() const {
    return cachedRecipe ? cachedRecipe->IngredientCountInfos() : NoTiers();
}

// Only the scales spawner keeps a free count; without that spawner the tiers are measured against
// the largest count alone.
int FridgeLevelStage::FreeCount() const {
    kitchen::IngredientsSpawnController* scales = ingredientsSpawnController.Get();
    return scales ? scales->FreeIngredientsCount().Value() : 0;
}

bool FridgeLevelStage::CanPurchaseSpecialContainer() const {
    // Coins are spent only while the stage can still take the compartment's ingredients.
    BaseIngredientsSpawnController* spawner = _spawner.Get();
    return IsStarted() && !IsFinished() && spawner && spawner->CanSpawnIngredients().Value();
}

void FridgeLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                  std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    // Stays null when the recipe stage is of another type; the fridge then has no generated pages
    // and the camera uses the None opening.
    fridgeRecipeStage = std::dynamic_pointer_cast<FridgeRecipeStageNew>(recipeStage);

    std::vector<FridgeData> pages;
    if (fridgeRecipeStage)
        for (const auto& page : fridgeRecipeStage->fridgeContainersDatas) pages.emplace_back(FridgeViewType::Default, page);
    else
        engine::Log::Warning("The fridge stage was given no generated fridge; its fridge has no pages");
    int day = 0;
    const IRecipeDaySet* daySet = nullptr;
    std::shared_ptr<IRecipe> generated;
    // Only the day set is used here, to find out whether the day has a fridge event.
    RecipeManager::Instance()->CalculateCurrentRecipeData(day, daySet, generated, true);
    RecipeBook::FridgeEventInfo fridgeEvent;
    if (daySet && RecipeBook::Instance()->TryGetFridgeEventInfo(daySet->DayEventType(), fridgeEvent) &&
        !fridgeEvent.fridgeContainerDatas.empty())
        pages.insert(pages.begin(), FridgeData(fridgeEvent.fridgeViewType, fridgeEvent.fridgeContainerDatas));

    SpecialFridgeController* special = specialFridgeController.Get();
    if (FridgeNew* fridge = fridgeNew.Get())
        fridge->Initialize(pages, special);
    else
        engine::Log::Warning("The fridge stage has no fridge");

    // Has to be set before FindScales, which hands it to the scales, and before the count tiers
    // are read below.
    cachedRecipe = recipe;
    // A vessel made when the level is customised comes later: looked for again at the start.
    FindScales(next, false);
    if (special) {
        special->Initialize();
        _hasSpecialContainer = special->CurrentContainer() != nullptr;
        if (SpecialFridgeContainer* container = special->CurrentContainer()) {
            // The gate is kept by the compartment, which may outlive the stage; through the
            // reference it refuses the purchase once the stage is gone.
            engine::Ref<FridgeLevelStage> self(this);
            container->SetPurchaseGate([self] { return self && self->CanPurchaseSpecialContainer(); });
        }
        engine::Ref<SpecialFridgeController> controller(special);
        special->IsPurchased()
            .Subscribe([this, controller](bool purchased) {
                SpecialFridgeController* c = controller.Get();
                kitchen::IngredientsSpawnController* scales = ingredientsSpawnController.Get();
                if (!purchased || !c || !c->CurrentContainer() || !scales) return;
                // Each ingredient of the purchased compartment counts as free, which lowers the
                // share every tier with a positive count needs.
                scales->FreeIngredientsCount().SetValue(int(c->CurrentContainer()->Ingredients().size()));
            })
            .AddTo(this);
    }

    engine::Transform* levelTransform = level ? level->GetTransform() : nullptr;
    // Before a skewer stage only the skewer spawner is considered: if it is not set, the scales
    // spawner does not step in and the stage has no spawner.
    if (next && next->StageType() == LevelStageType::Skewer) {
        if (SkewerIngredientsSpawnController* skewerSpawner = skewerIngredientsSpawnController.Get()) {
            auto* skewer = dynamic_cast<Skewer*>(next->TablewareContainer());
            if (!skewer) engine::Log::Warning("The skewer stage after the fridge has no skewer");
            skewerSpawner->Initialize(fridgeNew.Get(), skewer, levelTransform);
            _spawner = skewerSpawner;
        }
    } else if (kitchen::IngredientsSpawnController* scales = ingredientsSpawnController.Get()) {
        int maxCount = 0, minCount = 0;
        if (!TryGetCountRange(IngredientCountInfos(), maxCount, minCount))
            engine::Log::Warning("The fridge stage's recipe has no usable count tiers; nothing is required");
        // The container may still be null at this point; FindScales passes it on through
        // SetKitchenScales once it is found.
        scales->Initialize(fridgeNew.Get(), _ingredientsContainer.Get(), levelTransform, std::max(maxCount, 0));
        _spawner = scales;
    }
    if (!_spawner) engine::Log::Warning("The fridge stage has no ingredient spawner");

    if (_hasSpecialContainer)
        if (engine::Transform* parent = fridgeParent.Get()) parent->SetLocalPosition(fridgeParentPositionForSpecialContainer);
}

// Does nothing once the scales are known, so it can be called both from Initialize, quietly, and
// from StartStage, with warnings.
void FridgeLevelStage::FindScales(ILevelStage* next, bool warn) {
    if (_ingredientsContainer) return;
    auto* nextContainer = next ? dynamic_cast<kitchen::TablewareContainer*>(next->TablewareContainer()) : nullptr;
    if (!nextContainer) {
        // A skewer stage takes the ingredients on its skewer, without scales.
        if (warn && !(next && next->StageType() == LevelStageType::Skewer))
            engine::Log::Warning(next ? "The stage after the fridge has no container; no ingredient can be sent"
                                      : "The fridge stage has no next stage; no ingredient can be sent");
        return;
    }
    KitchenScalesContainer* scales = nextContainer->GetComponent<KitchenScalesContainer>();
    // Scales already on the vessel keep their own target area; only newly added ones get the
    // default. A skewer's container never gets scales added.
    if (!scales && next->StageType() != LevelStageType::Skewer) {
        scales = nextContainer->GetGameObject()->AddComponent<KitchenScalesContainer>();
        scales->ingredientsTargetAreaBounds = defaultScalesArea;
    }
    _ingredientsContainer = scales;
    if (!scales) return;
    scales->SetRecipe(cachedRecipe, nextContainer->DetectObjectsTriggerHandler());
    if (kitchen::IngredientsSpawnController* spawner = ingredientsSpawnController.Get()) spawner->SetKitchenScales(scales);
}

void FridgeLevelStage::StartStage(ILevelStage* prevStage, ILevelStage* nextStage,
                                  std::function<void()> onFinishCallback) {
    // The scales must be known before StartStateInternal starts their interaction. After the
    // finish the reference is empty again, so without the check a repeated call would put new
    // scales on the vessel.
    if (!IsStarted() && !IsFinished()) FindScales(nextStage, true);
    LevelStage::StartStage(prevStage, nextStage, std::move(onFinishCallback));
}

void FridgeLevelStage::SetPlayerController(PlayerController* playerController) {
    LevelStage::SetPlayerController(playerController);
    // The spawner is chosen in Initialize, so a controller set earlier reaches only the base
    // class.
    if (BaseIngredientsSpawnController* spawner = _spawner.Get()) spawner->SetPlayerController(playerController);
}

void FridgeLevelStage::SetInitialCameraTransform() {
    Level* level = CachedLevel();
    CameraController* camera = level ? level->GetCameraController() : nullptr;
    if (!camera) return;
    const FridgeOpeningType opening =
        fridgeRecipeStage ? fridgeRecipeStage->fridgeOpeningType : FridgeOpeningType::None;
    engine::Transform* pose = nullptr;
    // The first entry for the opening type counts. Without a match, and without a special
    // compartment's own pose, the camera stays where it is.
    for (const OpeningCamera& entry : fridgeOpeningTypeToCameraTransform)
        if (entry.fridgeOpeningType == opening) {
            pose = entry.cameraTransform.Get();
            break;
        }
    if (_hasSpecialContainer && cameraTransformForSpecialContainer) pose = cameraTransformForSpecialContainer.Get();
    // An immediate move, so no camera move still running from the screen before takes the camera back.
    if (pose) camera->TranslateTo(pose->GetPosition(), pose->GetRotation(), &cameraTranslateSettings, true);
}

void FridgeLevelStage::StartStateInternal(ILevelStage* /*prevStage*/, std::function<void()> onFinishCallback) {
    BaseIngredientsSpawnController* spawner = _spawner.Get();
    if (spawner) {
        spawner->StartInteraction();
        // The handle is kept so that the listener can be removed, and the flag records that it is
        // still attached; two places remove it, whichever comes first.
        _targetMassListener =
            spawner->OnTargetMassReached().AddListener([this] { IngredientsSpawnController_OnTargetMassReached(); }, this);
        _listeningTargetMass = true;
    }
    if (KitchenScalesContainer* scales = _ingredientsContainer.Get()) scales->StartInteract();
    // The start counts as finished one frame later, without waiting for the fridge to finish
    // opening.
    engine::Rx::NextFrame().Subscribe([onFinishCallback] { if (onFinishCallback) onFinishCallback(); }).AddTo(this);
    if (FridgeNew* fridge = fridgeNew.Get()) fridge->Open(nullptr);
    if (SpecialFridgeController* special = specialFridgeController.Get()) special->ShowContainer(nullptr);

    if (spawner) {
        int maxCount = 0, minCount = 0;
        const bool hasTiers = TryGetCountRange(IngredientCountInfos(), maxCount, minCount);
        // The tier range is fixed at the start, while the free count is read at each report. With
        // counts from 4 to 8 the minimum is reached at 0.5, and at 0.4 after 2 free ingredients
        // were added.
        massFactorDisposable.Set(spawner->MassFactor().Subscribe([this, hasTiers, maxCount, minCount](float factor) {
            // Read with the free count of now, the share the bar shows.
            IsMinProgressReached().SetValue(hasTiers && factor >= TierShare(minCount, maxCount, FreeCount()));
        }));
    }
    // FinishStateInternal rates whatever this registry holds, so nothing from before the stage may
    // remain in it.
    CuttablesController::Clear();
    if (_hasSpecialContainer)
        if (UIValueCounter* counter = SpecialFridgeSettings::SharedCoinsCounter()) counter->Show(false, true);
}

void FridgeLevelStage::IngredientsSpawnController_OnTargetMassReached() {
    // Taken off at the first report, so a target mass reached again during the delay does not
    // start a second timer.
    if (BaseIngredientsSpawnController* spawner = _spawner.Get(); spawner && _listeningTargetMass) {
        spawner->OnTargetMassReached().RemoveListener(_targetMassListener);
        _listeningTargetMass = false;
    }
    engine::Ref<FridgeLevelStage> self(this);
    engine::Rx::Timer(ingredientsContainerTranslateDelay)
        .Subscribe([self] {
            FridgeLevelStage* stage = self.Get();
            Level* level = stage ? stage->CachedLevel() : nullptr;
            // The level may have moved on during the delay; without this comparison the timer
            // would skip the stage that is running by then.
            if (level && level->CurrentLevelStage().Value() == stage) level->StartNextStage();
        })
        .AddTo(this);
}

// The pair text is logged even when there are no pairs. The penalty is taken once, however many
// pairs there are: three pairs cost as much as one, but all three are listed in the rating.
void FridgeLevelStage::CheckIngredientsCompatibility(const std::vector<IngredientType>& types) {
    const RecipeBook* book = RecipeBook::Instance();
    const std::vector<RecipeBook::IngredientPair> pairs = book->FindIncompatiblePairs(types);
    engine::Log::Warning(IncompatiblePairsText(pairs));
    if (pairs.empty()) return;
    if (Level* level = CachedLevel()) level->SetLevelResult(level->LevelResult() - book->IncompatiblePairExistencePenalty());
    _rating->NegativeRatingTypes().push_back(LevelStageNegativeRatingType::IncompatiblePairs);
    auto& list = _rating->IncompatiblePairs();
    list.insert(list.end(), pairs.begin(), pairs.end());
}

// Input and listeners are stopped first, so the ingredients and the mass factor are not changed by
// taps while they are rated. The rating works on distinct types, and the coins on the mass factor,
// which is read from the spawner at the end.
void FridgeLevelStage::FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    BaseIngredientsSpawnController* spawner = _spawner.Get();
    if (spawner) {
        spawner->StopInteraction();
        if (_listeningTargetMass) spawner->OnTargetMassReached().RemoveListener(_targetMassListener);
        _listeningTargetMass = false;
    }
    // From here on IsMinProgressReached keeps its last value.
    massFactorDisposable.Dispose();
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();

    PlovixManager* sdk = PlovixManager::Instance();
    sdk->TryTrackTutorialStep(1, 5);
    sdk->TryTrackTutorialStep(2, 16);
    sdk->TryTrackTutorialStep(3, 25);

    ITablewareContainer* nextContainer = nextStage ? nextStage->TablewareContainer() : nullptr;
    if (nextContainer) nextContainer->SetState(TablewareContainerState::Free);
    if (KitchenScalesContainer* scales = _ingredientsContainer.Get()) scales->StopInteract();

    // Each type is listed once, in the order of its first ingredient: two tomatoes and an onion
    // give two entries, so a repeated ingredient is not penalised twice.
    std::vector<IngredientType> used;
    for (Cuttable* cuttable : CuttablesController::Cuttables())
        if (std::find(used.begin(), used.end(), cuttable->IngredientType()) == used.end())
            used.push_back(cuttable->IngredientType());

    Level* level = CachedLevel();
    // This penalty and the one for incompatible pairs are both subtracted from the current level
    // result, so they add up.
    if (level && cachedRecipe) level->SetLevelResult(level->LevelResult() - cachedRecipe->GetTotalPenalty(used));
    if (LevelStageRatingController* ratings = level ? level->RatingController() : nullptr)
        ratings->AddUsedIngredients(used);
    CheckIngredientsCompatibility(used);
    if (cachedRecipe) {
        std::vector<IngredientType> missed, incorrect;
        // Missed and incorrect types only go into the rating here; the level result is not changed
        // again.
        cachedRecipe->CheckRecipeIngredients(used, missed, incorrect);
        if (!missed.empty()) {
            _rating->NegativeRatingTypes().push_back(LevelStageNegativeRatingType::MissedIngredients);
            _rating->MissedIngredients().insert(_rating->MissedIngredients().end(), missed.begin(), missed.end());
        }
        if (!incorrect.empty()) {
            _rating->NegativeRatingTypes().push_back(LevelStageNegativeRatingType::IncorrectIngredients);
            _rating->IncorrectIngredients().insert(_rating->IncorrectIngredients().end(), incorrect.begin(),
                                                    incorrect.end());
        }
    }
    if (nextContainer) nextContainer->SetState(TablewareContainerState::Loading);
    if (KitchenScalesContainer* scales = _ingredientsContainer.Get()) engine::Destroy(scales);
    // Cleared together with the scales, so FindScales would search anew instead of taking the old
    // ones for found.
    _ingredientsContainer = nullptr;

    // Called before the camera move and the closing of the fridge, so the finish does not wait for
    // either.
    if (onFinishCallback) onFinishCallback();
    if (nextStage) nextStage->TranslateCamera(false, [] {});
    if (FridgeNew* fridge = fridgeNew.Get()) fridge->Close(nullptr);
    if (SpecialFridgeController* special = specialFridgeController.Get()) special->HideContainer(nullptr);

    const float massFactor = spawner ? spawner->MassFactor().Value() : 0.0f;
    // The free count is the current one, so a purchase made during the stage is included. Without
    // a spawner the factor is 0, which reaches only tiers whose share is not above 0.
    const int coins = TierCoins(IngredientCountInfos(), massFactor, FreeCount());
    if (level && coins != 0) level->SetCoinsReward(level->CoinsReward() + coins);
    if (_hasSpecialContainer)
        if (UIValueCounter* counter = SpecialFridgeSettings::SharedCoinsCounter()) counter->Hide(false);
}

void FridgeLevelStage::ClearStateInternal(std::function<void()> onFinishCallback) {
    // The finish has already released the listeners and the scales, so clearing reports back at
    // once.
    if (onFinishCallback) onFinishCallback();
}

}  // namespace kitchen
