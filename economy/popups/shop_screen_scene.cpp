/*
 * Keeps at most one preview copy per item type and moves one camera among the types' poses.
 * CreatePreview fills a stand and records the copy by type, and DestroyPreview removes both the
 * copy and its record. ShowPreview only moves the camera, so a preview has to be created
 * separately. A type without an entry in previewInfos gets neither a copy nor a camera move.
 */
#include "economy/popups/shop_screen_scene.h"

#include "engine/tween/tweens.h"

namespace kitchen {

namespace {

void SetLayerInChildren(engine::GameObject* go, int layer) {
    go->SetLayer(layer);
    for (engine::Transform* child : go->GetTransform()->Children()) SetLayerInChildren(child->GetGameObject(), layer);
}

}  // namespace

const ShopScreenScene::PreviewInfo* ShopScreenScene::FindInfo(kitchen::ItemType type) const {
    for (const PreviewInfo& info : previewInfos)
        if (info.itemType == type) return &info;
    return nullptr;
}

engine::GameObject* ShopScreenScene::PreviewOf(kitchen::ItemType type) const {
    auto it = _createdPreviews.find(static_cast<int>(type));
    return it == _createdPreviews.end() ? nullptr : it->second.Get();
}

void ShopScreenScene::CreatePreview(kitchen::ItemType type, const engine::GameObject* objectTemplate) {
    // The old copy goes before the checks, so a null template or unknown type leaves the stand
    // empty.
    DestroyPreview(type);
    const PreviewInfo* info = FindInfo(type);
    if (!info || !objectTemplate) return;
    engine::Transform* stand = info->objectTransform.Get();
    engine::GameObject* copy =
        stand ? engine::Instantiate(objectTemplate, stand->GetPosition(), stand->GetRotation(), stand)
              : engine::Instantiate(objectTemplate);
    if (!copy) return;
    if (info->resetObjectScale) copy->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
    if (stand) SetLayerInChildren(copy, stand->GetGameObject()->GetLayer());
    _createdPreviews[static_cast<int>(type)] = copy;
}

void ShopScreenScene::DestroyPreview(kitchen::ItemType type) {
    auto it = _createdPreviews.find(static_cast<int>(type));
    if (it == _createdPreviews.end()) return;
    if (it->second) engine::Destroy(it->second.Get());
    _createdPreviews.erase(it);
}

void ShopScreenScene::ShowPreview(kitchen::ItemType type, bool immediately) {
    const PreviewInfo* info = FindInfo(type);
    engine::Camera* view = camera.Get();
    if (!info || !view) return;
    engine::Transform* moved = view->GetTransform();
    // A tween still running would go on pulling the camera away from the new pose, so it is
    // stopped before either kind of move.
    engine::Tweens::Kill(moved);
    engine::Transform* pose = info->cameraTransform.Get();
    if (!pose) return;
    if (immediately) {
        moved->SetPositionAndRotation(pose->GetPosition(), pose->GetRotation());
        return;
    }
    const float duration = cameraAnimationInfo.duration;
    // Both tweens share duration and curve, so position and rotation arrive together.
    engine::Tweens::Move(moved, pose->GetPosition(), duration).SetEase(cameraAnimationInfo.curve);
    engine::Tweens::Rotate(moved, pose->GetRotation(), duration).SetEase(cameraAnimationInfo.curve);
}

}  // namespace kitchen
