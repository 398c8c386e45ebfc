#pragma once

#include <vector>

#include "economy/items/item_type.h"
#include "economy/popups/shop_screen_scene.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace kitchen {

// The shop popup's 3D view of the equipped items: while enabled it owns a
// preview scene and the texture its camera draws into, twice the element's
// size each way; both go when it is disabled.
class UIShopPreview : public engine::Component {
public:
    // Where the preview scene stands, out of the restaurant camera's sight.
    static constexpr engine::Vector3 kScenePosition{1000.0f, 1000.0f, -1000.0f};

    // The types whose equipped items stand in the scene.
    void Initialize(const std::vector<ItemType>& types);
    // Moves the scene's camera to the type; nothing without a scene.
    void ShowPreview(ItemType type, bool immediately);

    ShopScreenScene* PreviewScene() const { return _previewScene.Get(); }
    engine::RenderTexture* CurrentRenderTexture() const { return _currentRenderTexture.Get(); }

    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<ShopScreenScene> sceneTemplate;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreateScene();

    std::vector<ItemType> _itemTypes;
    engine::Ref<ShopScreenScene> _previewScene;
    engine::Ref<engine::RenderTexture> _currentRenderTexture;
    engine::DisposableSlot _createSceneDisposable;
    engine::ListenerId _equipListener;
};

}  // namespace kitchen
