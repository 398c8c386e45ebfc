#pragma once

#include <vector>

#include "core/tableware/plate.h"
#include "economy/items/tableware_shop_items.h"
#include "stations/serving/vessels/vessel_level_stage.h"

namespace kitchen {

// A vessel stage whose vessel is the player's equipped tableware: the
// vessel and its tray are made from the equipped tableware pack when the
// stage is customised, and live under the stage as long as the level.
class ShopVesselLevelStage : public VesselLevelStage {
public:
    // Makes the vessel from the first item that is exactly a tableware pack,
    // at the home pose, standing on the pack's tray when it has one. Without
    // a pack or a template for this vessel the stage has no vessel.
    void Customize(const std::vector<engine::Object*>& contentItems) override;

    ServingVessel* Vessel() const override { return ShopVessel(); }
    virtual Plate* ShopVessel() const = 0;

protected:
    // The pack's item of this kind of vessel.
    virtual AssetShopItem<engine::GameObject>* PackItem(const TablewarePackShopItem& pack) const = 0;
    virtual void SetShopVessel(Plate* vessel) = 0;

    void PrepareVessel(ServingVessel& vessel) override;
};

// The hot dish's plate.
class PlateLevelStage : public ShopVesselLevelStage {
public:
    engine::Ref<engine::Transform> plateTransform;
    engine::Ref<Plate> plate;

    LevelStageType StageType() const override { return LevelStageType::PlateStage; }
    engine::Transform* HomeTransform() const override { return plateTransform.Get(); }
    Plate* ShopVessel() const override { return plate.Get(); }

protected:
    AssetShopItem<engine::GameObject>* PackItem(const TablewarePackShopItem& pack) const override {
        return pack.PlateShopItem();
    }
    void SetShopVessel(Plate* vessel) override { plate = vessel; }
    LevelStageType KeepInPlaceStageType() const override { return LevelStageType::HotDishDecoration; }
};

// The salad's bowl; the only vessel stage that is rated.
class BowlLevelStage : public ShopVesselLevelStage {
public:
    engine::Ref<engine::Transform> bowlTransform;
    engine::Ref<Plate> bowl;

    LevelStageType StageType() const override { return LevelStageType::Bowl; }
    engine::Transform* HomeTransform() const override { return bowlTransform.Get(); }
    Plate* ShopVessel() const override { return bowl.Get(); }

protected:
    void Awake() override;
    AssetShopItem<engine::GameObject>* PackItem(const TablewarePackShopItem& pack) const override {
        return pack.BowlShopItem();
    }
    void SetShopVessel(Plate* vessel) override { bowl = vessel; }
    LevelStageType KeepInPlaceStageType() const override { return LevelStageType::SaladDecoration; }
};

// The pie's plate; its start moves the camera to the stage first.
class PiePlateLevelStage : public ShopVesselLevelStage {
public:
    engine::Ref<engine::Transform> piePlateTransform;
    engine::Ref<Plate> piePlate;

    LevelStageType StageType() const override { return LevelStageType::PiePlate; }
    engine::Transform* HomeTransform() const override { return piePlateTransform.Get(); }
    Plate* ShopVessel() const override { return piePlate.Get(); }

protected:
    AssetShopItem<engine::GameObject>* PackItem(const TablewarePackShopItem& pack) const override {
        return pack.PiePlateShopItem();
    }
    void SetShopVessel(Plate* vessel) override { piePlate = vessel; }
    LevelStageType KeepInPlaceStageType() const override { return LevelStageType::PieDecoration; }
    bool MovesCameraAtStart() const override { return true; }
};

// The waffle's plate.
class WafflePlateLevelStage : public ShopVesselLevelStage {
public:
    engine::Ref<engine::Transform> wafflePlateTransform;
    engine::Ref<Plate> wafflePlate;

    LevelStageType StageType() const override { return LevelStageType::WafflePlate; }
    engine::Transform* HomeTransform() const override { return wafflePlateTransform.Get(); }
    Plate* ShopVessel() const override { return wafflePlate.Get(); }

protected:
    AssetShopItem<engine::GameObject>* PackItem(const TablewarePackShopItem& pack) const override {
        return pack.WafflePlateShopItem();
    }
    void SetShopVessel(Plate* vessel) override { wafflePlate = vessel; }
    LevelStageType KeepInPlaceStageType() const override { return LevelStageType::WaffleDecoration; }
};

}  // namespace kitchen
