/*
 * Runs a drink stage in which the player taps one decoration on a plate and the level moves on
 * when it has played. Starting the stage creates the recipe's decorations, lays their plate
 * objects out and begins listening for touches once the plate is in. PointerDown and PointerUp
 * together recognise a tap through HitTest, and StartPicked plays the choice and stops listening.
 * isPlateHidden_ is shared by the pick and the finish, so that only one of them asks for the plate
 * to be hidden.
 */
#include "stations/serving/decorations/drink_decoration_level_stage.h"

#include <span>

#include "core/camera/camera_controller.h"
#include "core/level/level.h"
#include "core/level/level_stage_rating.h"
#include "core/player/player_controller.h"
#include "engine/physics/physics.h"
#include "engine/reactive/rx.h"
#include "foundation/values/transform_extension.h"
#include "stations/serving/decorations/i_decoration_plate_object.h"

namespace kitchen {

void DrinkDecorationLevelStage::Awake() {
    LevelStage::Awake();
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::DrinkDecoration));
}

void DrinkDecorationLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                           std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                           ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    cachedRecipeStage_ = std::dynamic_pointer_cast<DrinkDecorationRecipeStage>(recipeStage);
    // The drink keeps the container of the stage before it; as the first stage it takes none here.
    if (prev) SetTablewareContainer(prev->TablewareContainer());
}

std::vector<BaseDecoration*> DrinkDecorationLevelStage::Decorations() const {
    std::vector<BaseDecoration*> out;
    for (const auto& d : decorations_)
        if (BaseDecoration* decoration = d.Get()) out.push_back(decoration);
    return out;
}

void DrinkDecorationLevelStage::StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) {
    TranslateCamera(prevStage == nullptr, nullptr);
    decorations_.clear();
    isPlateHidden_ = false;
    engine::Transform* parent = decorationsParent ? decorationsParent.Get() : GetTransform();
    std::vector<IDecorationPlateObject*> plateObjects;
    const std::vector<DrinkDecorationType> types =
        cachedRecipeStage_ ? cachedRecipeStage_->DecorationTypes() : std::vector<DrinkDecorationType>{};
    for (DrinkDecorationType type : types) {
        const DecorationInfo* info = nullptr;
        // The first entry for a type wins. A type with no entry, or with an entry lacking a
        // template, is skipped and the rest are still created.
        for (const DecorationInfo& candidate : decorationInfos)
            if (candidate.decorationType == type) {
                info = &candidate;
                break;
            }
        if (!info || !info->decorationTemplate) continue;
        BaseDecoration* decoration = engine::Instantiate(info->decorationTemplate.Get(), parent, false);
        if (!decoration) continue;
        TransfromExtension::ResetTransform(decoration->GetTransform());
        decorations_.emplace_back(decoration);
        // A decoration without a plate object stays in decorations_ but gets no slot, so it cannot
        // be tapped.
        if (IDecorationPlateObject* object = decoration->DecorationPlateObject()) plateObjects.push_back(object);
    }

    engine::Ref<DrinkDecorationLevelStage> self(this);
    // Touches are connected only here, after the plate has slid in, so a tap during the slide does
    // not reach this stage. The Ref covers the stage being destroyed before the tween ends.
    auto shown = [self, onFinishCallback] {
        DrinkDecorationLevelStage* stage = self.Get();
        if (!stage) return;
        if (PlayerController* player = stage->CachedPlayerController()) {
            IInteractable* listeners[] = {stage};
            player->AddListeners(std::span<IInteractable* const>(listeners));
        }
        if (onFinishCallback) onFinishCallback();
    };
    const DecorationObjectsPlate* original = plateTemplate.Get();
    plate_ = original ? engine::Instantiate(original, plateParent ? plateParent.Get() : GetTransform(), false) : nullptr;
    DecorationObjectsPlate* plate = plate_.Get();
    // With no plate to wait for, the start completes at once.
    if (!plate) {
        shown();
        return;
    }
    plate->AddPlateObjects(plateObjects);
    plate->Show(shown);
}

// Casts a ray from the touch and climbs from the collider to the plate object that owns it, so a
// hit on a child collider counts. Returning it as a Component gives callers one pointer type to
// compare. A miss, a missing camera or some other object gives null.
engine::Component* DrinkDecorationLevelStage::HitTest(const engine::Vector3& screen) const {
    Level* level = CachedLevel();
    CameraController* cameras = level ? level->GetCameraController() : nullptr;
    engine::Camera* camera = cameras ? cameras->CurrentCamera() : nullptr;
    engine::RaycastHit hit;
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit)) return nullptr;
    engine::Collider* collider = hit.collider.Get();
    auto* object = collider ? collider->GetComponentInParent<IDecorationPlateObject>() : nullptr;
    return dynamic_cast<engine::Component*>(object);
}

void DrinkDecorationLevelStage::PointerDown(const engine::Vector3& position) {
    if (engine::Component* object = HitTest(position)) selectedPlateObject_ = object;
}

void DrinkDecorationLevelStage::PointerUp(const engine::Vector3& position) {
    engine::Component* object = HitTest(position);
    engine::Component* selected = selectedPlateObject_.Get();
    // Cleared before the checks, so a failed release leaves nothing selected for the next one.
    selectedPlateObject_ = nullptr;
    // Press and release must hit the same object: pressing one and letting go over another does
    // nothing. The null test is needed because a miss on both ends would otherwise compare equal.
    if (!object || object != selected) return;
    for (BaseDecoration* d : Decorations())
        if (dynamic_cast<engine::Component*>(d->DecorationPlateObject()) == object) {
            StartPicked(d);
            return;
        }
}

void DrinkDecorationLevelStage::StartPicked(BaseDecoration* decoration) {
    selectedDecoration_ = decoration;
    decoration->Initialize(CachedLevel(), this, true, FoodDecorationValueType::Default);
    engine::Ref<DrinkDecorationLevelStage> self(this);
    // The level advances only if this stage is still the current one, so a decoration that
    // finishes late cannot skip a later stage.
    decoration->StartDecoration([self] {
        DrinkDecorationLevelStage* stage = self.Get();
        Level* level = stage ? stage->CachedLevel() : nullptr;
        if (level && level->CurrentLevelStage().Value() == stage) level->StartNextStage();
    });
    // One pick only.
    if (PlayerController* player = CachedPlayerController()) {
        IInteractable* listeners[] = {this};
        player->RemoveListeners(std::span<IInteractable* const>(listeners));
    }
    // Set now although the plate leaves only after plateHideDelay; otherwise a finish during the
    // delay would hide it a second time.
    isPlateHidden_ = true;
    engine::Rx::Timer(plateHideDelay).Subscribe([this] { HidePlate(); }).AddTo(this);
}

void DrinkDecorationLevelStage::HidePlate() {
    if (DecorationObjectsPlate* plate = plate_.Get()) plate->Hide(nullptr);
}

void DrinkDecorationLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/,
                                                    std::function<void()> onFinishCallback) {
    // True only when the stage ends without a pick, as StartPicked has otherwise scheduled the
    // hide already.
    if (!isPlateHidden_) {
        isPlateHidden_ = true;
        HidePlate();
    }
    onFinishCallback();
}

}  // namespace kitchen
