/*
 * Runs the stages that merely show their vessel. The start drops the player's listeners, readies
 * the vessel and hands over to ShowPassiveStage, whose timer later brings the next stage; the
 * finish drops the listeners again and either ends at once or flies the vessel to the next stage's
 * container and then home. The flight outlasts the call, so its callbacks hold checked refs and
 * copies instead of the stage itself.
 */
#include "stations/serving/vessels/vessel_level_stage.h"

#include <utility>
#include <vector>

#include "core/player/player_controller.h"
#include "core/tableware/hand_over_path.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

void ClearInput(LevelStage& stage) {
    if (PlayerController* player = stage.CachedPlayerController()) player->RemoveAllListeners();
}

}  // namespace

void ShowPassiveStage(LevelStage& stage, ILevelStage* prevStage, bool moveCamera, bool animateAlways, float seconds,
                      std::function<void()> onFinishCallback) {
    engine::Ref<LevelStage> self(&stage);
    auto show = [self, seconds, done = std::move(onFinishCallback)] {
        LevelStage* s = self.Get();
        // The camera move can outlast the stage; once the stage is destroyed, no timer starts and
        // nothing is reported.
        if (!s) return;
        s->StartNextStageAfter(seconds);
        done();
    };
    if (!moveCamera) {
        show();
        return;
    }
    stage.TranslateCamera(!animateAlways && !prevStage, std::move(show));
}

void VesselLevelStage::StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) {
    ClearInput(*this);
    if (ServingVessel* vessel = Vessel())
        PrepareVessel(*vessel);
    else
        engine::Log::Error(std::string(EnumToString(StageType())) + " has no vessel; it shows nothing");
    ShowPassiveStage(*this, prevStage, MovesCameraAtStart(), false, levelStageDuration, std::move(onFinishCallback));
}

void VesselLevelStage::FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    ClearInput(*this);
    ServingVessel* vessel = Vessel();
    if (vessel) vessel->SetObjectsDrag();
    ITablewareContainer* receiver = nextStage ? nextStage->TablewareContainer() : nullptr;
    // A receiver implies a next stage, so the last test can read its type without a null check.
    if (!vessel || !receiver || nextStage->StageType() == KeepInPlaceStageType()) {
        onFinishCallback();
        return;
    }
    nextStage->TranslateCameraToLoad(false, nullptr);
    engine::Ref<ServingVessel> carried(vessel);
    engine::Ref<engine::Transform> home(HomeTransform());
    engine::Ref<kitchen::TablewareContainer> target(dynamic_cast<kitchen::TablewareContainer*>(receiver));
    // Copied, because the stage may be gone by the time the vessel lands.
    const TranslateSettings settings = translateSettings;
    auto arrive = [carried, home, target, settings, done = std::move(onFinishCallback)] {
        ServingVessel* v = carried.Get();
        kitchen::TablewareContainer* t = target.Get();
        if (!v || !t) {
            done();
            return;
        }
        t->PutObjectsFromTablewareContainer(v, [carried, home, settings, done] {
            // Reported before the trip home, so the next stage does not wait for the empty vessel.
            done();
            // A vessel or home pose destroyed in the meantime just skips the trip.
            if (ServingVessel* back = carried.Get(); back && home)
                back->TranslateTo(home.Get(), TransformType::Default, settings, nullptr);
        });
    };
    const std::vector<engine::Transform*> path =
        HandOverPath(useBezier, {HomeTransform(), additionalTranslateTransform.Get()}, receiver->UnloadContainerTransform());
    vessel->TranslateTo(path, TransformType::Unload, translateSettings, std::move(arrive));
}

}  // namespace kitchen
