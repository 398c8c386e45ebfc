/*
 * Makes the plate and tray from the equipped tableware pack and lays the finished skewer on the
 * plate. Customize has to run before the start, since it fills _skewerPlate. The start then finds
 * the level's skewer stage, borrows its serving flight and, once that ends, reparents the skewer
 * and the pieces, calls back and schedules the next stage. Finishing and clearing call back at
 * once.
 */
#include "stations/serving/skewer/skewer_plate_level_stage.h"

#include <typeinfo>

#include "core/level/level.h"
#include "core/tableware/tray.h"
#include "economy/items/tableware_shop_items.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/serving/skewer/skewer_level_stage.h"

namespace kitchen {

void SkewerPlateLevelStage::Customize(const std::vector<engine::Object*>& contentItems) {
    const TablewarePackShopItem* pack = nullptr;
    // The exact type is compared, so an item of a derived class is passed over; the first match
    // wins.
    for (engine::Object* item : contentItems)
        if (item && typeid(*item) == typeid(TablewarePackShopItem)) {
            pack = static_cast<const TablewarePackShopItem*>(item);
            break;
        }
    engine::GameObject* plateTemplate = pack ? pack->SkewerPlateTemplate() : nullptr;
    if (!plateTemplate) return;
    engine::GameObject* made = engine::Instantiate(plateTemplate, GetTransform(), false);
    Plate* plate = made ? made->GetComponent<Plate>() : nullptr;
    if (!plate) return;
    // Stored before the tray is looked up, so a pack without a tray still leaves a plate that can
    // be served onto.
    _skewerPlate = plate;
    tablewareContainer = plate;
    engine::Transform* home = skewerPlateTransform.Get();
    if (home) {
        plate->GetTransform()->SetPosition(home->GetPosition());
        plate->GetTransform()->SetRotation(home->GetRotation());
    }
    TrayShopItem* trayItem = pack->TrayShopItem();
    engine::GameObject* trayTemplate = trayItem ? trayItem->LoadTemplate() : nullptr;
    engine::GameObject* trayObject = trayTemplate ? engine::Instantiate(trayTemplate, GetTransform(), false) : nullptr;
    Tray* tray = trayObject ? trayObject->GetComponent<Tray>() : nullptr;
    if (!tray) return;
    if (home) tray->GetTransform()->SetPosition(home->GetPosition());
    // The tray's seat replaces the plate's home position, while the rotation taken from home
    // stays.
    if (engine::Transform* seat = tray->TablewareTransform()) plate->GetTransform()->SetPosition(seat->GetPosition());
    plate->SetTray(tray);
    plate->AttachTray();
}

void SkewerPlateLevelStage::StartStateInternal(ILevelStage* /*prevStage*/, std::function<void()> onFinishCallback) {
    TranslateCamera(false, nullptr);
    SkewerLevelStage* install = nullptr;
    if (Level* level = CachedLevel())
        for (LevelStage* stage : level->CurrentLevelStages())
            if (stage && stage->StageType() == LevelStageType::Skewer) {
                install = dynamic_cast<SkewerLevelStage*>(stage);
                break;
            }
    if (!install || !_skewerPlate) {
        // Nothing to serve onto: the level is not left waiting.
        engine::Log::Error(!install ? "SkewerPlateLevelStage: the level has no skewer stage"
                                    : "SkewerPlateLevelStage: no plate was made");
        if (onFinishCallback) onFinishCallback();
        StartNextStageAfter(levelStageDuration);
        return;
    }
    engine::Ref<SkewerLevelStage> installRef(install);
    // The rest waits for the flight's callback, which comes after the final pose is applied, so
    // nothing is reparented while the skewer is still being moved.
    install->PlayServingAnimation([this, installRef, onFinishCallback] {
        LayOnPlate();
        if (onFinishCallback) onFinishCallback();
        StartNextStageAfter(levelStageDuration);
    });
}

// The pieces come from CuttablesController's list, not from the skewer's own. Each one is parented
// to the plate's object parent, or to the plate itself when there is none, so it hangs from the
// plate and not from the skewer. A missing stand or skewer only skips the skewer's own move; the
// pieces are still laid and the effect still plays.
void SkewerPlateLevelStage::LayOnPlate() {
    Plate* plate = _skewerPlate.Get();
    if (!plate) return;
    if (Level* level = CachedLevel())
        for (LevelStage* stage : level->CurrentLevelStages())
            if (auto* install = dynamic_cast<SkewerLevelStage*>(stage))
                if (kitchen::SkewerStand* stand = install->SkewerStand())
                    if (kitchen::Skewer* skewer = stand->Skewer()) skewer->GetTransform()->SetParent(plate->GetTransform(), true);
    engine::Transform* parent = plate->ObjectParentTransform() ? plate->ObjectParentTransform() : plate->GetTransform();
    for (Cuttable* piece : CuttablesController::Cuttables())
        if (piece) piece->GetTransform()->SetParent(parent, true);
    plate->PlayCompleteParticleSystem();
}

void SkewerPlateLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/, std::function<void()> onFinishCallback) {
    if (onFinishCallback) onFinishCallback();
}

void SkewerPlateLevelStage::ClearStateInternal(std::function<void()> onFinishCallback) {
    if (onFinishCallback) onFinishCallback();
}

}  // namespace kitchen
