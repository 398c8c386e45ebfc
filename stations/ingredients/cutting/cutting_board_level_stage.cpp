/*
 * Runs the cutting stage through the states SpawnObjects, Cut and CleanBoard, then asks the level
 * for the next stage. StartStateInternal provides the ingredients, StartCutState sets the cut
 * target and brings the knife in, and each reported cut raises the progress in
 * Knife_OnCutObjectEvent until FinishCutState or a skip leads to StartClearStage. That moves the
 * board to the next container, and HandOver passes the pieces on. The counters and flags in run_
 * link these steps. Timers, callbacks and a skip can arrive in any order, so checks on the state
 * and on handOverDone keep a transition from running twice.
 */
#include "stations/ingredients/cutting/cutting_board_level_stage.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "core/camera/camera_controller.h"
#include "core/level/level.h"
#include "core/movers/i_mover.h"
#include "core/movers/mover.h"
#include "core/player/player_controller.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/items/knife_shop_item.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/utilities/common_utility.h"
#include "foundation/utilities/unique_id_creater.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/hands/hand.h"
#include "stations/ingredients/knife/special_knife_controller.h"
#include "stations/ingredients/optimization/ingredients_optimizer.h"

namespace kitchen {

using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;
using State = CuttingBoardLevelStage::CuttingBoardLevelStageState;

void CuttingBoardLevelStage::Awake() {
    LevelStage::Awake();
    run_.currentStageState = std::make_shared<engine::ReactiveProperty<State>>(State::None);
    run_.isMinCuttingProgressReached = std::make_shared<engine::ReactiveProperty<bool>>(false);
    // Records the pose the board has on waking. It later serves as the first point of the curved
    // path to the next container.
    if (kitchen::CuttingBoard* board = cuttingBoard.Get(); board && cuttingBoardTransformOnCut) {
        cuttingBoardTransformOnCut->SetPosition(board->GetTransform()->GetPosition());
        cuttingBoardTransformOnCut->SetRotation(board->GetTransform()->GetRotation());
    }
    SetRating(std::make_shared<LevelStageRating>(StageType()));
}

void CuttingBoardLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                        std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                        ILevelStage* next) {
    LevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
    // A recipe stage of another kind gives null here, which later means no spawning and no
    // authored tiers.
    run_.recipeStage = std::dynamic_pointer_cast<CuttingBoardRecipeStage>(recipeStage);
    run_.cuttingProgressInfos.clear();
    if (run_.recipeStage) run_.cuttingProgressInfos = run_.recipeStage->CuttingProgressInfos();
    // Ascending order is relied on later: front() is the smallest factor, back() the largest, and
    // FinishCutState keeps the last tier reached. Tiers with equal factors stay in their authored
    // order, so the later one wins.
    std::stable_sort(run_.cuttingProgressInfos.begin(), run_.cuttingProgressInfos.end(),
                     [](const auto& a, const auto& b) { return a.needCutCountFactor < b.needCutCountFactor; });
    if (kitchen::SpecialKnifeController* special = specialKnifeController.Get()) special->Initialize(this);
}

void CuttingBoardLevelStage::Customize(const std::vector<engine::Object*>& contentItems) {
    KnifeShopItem* item = nullptr;
    // The type must match exactly, so a class derived from KnifeShopItem is passed over. The first
    // match is used.
    for (engine::Object* object : contentItems)
        if (object && typeid(*object) == typeid(KnifeShopItem)) {
            item = static_cast<KnifeShopItem*>(object);
            break;
        }
    kitchen::CuttingBoard* board = cuttingBoard.Get();
    if (!item || !board) return;
    engine::GameObject* knifeTemplate = item->LoadTemplate();
    engine::GameObject* made = knifeTemplate ? engine::Instantiate(knifeTemplate, board->GetTransform()) : nullptr;
    Knife* knife = made ? made->GetComponent<Knife>() : nullptr;
    // A template without a Knife is discarded and the board keeps the knife it has.
    if (!knife) {
        if (made) engine::Destroy(made);
        return;
    }
    if (engine::GameObject* handTemplate = item->HandTemplate(); handTemplate && knife->HandPlace())
        knife->HandPlace()->CreateHand(handTemplate->GetComponent<Hand>());
    for (IMover* mover : knife->GetComponentsInChildren<IMover>(true))
        mover->RestrictiveArea().SetAreaTransform(board->CenterTransform());
    // The template's own knife stands in until an item is equipped; it goes.
    if (Knife* old = board->CurrentKnife(); old && old != knife) engine::Destroy(old->GetGameObject());
    // Must follow the removal above: SetKnife overwrites the board's reference, after which the
    // old knife could no longer be found through it.
    board->SetKnife(knife, true);
}

void CuttingBoardLevelStage::HideStageComponents() {
    LevelStage::HideStageComponents();
    if (kitchen::CuttingBoard* board = cuttingBoard.Get()) board->HideKnife();
}

bool CuttingBoardLevelStage::IsCurrentStage() {
    Level* level = CachedLevel();
    return level && level->CurrentLevelStage().Value() == this;
}

// Several paths end here: no next stage, no container, all pieces caught, or the time limit. The
// first call wins, and the flag is set before the level is called so that a nested call returns at
// once. A timer that fires after the level has moved on also does nothing.
void CuttingBoardLevelStage::AdvanceIfCurrent() {
    if (run_.handOverDone) return;
    run_.handOverDone = true;
    run_.caught.Dispose();
    if (IsCurrentStage()) CachedLevel()->StartNextStage();
}

// Ticks count from 0, so the two taken are 0 and 1, and the action runs on the second. Bodies just
// spawned or handed over thus go through physics before the cutting starts.
void CuttingBoardLevelStage::AfterSecondPhysicsStep(std::function<void()> then) {
    engine::Rx::EveryFixedUpdate()
        .Take(2)
        .Subscribe([then = std::move(then)](const int64_t& tick) {
            if (tick >= 1 && then) then();
        })
        .AddTo(this);
}

void CuttingBoardLevelStage::StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) {
    // With no previous stage to travel from, the camera is placed immediately.
    TranslateCamera(prevStage == nullptr, nullptr);
    CurrentStageState().SetValue(State::SpawnObjects);
    if (kitchen::CuttingBoard* board = cuttingBoard.Get()) board->PutCookedObjectsInsideTrigger(nullptr);
    auto startCut = [this, onFinishCallback = std::move(onFinishCallback)] {
        AfterSecondPhysicsStep([this, onFinishCallback] { StartCutState(onFinishCallback); });
    };
    // Without spawning, the stage works with the ingredients already on the board.
    if (run_.recipeStage && run_.recipeStage->SpawnObjects())
        Spawn(startCut);
    else
        startCut();
}

void CuttingBoardLevelStage::Spawn(std::function<void()> continuation) {
    ObjectsSpawner* spawner = objectsSpawner.Get();
    // With nothing to spawn from, the stage still continues, since otherwise it would never reach
    // the cutting.
    if (!spawner || !run_.recipeStage) {
        continuation();
        return;
    }
    GUIManager::InputDisable(this);
    Level* level = CachedLevel();
    spawner->SpawnAll(*run_.recipeStage, level ? level->GetTransform() : nullptr,
                      [this, continuation = std::move(continuation)](const std::vector<Cuttable*>& spawned) {
                          if (kitchen::CuttingBoard* board = cuttingBoard.Get()) {
                              // The board's list is replaced by the spawned ingredients. One
                              // without a rigid body is left out, and so adds nothing to the
                              // number of cuts needed, which is summed from this list.
                              auto& held = board->CookedObjects();
                              held.clear();
                              for (Cuttable* cuttable : spawned)
                                  if (cuttable->CachedRigidbody()) held.emplace_back(cuttable->CachedRigidbody());
                          }
                          continuation();
                          // Lifts the block set before spawning. Both calls pass this stage as the
                          // key.
                          GUIManager::InputEnable(this);
                      });
}

void CuttingBoardLevelStage::ComputeNeedCutCount() {
    std::vector<CuttingProgressInfo>& tiers = run_.cuttingProgressInfos;
    if (tiers.empty()) {
        engine::Log::Warning("CuttingBoardLevelStage: the recipe stage has no cutting progress tiers; "
                             "full progress is the only tier and pays nothing");
        tiers.push_back(CuttingProgressInfo{1.0f, 0, 0.0f});
    }
    const float first = tiers.front().needCutCountFactor;
    float last = tiers.back().needCutCountFactor;
    // Written as a negation so that a NaN factor is caught too.
    if (!(last > 0.0f)) {
        engine::Log::Warning("CuttingBoardLevelStage: the largest cutting progress factor is not above 0; using 1");
        last = 1.0f;
    }
    run_.minRequiredCuttingProgress = first / last;
    run_.needCutCount *= last;
    run_.nothingToCut = !(run_.needCutCount > 0.0f);
    if (run_.nothingToCut) {
        engine::Log::Warning("CuttingBoardLevelStage: nothing on the board needs a cut; the cutting ends at once");
        // Keeps the target usable as a divisor. The flag, not this value, is what ends the
        // cutting.
        run_.needCutCount = 1.0f;
    }
}

void CuttingBoardLevelStage::StartCutState(std::function<void()> onFinishCallback) {
    StageProgress().SetValue(0.0f);
    run_.cutObjectsCounter = 0.0f;
    kitchen::CuttingBoard* board = cuttingBoard.Get();
    Level* level = CachedLevel();
    if (board) {
        board->TriggerSetActive(false);
        board->SetCutStateObjectsDrag();
        board->ShowKnife();
        // Each ingredient gets a new ID, by which the cut handler groups pieces, and moves under
        // the level with its world pose kept, so it no longer follows the board's transform.
        for (const auto& body : board->CookedObjects())
            if (Cuttable* cuttable = body ? body->GetComponent<Cuttable>() : nullptr) {
                cuttable->SetIngredientID(UniqueIDCreater::GetNewID());
                cuttable->GetTransform()->SetParent(level ? level->GetTransform() : nullptr, true);
            }
    }
    CurrentStageState().SetValue(State::Cut);
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    Knife* knife = board ? board->CurrentKnife() : nullptr;
    // Cleared before SubscribeKnife adds the handler, since a second handler would count each cut
    // twice.
    if (knife) knife->OnCutObjectEvent().RemoveAllListeners();
    if (board)
        for (const auto& body : board->CookedObjects())
            if (Cuttable* cuttable = body ? body->GetComponent<Cuttable>() : nullptr)
                run_.needCutCount += static_cast<float>(cuttable->MaxCuts());
    // Has to run after the sum is complete, because it scales it, and before the knife is
    // subscribed, because the cut handler divides by the result.
    ComputeNeedCutCount();
    SubscribeKnife(knife);
    // Input stays blocked until OnKnifeArrived, which runs whether or not there is a knife.
    GUIManager::InputDisable(this);
    engine::Rx::Timer(knifeMoveDelay)
        .Subscribe([this, onFinishCallback = std::move(onFinishCallback)] {
            kitchen::CuttingBoard* b = cuttingBoard.Get();
            Knife* k = b ? b->CurrentKnife() : nullptr;
            // No knife means no flight to wait for, so the arrival is handled directly. Otherwise
            // input would stay blocked and the start would never be reported.
            if (!k) {
                OnKnifeArrived(onFinishCallback);
                return;
            }
            k->MoveKnifeToCutSpace(finishKnifeTransform.Get(), [this, onFinishCallback] {
                OnKnifeArrived(onFinishCallback);
            });
        })
        .AddTo(this);
    const bool immediately = PrevStage() == nullptr;
    TranslateCamera(immediately, [this] {
        Level* l = CachedLevel();
        if (CameraController* camera = l ? l->GetCameraController() : nullptr)
            camera->SetPreset(LevelStageType::CuttingBoardStage, false);
    });
    if (kitchen::SpecialKnifeController* special = specialKnifeController.Get()) special->PlayIdleAnimation();
}

void CuttingBoardLevelStage::OnKnifeArrived(std::function<void()> onFinishCallback) {
    GUIManager::InputEnable(this);
    // A skip during the knife's flight has already started the cleaning.
    if (CurrentStageState().Value() == State::Cut) {
        EnableCurrentKnife();
        if (Level* level = CachedLevel()) level->CreateIngredientsOptimizer();
        if (kitchen::SpecialKnifeController* special = specialKnifeController.Get()) special->SetIsInteractable(true);
    }
    // The start is reported before an empty board ends the cutting, so the stage has begun before
    // it can hand over.
    if (onFinishCallback) onFinishCallback();
    // An empty board can never fill the bar: it goes straight to the cleaning.
    if (run_.nothingToCut) FinishCutState();
}

void CuttingBoardLevelStage::SubscribeKnife(Knife* knife) {
    if (!knife) return;
    knife->OnCutObjectEvent().AddListener([this](std::vector<Cuttable*> pieces) { Knife_OnCutObjectEvent(pieces); },
                                          this);
}

// Adds one cut to the progress for each ingredient ID touched, weighted by a coefficient that
// compounds. From a cutCoeff of 1 and a growth of 1.5, successive cuts add 1.5 and then 2.25,
// while a growth of 1 makes every cut count the same.
void CuttingBoardLevelStage::Knife_OnCutObjectEvent(std::vector<Cuttable*> pieces) {
    if (!run_.isFirstCuttingOccurred) {
        run_.isFirstCuttingOccurred = true;
        PlovixManager::Instance()->TryTrackTutorialStep(1, 6);
    }
    run_.compareList.clear();
    for (Cuttable* piece : pieces) {
        if (!piece) continue;
        const int id = piece->IngredientID();
        // Pieces that share an ID count once per event: IDs 7, 7 and 9 make two additions, not
        // three.
        if (std::find(run_.compareList.begin(), run_.compareList.end(), id) != run_.compareList.end()) continue;
        run_.compareList.push_back(id);
        UniqueIngredientInfo& info = run_.uniqueIngredientsInfoMap[id];
        info.cutCoeff *= piece->ProgressCutGrowCoefficient();
        run_.cutObjectsCounter += info.cutCoeff;
    }
    const float need = run_.needCutCount > 0.0f ? run_.needCutCount : 1.0f;
    StageProgress().SetValue(math::Clamp01(run_.cutObjectsCounter / need));
    // Full progress ends the cutting only when the settings say so. Otherwise it falls through to
    // the minimum check, and the player may go on cutting.
    if (StageProgress().Value() >= 1.0f && GameSettings::Instance()->finishCuttingOnMaxProgress) {
        FinishCutState();
    } else if (StageProgress().Value() >= run_.minRequiredCuttingProgress) {
        IsMinCuttingProgressReached().SetValue(true);
    }
    // Done on every cut, because a cut replaces objects by new pieces.
    if (Level* level = CachedLevel())
        if (engine::GameObject* batcher = level->IngredientsOptimizer())
            if (auto* optimizer = batcher->GetComponent<IngredientsOptimizer>()) optimizer->Optimize();
}

// Ends the cutting by progress: raises onCuttingComplete once, starts the cleaning and settles the
// reward. StartClearStage leaves the Cut state, so a repeated call returns at the first line.
void CuttingBoardLevelStage::FinishCutState() {
    if (CurrentStageState().Value() != State::Cut) return;
    kitchen::CuttingBoard* board = cuttingBoard.Get();
    // Unsubscribed first, so that no further cut changes the progress while the result is being
    // settled.
    if (Knife* knife = board ? board->CurrentKnife() : nullptr) knife->OnCutObjectEvent().RemoveAllListeners();
    if (kitchen::SpecialKnifeController* special = specialKnifeController.Get()) special->SetIsInteractable(false);
    onCuttingComplete.Invoke();
    onCuttingComplete.RemoveAllListeners();
    StartClearStage();
    const std::vector<CuttingProgressInfo>& tiers = run_.cuttingProgressInfos;
    if (tiers.empty()) return;
    const float maxFactor = tiers.back().needCutCountFactor > 0.0f ? tiers.back().needCutCountFactor : 1.0f;
    const float progress = StageProgress().Value();
    // Picks the highest tier reached, with factors scaled as in ComputeNeedCutCount. Factors 0.5
    // and 0.8 give thresholds 0.625 and 1: progress 0.7 earns the first tier, and progress 0.5
    // earns none, with neither coins nor penalty.
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(tiers.size()); ++i)
        if (progress >= tiers[i].needCutCountFactor / maxFactor) chosen = i;
    if (chosen < 0) return;
    if (Level* level = CachedLevel()) {
        level->SetCoinsReward(level->CoinsReward() + tiers[chosen].coinsReward);
        level->SetLevelResult(level->LevelResult() - tiers[chosen].penalty);
    }
    // Reaching no more than the lowest tier counts against the stage's rating.
    if (chosen == 0)
        if (LevelStageRating* rating = Rating()) rating->NegativeRatingTypes().push_back(LevelStageNegativeRatingType::Cutting);
}

// Leaves the Cut state and sends the board to the next container. Both FinishCutState and the skip
// button come here, and the state check lets only the first of them through.
void CuttingBoardLevelStage::StartClearStage() {
    if (CurrentStageState().Value() != State::Cut) return;
    onCuttingComplete.RemoveAllListeners();
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    PlovixManager* sdk = PlovixManager::Instance();
    sdk->TryTrackTutorialStep(1, 7);
    sdk->TryTrackTutorialStep(2, 17);
    sdk->TryTrackTutorialStep(3, 26);
    // A late purchase of the bonus knife must not start a second cut, and a
    // swap under way gives the board's knife back for the scraping.
    if (kitchen::SpecialKnifeController* special = specialKnifeController.Get()) {
        special->SetIsInteractable(false);
        special->CancelPendingSwap();
    }
    kitchen::CuttingBoard* board = cuttingBoard.Get();
    Knife* knife = board ? board->CurrentKnife() : nullptr;
    if (knife) {
        knife->MoveUp();
        // The knife is idle while the board travels. With manual cleaning, UnloadCookedObjects
        // sets it to Clean later.
        knife->SetKnifeBehaviorType(Knife::KnifeBehaviorType::None);
    }
    // Set before any path below can advance the level, so that a late call to finish the cutting
    // or to skip it finds the stage already cleaning.
    CurrentStageState().SetValue(State::CleanBoard);
    ILevelStage* next = NextStage();
    // With nothing to hand over to, the level must not wait on the board:
    // it moves on (past the last stage it finishes).
    if (!next) {
        AdvanceIfCurrent();
        return;
    }
    engine::Rx::Timer(interstitialDelay)
        .Subscribe([] { PlovixManager::Instance()->ShowInterstitial(kStageCompleteInterstitial); })
        .AddTo(this);
    ITablewareContainer* nextContainer = next->TablewareContainer();
    if (!nextContainer || !board) {
        engine::Log::Warning("CuttingBoardLevelStage: the next stage has no container; nothing is handed over");
        AdvanceIfCurrent();
        return;
    }

    engine::Transform* anchor = board->UnloadTransform();
    engine::Transform* unloadCamera = board->UnloadCameraTransform();
    engine::Transform* target = nextContainer->UnloadContainerTransform();
    if (anchor && unloadCamera && target) {
        // Carries the camera's authored place relative to the board's anchor over to the target.
        // With an unrotated anchor at (0, 1, 0) and the camera at (0, 3, -2), the offset is (0, 2,
        // -2), so a target at (5, 0, 0) puts the camera at (5, 2, -2). Local poses are subtracted,
        // so the anchor and the camera need the same parent.
        const Quaternion inverse = math::Inverse(anchor->GetLocalRotation());
        const Vector3 position =
            target->GetPosition() + inverse * (unloadCamera->GetLocalPosition() - anchor->GetLocalPosition());
        const Quaternion rotation = inverse * unloadCamera->GetLocalRotation();
        TranslateCamera(position, rotation, cameraTranslateSettings, false, nullptr);
    }
    // Cutting replaced ingredients by new objects, so the board's holdings from before the cut are
    // dropped and gathered anew, here and again after the move.
    board->RemoveCookedObjects();
    board->TriggerSetActive(false);
    for (Cuttable* cuttable : std::vector<Cuttable*>(CuttablesController::Cuttables()))
        if (cuttable->IsPart())
            if (engine::Rigidbody* body = cuttable->CachedRigidbody()) body->WakeUp();
    board->PutCookedObjectsInsideTrigger(nullptr);
    if (knife) knife->MoveKnifeToCleanTransform(cleanBoardKnifeTransform.Get(), nullptr);
    GUIManager::InputDisable(this);
    // The move takes time and the container may be gone by its end. The reference then yields
    // null, which HandOver handles.
    engine::Ref<ITablewareContainer> nextRef(nextContainer);
    auto onMoved = [this, nextRef] {
        kitchen::CuttingBoard* b = cuttingBoard.Get();
        if (b) b->SetUnlaodStateObjectsDrag();
        // Comes before the board check, so that input returns even when the board no longer
        // exists.
        GUIManager::InputEnable(this);
        if (!b) return;
        b->RemoveCookedObjects();
        b->PutCookedObjectsInsideTrigger([this, nextRef] { HandOver(nextRef.Get()); });
    };
    if (useBezier)
        board->TranslateTo(std::vector<engine::Transform*>{cuttingBoardTransformOnCut.Get(),
                                                           additionalTranslateTransform.Get(), target},
                           TransformType::Unload, translateSettings, onMoved);
    else
        board->TranslateTo(target, TransformType::Unload, translateSettings, onMoved);
}

// During the cut the button starts the cleaning directly: onCuttingComplete is not raised and no
// tier is settled. While cleaning, the answer is false and nothing changes. In the other states
// the press has no effect, but the answer is true.
bool CuttingBoardLevelStage::TakeNextButton() {
    switch (CurrentStageState().Value()) {
        case State::Cut:
            StartClearStage();
            return true;
        case State::CleanBoard:
            return false;
        default:
            return true;
    }
}

void CuttingBoardLevelStage::HandOver(ITablewareContainer* next) {
    kitchen::CuttingBoard* board = cuttingBoard.Get();
    // With either side gone nothing can be passed on, and the level moves on instead of waiting.
    if (!next || !board) {
        AdvanceIfCurrent();
        return;
    }
    // The pieces the board holds now are the ones handed over.
    std::vector<engine::Ref<engine::Rigidbody>> pieces(board->CookedObjects().begin(), board->CookedObjects().end());
    engine::Ref<ITablewareContainer> receiver(next);
    // The last piece leaves the board's volume well above the vessel: the
    // next stage may move the vessel away (the pan goes onto the stove), so
    // the level moves on only once the vessel has caught every piece that
    // left, each caught piece then falling the short way to its floor
    // during the finish.
    next->PutObjectsFromTablewareContainer(board, [this, pieces = std::move(pieces), receiver] {
        // Drops an earlier watch should the receiver call back more than once.
        run_.caught.Dispose();
        run_.caught.Set(engine::Rx::EveryUpdate()
                            .Subscribe([this, pieces, receiver](const int64_t&) {
                                // Waits another frame as long as one living piece is missing from
                                // the vessel's list. Destroyed pieces are skipped, and a vessel
                                // that no longer exists ends the waiting.
                                if (ITablewareContainer* vessel = receiver.Get()) {
                                    const auto& held = vessel->CookedObjects();
                                    for (const auto& piece : pieces)
                                        if (piece && std::find(held.begin(), held.end(), piece) == held.end()) return;
                                }
                                AdvanceIfCurrent();
                            })
                            .AddTo(this));
    });
    // An empty board, a piece that never leaves or one the vessel never
    // catches must not hold the level up: on either unload path the
    // hand-over ends after stopCleanDelay.
    engine::Rx::Timer(stopCleanDelay).Subscribe([this] { AdvanceIfCurrent(); }).AddTo(this);
}

void CuttingBoardLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // Started before the board is looked at, so the finish is reported even without one.
    engine::Rx::Timer(finishStageDelay)
        .Subscribe([onFinishCallback = std::move(onFinishCallback)] {
            if (onFinishCallback) onFinishCallback();
        })
        .AddTo(this);
    kitchen::CuttingBoard* board = cuttingBoard.Get();
    if (!board) return;
    // Pieces still held by the board stop reacting to forces while it moves away.
    for (const auto& body : board->CookedObjects())
        if (body) body->SetIsKinematic(true);
    // The callback holds only this reference, so it does not depend on the stage still existing
    // when the move ends.
    engine::Ref<engine::GameObject> boardObject(board->GetGameObject());
    board->TranslateTo(board->Position() + board->RemoveOffset(), TransformType::Default,
                       board->RemoveTranslateSettings(), [boardObject] {
                           CommonUtility::SetObjectActive(boardObject.Get(), false);
                       });
}

// Rescales the target during play and recomputes the progress. With 4 cuts done of 8, a multiplier
// of 0.5 lowers the target to 4 and lifts the progress from 0.5 to 1. Reaching 1 here does not end
// the cutting, as that check is made when a cut is reported. The minimum progress is a ratio and
// needs no change.
void CuttingBoardLevelStage::UpdatedRequiredCutCount(float multiplier) {
    run_.needCutCount *= multiplier;
    const float need = run_.needCutCount > 0.0f ? run_.needCutCount : 1.0f;
    StageProgress().SetValue(math::Clamp01(run_.cutObjectsCounter / need));
}

// Takes the knife out of play: its cuts are no longer counted, it stops cutting and it gets no
// input. EnableCurrentKnife restores the mode and the input but not the cut handler, so
// SubscribeKnife is needed as well.
void CuttingBoardLevelStage::DisableCurrentKnife() {
    kitchen::CuttingBoard* board = cuttingBoard.Get();
    Knife* knife = board ? board->CurrentKnife() : nullptr;
    if (!knife) return;
    knife->OnCutObjectEvent().RemoveAllListeners();
    knife->SetKnifeBehaviorType(Knife::KnifeBehaviorType::None);
    if (PlayerController* player = CachedPlayerController()) {
        IInteractable* tool = knife;
        player->RemoveListeners(std::span<IInteractable* const>(&tool, 1));
        // The knife and its Mover listen through different interfaces, so each has to be removed
        // by its own call.
        if (Mover* mover = knife->GetComponent<Mover>()) {
            IJoystickInteractable* joystick = mover;
            player->RemoveListeners(std::span<IJoystickInteractable* const>(&joystick, 1));
        }
    }
}

void CuttingBoardLevelStage::EnableCurrentKnife() {
    kitchen::CuttingBoard* board = cuttingBoard.Get();
    Knife* knife = board ? board->CurrentKnife() : nullptr;
    if (!knife) return;
    // The mode is set even without a player, in which case only the input registration is skipped.
    knife->SetKnifeBehaviorType(Knife::KnifeBehaviorType::Cut);
    PlayerController* player = CachedPlayerController();
    if (!player) return;
    IInteractable* tool = knife;
    player->AddListeners(std::span<IInteractable* const>(&tool, 1));
    if (Mover* mover = knife->GetComponent<Mover>()) {
        IJoystickInteractable* joystick = mover;
        player->AddListeners(std::span<IJoystickInteractable* const>(&joystick, 1));
    }
}

}  // namespace kitchen
