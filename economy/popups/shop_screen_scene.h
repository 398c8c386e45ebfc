#pragma once

#include <map>
#include <vector>

#include "economy/items/item_type.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace kitchen {

// The shop's 3D preview: a small scene far from the restaurant with one
// stand and one camera pose per item type, its camera drawing into the
// popup's texture.
class ShopScreenScene : public engine::Component {
public:
    struct AnimationInfo {
        float duration = 0.5f;
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };
    struct PreviewInfo {
        kitchen::ItemType itemType = kitchen::ItemType::Knife;
        engine::Ref<engine::Transform> objectTransform;
        bool resetObjectScale = false;
        engine::Ref<engine::Transform> cameraTransform;
    };

    engine::Camera* Camera() const { return camera.Get(); }
    // A copy of the template on the type's stand, replacing what stood there;
    // the copy takes the stand's layer, the one the camera sees.
    void CreatePreview(kitchen::ItemType type, const engine::GameObject* objectTemplate);
    void DestroyPreview(kitchen::ItemType type);
    // Moves the camera to the type's pose, from wherever it stands.
    void ShowPreview(kitchen::ItemType type, bool immediately);
    engine::GameObject* PreviewOf(kitchen::ItemType type) const;
    const PreviewInfo* FindInfo(kitchen::ItemType type) const;

    engine::Ref<engine::Camera> camera;
    AnimationInfo cameraAnimationInfo;
    std::vector<PreviewInfo> previewInfos;

private:
    std::map<int, engine::Ref<engine::GameObject>> _createdPreviews;
};

}  // namespace kitchen
