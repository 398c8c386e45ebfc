/*
 * Builds the serving vessel, and a tray for it if there is one, from the tableware pack among the
 * content items. A missing piece ends the work early: without a pack, template or Plate no vessel
 * is set, and without a tray the vessel simply stays at the home pose.
 */
#include "stations/serving/vessels/shop_vessel_level_stage.h"

#include <typeinfo>

#include "core/level/level_stage_rating.h"
#include "core/tableware/tray.h"
#include "engine/core/game_object.h"

namespace kitchen {

void ShopVesselLevelStage::Customize(const std::vector<engine::Object*>& contentItems) {
    const TablewarePackShopItem* pack = nullptr;
    // The exact type is compared, so an item of a derived class is passed over; the first match
    // wins.
    for (engine::Object* item : contentItems)
        if (item && typeid(*item) == typeid(TablewarePackShopItem)) {
            pack = static_cast<const TablewarePackShopItem*>(item);
            break;
        }
    AssetShopItem<engine::GameObject>* vesselItem = pack ? PackItem(*pack) : nullptr;
    engine::GameObject* vesselTemplate = vesselItem ? vesselItem->LoadTemplate() : nullptr;
    if (!vesselTemplate) return;
    engine::GameObject* made = engine::Instantiate(vesselTemplate, GetTransform(), false);
    Plate* vessel = made ? made->GetComponent<Plate>() : nullptr;
    if (!vessel) return;
    SetShopVessel(vessel);
    tablewareContainer = vessel;
    engine::Transform* home = HomeTransform();
    if (home) {
        vessel->SetPosition(home->GetPosition());
        vessel->SetRotation(home->GetRotation());
    }
    TrayShopItem* trayItem = pack->TrayShopItem();
    engine::GameObject* trayTemplate = trayItem ? trayItem->LoadTemplate() : nullptr;
    engine::GameObject* trayObject = trayTemplate ? engine::Instantiate(trayTemplate, GetTransform(), false) : nullptr;
    Tray* tray = trayObject ? trayObject->GetComponent<Tray>() : nullptr;
    if (!tray) return;
    if (home) tray->GetTransform()->SetPosition(home->GetPosition());
    // The seat is read after the tray has been placed and overrides the vessel's home position;
    // the home rotation stays.
    if (engine::Transform* seat = tray->TablewareTransform()) vessel->SetPosition(seat->GetPosition());
    vessel->SetTray(tray);
    vessel->AttachTray();
}

void ShopVesselLevelStage::PrepareVessel(ServingVessel& vessel) {
    vessel.SetObjectsDrag();
    // The cast relies on the vessel being a Plate, which is what Customize installs.
    static_cast<Plate&>(vessel).PlayCompleteParticleSystem();
}

void BowlLevelStage::Awake() {
    ShopVesselLevelStage::Awake();
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::Bowl));
}

}  // namespace kitchen
