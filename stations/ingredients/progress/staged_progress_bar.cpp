/*
 * Places reward markers along a fill bar and switches them as the fill moves. Initialize gives the
 * old markers back, then CreateStage takes one from the template's pool for each rewarded entry
 * and records it in _built.stages. UpdateFill compares the fill with the position factor of each
 * recorded marker.
 */
#include "stations/ingredients/progress/staged_progress_bar.h"

#include "engine/ui/rect_transform.h"
#include "foundation/pools/pool_manager.h"

namespace kitchen {

namespace {

// The pool is found by the template's name, so taking and returning markers must both go through
// this lookup to meet in the same pool.
OstrelPoolManager::TemplatePool* PoolOf(engine::GameObject* templateObject) {
    if (!templateObject) return nullptr;
    return OstrelPoolManager::PoolManager::Instance()->GetTemplatePool(templateObject->GetName(), {templateObject});
}

}  // namespace

std::vector<ProgressBarStage*> StagedProgressBar::Stages() const {
    std::vector<ProgressBarStage*> list;
    // Markers destroyed elsewhere are skipped, so callers need no null checks.
    for (const auto& stage : _built.stages)
        if (ProgressBarStage* s = stage.Get()) list.push_back(s);
    return list;
}

void StagedProgressBar::DestroyStages() {
    ProgressBarStage* original = stageTemplate.Get();
    OstrelPoolManager::TemplatePool* pool = PoolOf(original ? original->GetGameObject() : nullptr);
    for (ProgressBarStage* stage : Stages()) {
        if (pool)
            pool->Push(stage->GetGameObject());
        else
            engine::Destroy(stage->GetGameObject());
    }
    _built.stages.clear();
}

void StagedProgressBar::Initialize(const std::vector<ProgressBarStage::Data>& datas) {
    DestroyStages();
    engine::Image* image = ProgressBarImage();
    auto* rect = image ? image->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    // Without an image or rect the width is 0 and the markers all land at x 0.
    const float width = (rect ? rect->GetWidth() : 0.0f) * progressBarWidthFactor;
    for (const ProgressBarStage::Data& data : datas)
        if (data.reward > 0) CreateStage(data, width);
}

// Returns null and records nothing when the template, the pool or the ProgressBarStage component
// is missing.
ProgressBarStage* StagedProgressBar::CreateStage(const ProgressBarStage::Data& data, float barWidth) {
    ProgressBarStage* original = stageTemplate.Get();
    OstrelPoolManager::TemplatePool* pool = PoolOf(original ? original->GetGameObject() : nullptr);
    engine::GameObject* made = pool ? pool->Pop(stageParent.Get()) : nullptr;
    auto* stage = made ? made->GetComponent<ProgressBarStage>() : nullptr;
    if (!stage) return nullptr;
    engine::Transform* t = made->GetTransform();
    // A pooled object may still carry the transform of its last use, so it is reset before being
    // placed.
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
    stage->Initialize(data);
    const engine::Vector3 p = t->GetLocalPosition();
    // The x is measured from the bar's middle: an image 500 wide at width factor 0.8 gives 400, so
    // factor 0.25 lands at -100 and factor 1 at 200.
    t->SetLocalPosition(engine::Vector3(StagePosition(data.positionFactor, barWidth), p.y, p.z));
    _built.stages.emplace_back(stage);
    return stage;
}

void StagedProgressBar::UpdateFill(float factor, bool immediately) {
    UIProgressBar::UpdateFill(factor, immediately);
    // Markers follow the factor passed in, whatever immediately says. A lower fill switches passed
    // markers off again, and a marker at factor 0 is achieved even at fill 0.
    for (ProgressBarStage* stage : Stages()) stage->SetIsAchieved(factor >= stage->PositionFactor());
}

}  // namespace kitchen
