/*
 * Lays sauce as a chain of drops, each one a control point of the current line. CheckMoverPosition
 * casts a ray down from the nozzle and stores whether it hit, and a change of that value while a
 * line is open starts a new one. StartSpawn opens a line, TrySpawnComponents adds drops to it and
 * StopSpawn lets go of it. Initialize has to supply the line template and both parents before
 * spawning starts.
 */
#include "stations/serving/decorations/sauce_container.h"

#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"

namespace kitchen {

void SauceContainer::Awake() {
    BaseFoodDecorationContainer::Awake();
    // A copy shares nothing run-time with its template.
    isInTargetArea_ = std::make_shared<engine::ReactiveProperty<bool>>(false);
    // The subscription comes after the new property is made, otherwise it would listen to the one
    // being replaced.
    isInTargetAreaDisposable_.Set(isInTargetArea_
                                      ->Subscribe([this](const bool&) {
                                          // With no current line nothing is being poured, so a
                                          // change of area opens none.
                                          if (currentSpline_) CreateNewSpline();
                                      })
                                      .AddTo(this));
}

void SauceContainer::Initialize(engine::Transform* dropsParentTransform, engine::Spline* sauceSpline,
                                engine::Transform* moverTransform, engine::Transform* outDropsParentTransform) {
    dropsParentTransform_ = dropsParentTransform;
    sauceSpline_ = sauceSpline;
    outDropsParentTransform_ = outDropsParentTransform;
    if (kitchen::Mover* m = mover.Get()) m->restrictiveArea.areaTransform = moverTransform;
}

void SauceContainer::CheckMoverPosition() {
    engine::Transform* nozzle = sauceSpawnTransform.Get();
    if (!nozzle) nozzle = GetTransform();
    engine::RaycastHit hit;
    *isInTargetArea_ = engine::Physics::Raycast(nozzle->GetPosition(), engine::Vector3(0.0f, -1.0f, 0.0f), hit,
                                                2147483648.0f, engine::LayerMask::GetMask(layerName));
}

void SauceContainer::CreateNewSpline() {
    const engine::Spline* original = sauceSpline_.Get();
    // The parent is chosen once, when the line is made, which is why crossing the edge needs a new
    // line instead of moving the old one.
    engine::Transform* parent = isInTargetArea_->Value() ? dropsParentTransform_.Get() : outDropsParentTransform_.Get();
    currentSpline_ = original ? engine::Instantiate(original, parent, true) : nullptr;
    if (engine::Spline* s = currentSpline_.Get()) s->GetGameObject()->SetActive(true);
}

void SauceContainer::StartSpawn() {
    // The line has to exist before drops are put out, since CreateSauceComponent makes none
    // without it.
    CreateNewSpline();
    BaseFoodDecorationContainer::StartSpawn();
}

void SauceContainer::StopSpawn() {
    // Only the reference is dropped: the finished line and its drops stay in the scene.
    currentSpline_ = nullptr;
    BaseFoodDecorationContainer::StopSpawn();
}

void SauceContainer::StopInteract() {
    BaseFoodDecorationContainer::StopInteract();
    *isInTargetArea_ = false;
}

void SauceContainer::TrySpawnComponents() {
    engine::Transform* nozzle = sauceSpawnTransform.Get();
    const engine::Vector3 position = (nozzle ? nozzle : GetTransform())->GetPosition();
    // With a maximum of 100 the drop made at count 99 is the last; it brings the count to 100 and
    // reports the maximum.
    if (dropsCount.max <= static_cast<float>(currentDropsCount_)) return;
    CreateSauceComponent(position);
    ++currentDropsCount_;
    ReportUsed();
    if (static_cast<float>(currentDropsCount_) >= dropsCount.min) ReportMin();
    if (static_cast<float>(currentDropsCount_) >= dropsCount.max) ReportMax();
}

void SauceContainer::CreateSauceComponent(const engine::Vector3& position) {
    engine::Spline* line = currentSpline_.Get();
    const SauceComponent* original = sauceComponentTemplate.Get();
    if (!line || !original) return;
    SauceComponent* drop = engine::Instantiate(original, line->GetTransform(), false);
    if (!drop) return;
    drop->GetGameObject()->SetActive(true);
    drop->GetTransform()->SetPosition(position);
    drop->Initialize(isInTargetArea_->Value(), line);
    line->AppendControlPoint(drop->SplineSegment());
}

}  // namespace kitchen
