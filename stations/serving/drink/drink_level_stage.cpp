/*
 * Turns the machine's press and release events into glass moves and pours, and the glass's full
 * event into the end of the stage. Initialize passes the recipe's liquids to the taps, the start
 * adds the listeners and lets touches in after the camera move, and the finish shuts touches out
 * before it decides where the glass goes. A pour begins only after the glass has arrived under the
 * tap, while a release stops the pour before the glass leaves.
 */
#include "stations/serving/drink/drink_level_stage.h"

#include <span>
#include <utility>
#include <vector>

#include "core/level/level.h"
#include "core/player/player_controller.h"
#include "engine/util/log.h"
#include "stations/serving/vessels/clean_level_stage.h"

namespace kitchen {

// Moves the home transform to the glass's pose before play moves the glass, so that OnRelease has
// a fixed place to send it back to.
void DrinkLevelStage::Awake() {
    LevelStage::Awake();
    engine::Transform* home = drinkMachineGlassTransform.Get();
    DrinkMachineGlass* glass = drinkMachineGlass.Get();
    if (home && glass) home->SetPositionAndRotation(glass->GetTransform()->GetPosition(), glass->GetTransform()->GetRotation());
}

void DrinkLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                 std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    // The cast leaves null for a recipe stage of another kind; the machine then returns at once
    // and its taps keep the settings they had.
    _cachedRecipeStage = std::dynamic_pointer_cast<DrinkRecipeStage>(recipeStage);
    if (kitchen::DrinkMachine* machine = drinkMachine.Get()) machine->Initialize(_cachedRecipeStage.get());
}

void DrinkLevelStage::StartStateInternal(ILevelStage* /*prevStage*/, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    kitchen::DrinkMachine* machine = drinkMachine.Get();
    DrinkMachineGlass* glass = drinkMachineGlass.Get();
    if (!machine || !glass) {
        engine::Log::Error("DrinkLevelStage: no drink machine or glass; the stage only moves on");
        // The start is reported as finished before the next stage is requested, so the caller's
        // callback still runs on this path.
        onFinishCallback();
        StartNextStageAfter(0.0f);
        return;
    }
    glass->OnGlassIsFull().AddListener([this] { OnGlassIsFull(); }, this);
    machine->OnPressPartEvent().AddListener([this](DrinkMachinePart* part) { OnPress(part); }, this);
    machine->OnWringOutPartEvent().AddListener([this](DrinkMachinePart* part) { OnRelease(part); }, this);
    // Touches reach the machine only once the camera is there.
    TranslateCamera(false, [this, done = std::move(onFinishCallback)] {
        // Player and machine are looked up again here, because the camera move takes time and
        // either may be gone when it ends.
        if (PlayerController* player = CachedPlayerController())
            if (kitchen::DrinkMachine* m = drinkMachine.Get()) {
                IInteractable* tools[] = {m};
                player->AddListeners(std::span<IInteractable* const>(tools));
            }
        done();
    });
}

void DrinkLevelStage::OnPress(DrinkMachinePart* part) {
    DrinkMachineGlass* glass = drinkMachineGlass.Get();
    if (!part || !glass) return;
    engine::Ref<DrinkMachinePart> tap(part);
    engine::Ref<DrinkMachineGlass> into(glass);
    // Work starts from the move's callback, so nothing pours while the glass is on its way. A
    // release before arrival replaces this move with the one home. The Refs cover a tap or glass
    // destroyed in between.
    glass->MoveTo(part->GlassTransform(), [tap, into] {
        if (DrinkMachinePart* p = tap.Get()) p->StartWork(into.Get());
    });
}

void DrinkLevelStage::OnRelease(DrinkMachinePart* part) {
    DrinkMachineGlass* glass = drinkMachineGlass.Get();
    // Stopping first cancels a pending or running pour, so the glass does not go on filling while
    // it travels home.
    if (part) part->StopWork(glass);
    if (glass) glass->MoveTo(drinkMachineGlassTransform.Get(), nullptr);
}

void DrinkLevelStage::OnGlassIsFull() {
    DrinkMachineGlass* glass = drinkMachineGlass.Get();
    if (kitchen::DrinkMachine* machine = drinkMachine.Get())
        for (const engine::Ref<DrinkMachinePart>& part : machine->DrinkMachineParts()) {
            DrinkMachinePart* p = part.Get();
            if (!p) continue;
            // This can raise the button's own onWringOut, not the machine's part event that
            // OnRelease listens to, so the glass is not sent home from here.
            if (kitchen::DrinkMachineButton* button = p->DrinkMachineButton()) button->WringOut();
            // A full glass takes no more: no cube falls into it on its way out.
            p->StopWork(glass);
        }
    Level* level = CachedLevel();
    // Only the level's current stage may advance it; a full signal that comes after the level has
    // moved on would otherwise skip a stage.
    if (level && level->CurrentLevelStage().Value() == this) level->StartNextStage();
}

// Each branch hands on or calls onFinishCallback, since the caller waits for it. Where the glass
// travels, the callback goes with the move; where it stays, the callback runs at once.
void DrinkLevelStage::FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    DrinkMachineGlass* glass = drinkMachineGlass.Get();
    if (!nextStage || !glass) {
        onFinishCallback();
        return;
    }
    if (auto* clean = dynamic_cast<CleanLevelStage*>(nextStage)) {
        // The camera moves alongside the glass: no callback is given, so nothing here waits for
        // it.
        nextStage->TranslateCamera(false, nullptr);
        if (engine::Transform* park = clean->PrevTablewareContainerTransform())
            glass->TranslateTo(park, TransformType::Current, translateSettings, std::move(onFinishCallback));
        else
            onFinishCallback();
        return;
    }
    ITablewareContainer* receiver = nextStage->TablewareContainer();
    // A next stage without a container, or one that works on this very
    // glass (its decoration), keeps the glass here.
    if (!receiver || receiver == static_cast<ITablewareContainer*>(glass)) {
        onFinishCallback();
        return;
    }
    nextStage->TranslateCameraToLoad(false, nullptr);
    std::vector<engine::Transform*> path;
    // With useBezier the glass passes its home and the additional point before the receiver's
    // unload point. Unset points are erased below, so a missing additional point leaves home and
    // unload, and without useBezier the path is the unload point alone.
    if (useBezier) path = {drinkMachineGlassTransform.Get(), additionalTranslateTransform.Get()};
    path.push_back(receiver->UnloadContainerTransform());
    std::erase(path, nullptr);
    glass->TranslateTo(path, TransformType::Unload, translateSettings, std::move(onFinishCallback));
}

}  // namespace kitchen
