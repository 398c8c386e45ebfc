/*
 * Loads a linked asset by path on first need, keeps a reference to it and clones it into the
 * scene. Load and LoadAsync fill the same cache that GetAsset and both Instantiate forms read, and
 * Unload empties it.
 */
#include "foundation/assets/asset_link.h"

#include "engine/core/assets.h"
#include "engine/util/log.h"
#include "foundation/utilities/path_utils.h"

namespace kitchen {

// life_ is left out, so the copy has its own token. A shared one would outlive the original and
// let a late completion write to a destroyed link.
AssetLink::AssetLink(const AssetLink& other)
    : Asset(other), assetGUID(other.assetGUID), assetPath(other.assetPath), _loadedAsset(other._loadedAsset) {}

AssetLink& AssetLink::operator=(const AssetLink& other) {
    assetGUID = other.assetGUID;
    assetPath = other.assetPath;
    _loadedAsset = other._loadedAsset;
    return *this;
}

void AssetLink::Load() {
    if (IsLoaded()) return;
    // A failed load leaves the cache empty, so the next call tries again.
    _loadedAsset = engine::Assets::Load(assetPath);
}

void AssetLink::LoadAsync(std::function<void()> callback) {
    if (IsLoaded()) {
        if (callback) callback();
        return;
    }
    std::weak_ptr<int> alive = life_;
    engine::Assets::LoadAsync(assetPath, [this, alive, callback = std::move(callback)](engine::Object* asset) {
        // Checked before any member is touched, since this may be gone.
        if (alive.expired()) return;
        _loadedAsset = asset;
        if (callback) callback();
    });
}

void AssetLink::Unload() {
    if (!IsLoaded()) return;
    engine::Assets::Unload(_loadedAsset.Get());
    _loadedAsset = nullptr;
}

engine::Object* AssetLink::GetAsset() {
    Load();
    return _loadedAsset.Get();
}

engine::GameObject* AssetLink::TemplateObject() {
    // Null for a failed load and for an asset that is not a GameObject; both log the same error.
    auto* object = dynamic_cast<engine::GameObject*>(GetAsset());
    if (!object) engine::Log::Error("Failed to get AssetLink for " + assetPath);
    return object;
}

engine::GameObject* AssetLink::Instantiate(engine::Transform* parent) {
    engine::GameObject* object = TemplateObject();
    return object ? engine::Instantiate(object, parent, false) : nullptr;
}

engine::GameObject* AssetLink::Instantiate(const glm::vec3& position, const glm::quat& rotation,
                                           engine::Transform* parent) {
    engine::GameObject* object = TemplateObject();
    return object ? engine::Instantiate(object, position, rotation, parent) : nullptr;
}

std::string AssetLink::GetResourcePath(std::string_view fullPath) {
    const size_t at = fullPath.find(ResourcesFolder);
    if (at == std::string_view::npos) return {};
    // "Assets/Resources/UI/Shop.prefab" matches at 7, skips 10 characters and leaves
    // "UI/Shop.prefab", which becomes "UI/Shop".
    return PathUtils::RemovePathExtension(fullPath.substr(at + ResourcesFolder.size()));
}

}  // namespace kitchen
