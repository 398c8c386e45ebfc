/*
 * Runs a piping stage from the bag's arrival to the hand-over of the pan. Initialize sets the
 * bag's drop count from the recipe, StartStateInternal brings the bag in and copies its progress
 * to the stage, and an empty bag makes OnBagEmpty ask the level for the next stage.
 * FinishStateInternal then closes input, gathers the cuttables into the pan and sends it to the
 * next container. The moves end in callbacks, which hold the stage by Ref because it may be gone
 * by then.
 */
#include "stations/cooking/dough/dough_level_stage.h"

#include <span>
#include <utility>

#include "core/level/level.h"
#include "core/level/level_stage_rating.h"
#include "core/player/player_controller.h"
#include "core/tableware/drag_change.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/cooking/timing/timed_device_stage.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"

namespace kitchen {

void DoughLevelStage::Awake() {
    LevelStage::Awake();
    timed_device_stage::RememberHome(doughContainer.Get(), doughTransform.Get());
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::Dough));
}

void DoughLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                 std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    // The cast gives null for any other recipe type; the drop count below then comes from a
    // default-built DoughRecipeStage.
    _cachedDoughRecipeStage = std::dynamic_pointer_cast<DoughRecipeStage>(recipeStage);
    if (!_cachedDoughRecipeStage)
        engine::Log::Error("DoughLevelStage: the recipe stage is not a dough stage's; the bag holds the default drops");
    if (!doughBag || !doughContainer)
        engine::Log::Error("DoughLevelStage: no dough bag or pie pan; the stage completes without play");
    if (kitchen::DoughBag* bag = doughBag.Get())
        bag->SetDropsCount(_cachedDoughRecipeStage ? _cachedDoughRecipeStage->dropsCount : DoughRecipeStage().dropsCount);
}

void DoughLevelStage::Customize(const std::vector<engine::Object*>& contentItems) {
    if (HandPlace* place = handPlace.Get()) place->CreateEquippedKnifeHand(contentItems);
}

void DoughLevelStage::HideStageComponents() {
    LevelStage::HideStageComponents();
    if (kitchen::DoughBag* bag = doughBag.Get()) bag->GetGameObject()->SetActive(false);
}

void DoughLevelStage::SetObjectsDrag() {
    // The old handle is moved out into the call and the new one takes its place, so the stage
    // holds one drag routine at a time.
    _changeDragRoutine = ChangeObjectsDrag(*this, std::exchange(_changeDragRoutine, {}), objectsDrag,
                                           objectsAngularDrag, changeDragCurve, changeDragDuration);
}

void DoughLevelStage::OnBagEmpty() {
    Level* level = CachedLevel();
    // A bag that empties while another stage is current must not advance the level, or that stage
    // would be skipped.
    if (level && level->CurrentLevelStage().Value() == this) level->StartNextStage();
}

void DoughLevelStage::StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    SetObjectsDrag();
    TranslateCamera(!prevStage, nullptr);
    kitchen::DoughBag* bag = doughBag.Get();
    if (!bag || !doughContainer) {
        // Nothing to pipe with: the level must not wait on this stage.
        onFinishCallback();
        // The start is reported as finished before the next stage is asked for, here without
        // delay.
        StartNextStageAfter(0.0f);
        return;
    }
    engine::Ref<DoughLevelStage> self(this);
    bag->MoveBagToDoughSpace([self, done = std::move(onFinishCallback)] {
        DoughLevelStage* stage = self.Get();
        if (!stage) return;
        if (DoughContainer* pan = stage->doughContainer.Get()) pan->StartInteract();
        // The bag and the player's input are joined only on arrival, so the player cannot pipe
        // while the bag is still on its way.
        if (kitchen::DoughBag* b = stage->doughBag.Get()) {
            b->StartInteract();
            if (PlayerController* player = stage->CachedPlayerController()) {
                IInteractable* pointer[] = {b};
                player->AddListeners(std::span<IInteractable* const>(pointer));
            }
        }
        done();
    });
    bag->OnBecomeEmpty().AddListener([this] { OnBagEmpty(); }, this);
    bag->Progress().Subscribe([this](float progress) { StageProgress().SetValue(progress); }).AddTo(this);
}

void DoughLevelStage::FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    DoughContainer* pan = doughContainer.Get();
    if (pan) pan->StopInteract();
    if (kitchen::DoughBag* bag = doughBag.Get()) bag->StopInteract();
    // The pieces become children of the pan before it moves, so they travel with it. The loop
    // walks a copy, so a change to the controller's list during the reparenting cannot upset it.
    if (pan)
        for (Cuttable* cuttable : std::vector<Cuttable*>(CuttablesController::Cuttables()))
            if (cuttable) cuttable->GetTransform()->SetParent(pan->GetTransform(), true);

    ITablewareContainer* receiver = nextStage ? nextStage->TablewareContainer() : nullptr;
    if (!pan || !receiver) {
        // With nothing to carry the pie to, the level must not wait on this stage.
        if (nextStage && pan) engine::Log::Warning("DoughLevelStage: the next stage has no container; the pie stays");
        onFinishCallback();
        return;
    }
    nextStage->TranslateCameraToLoad(false, nullptr);
    engine::Ref<DoughLevelStage> self(this);
    // The receiver is kept as a component so that a Ref can track it; the interface is recovered
    // by a cast on arrival.
    engine::Ref<engine::Component> target(dynamic_cast<engine::Component*>(receiver));
    // Copied now so that the decision to send the pan back matches the path built below, even if
    // the flag changes during the move.
    const bool curved = useBezier;
    auto arrive = [self, target, curved, done = std::move(onFinishCallback)] {
        DoughLevelStage* stage = self.Get();
        auto* to = dynamic_cast<ITablewareContainer*>(target.Get());
        DoughContainer* p = stage ? stage->doughContainer.Get() : nullptr;
        // If the receiver or the pan has gone during the move, the callback still runs so that the
        // level can go on.
        if (!to || !p) {
            done();
            return;
        }
        to->PutObjectsFromTablewareContainer(p, [self, curved, done] {
            // The level is released before the pan sets off for home, so it does not wait for that
            // trip. Only a curved hand-over sends the pan back.
            done();
            DoughLevelStage* s = self.Get();
            DoughContainer* back = s ? s->doughContainer.Get() : nullptr;
            if (curved && back) back->TranslateTo(s->doughTransform.Get(), TransformType::Default, s->translateSettings, nullptr);
        });
    };
    std::vector<engine::Transform*> path;
    // A curved move has up to three points: home, the extra point and the receiver's unload point.
    // A straight one has just the last. Unset points are dropped below.
    if (useBezier) path = {doughTransform.Get(), additionalTranslateTransform.Get()};
    path.push_back(receiver->UnloadContainerTransform());
    std::erase(path, nullptr);
    pan->TranslateTo(path, TransformType::Unload, translateSettings, std::move(arrive));
}

}  // namespace kitchen
