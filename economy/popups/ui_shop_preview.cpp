/*
 * Draws the equipped items into a texture and shows it on a raw image. Enabling books CreateScene
 * for the next frame, and disabling cancels that booking or takes down what it built. The type
 * list is read once, inside CreateScene, so Initialize has to come before that frame. While a
 * scene stands, equip events add the new item's preview to it.
 */
#include "economy/popups/ui_shop_preview.h"

#include <string>

#include "economy/items/shop_equipped_items.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"

namespace kitchen {

void UIShopPreview::Awake() {
    // Stays subscribed while the element is disabled. Events then find no scene and do nothing,
    // and nothing is lost, because CreateScene reads the equipped items afresh.
    _equipListener = ShopEquippedItems::OnItemEquipped.Add(
        [this](ItemType type, const std::string& key) {
            ShopScreenScene* scene = _previewScene.Get();
            ShopItemBase* item = nullptr;
            if (scene && ShopManager::Instance()->TryGetCurrentOrDefaultShopItem(key, type, item) && item)
                scene->CreatePreview(type, item->PreviewTemplate());
        },
        this);
}

void UIShopPreview::OnDestroy() { ShopEquippedItems::OnItemEquipped.Remove(_equipListener); }

void UIShopPreview::Initialize(const std::vector<ItemType>& types) { _itemTypes = types; }

void UIShopPreview::ShowPreview(ItemType type, bool immediately) {
    if (ShopScreenScene* scene = _previewScene.Get()) scene->ShowPreview(type, immediately);
}

void UIShopPreview::OnEnable() {
    _createSceneDisposable.Set(engine::Rx::NextFrame().Subscribe([this] { CreateScene(); }).AddTo(this));
}

void UIShopPreview::CreateScene() {
    const engine::Rect rect = rectTransform ? rectTransform->GetRect() : engine::Rect{};
    // The whole units first, then doubled: a sharp picture at four times the pixels.
    const int width = 2 * static_cast<int>(rect.width), height = 2 * static_cast<int>(rect.height);
    // Truncation comes before doubling, so a 300.7 by 200.2 element gets a 600 by 400 texture, not
    // 601 by 400.
    engine::RenderTexture* texture = engine::RenderTexture::New(width, height, 24);
    texture->antiAliasing = 4;
    texture->Create();
    // Stored before the scene is attempted, so OnDisable frees the texture even when there is no
    // template to instantiate.
    _currentRenderTexture = texture;
    ShopScreenScene* source = sceneTemplate.Get();
    ShopScreenScene* scene = source ? engine::Instantiate(source, kScenePosition, engine::Quaternion(1, 0, 0, 0))
                                    : nullptr;
    _previewScene = scene;
    if (!scene) return;
    if (engine::Camera* camera = scene->Camera()) {
        camera->targetTexture = texture;
        if (engine::RawImage* image = rawImage.Get()) image->SetTexture(texture);
    }
    ShopEquippedItems& equipped = StatisticsManager::Instance()->CurrentShopEquippedItems();
    for (ItemType type : _itemTypes) {
        std::string key;
        // The result is not checked: the key goes on to the current-or-default lookup as it is,
        // and a type that yields no item is skipped.
        equipped.TryGetEquippedItem(type, key);
        ShopItemBase* item = nullptr;
        if (ShopManager::Instance()->TryGetCurrentOrDefaultShopItem(key, type, item) && item)
            scene->CreatePreview(type, item->PreviewTemplate());
    }
}

void UIShopPreview::OnDisable() {
    // Disabled before the booked frame arrives, the element builds no scene at all.
    _createSceneDisposable.Dispose();
    if (engine::RenderTexture* texture = _currentRenderTexture.Get()) {
        texture->Release();
        texture->DiscardContents();
        engine::Destroy(texture);
    }
    _currentRenderTexture = nullptr;
    if (ShopScreenScene* scene = _previewScene.Get()) engine::Destroy(scene->GetGameObject());
    _previewScene = nullptr;
}

}  // namespace kitchen
