#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/util/json.h"
#include "foundation/assets/asset.h"

namespace kitchen {

// Tells editing tools which kind of asset a link field may name (any engine
// object when not given); no effect at run time.
struct ResourceLinkAttribute {
    const std::type_info* resourceType = &typeid(engine::Object);

    ResourceLinkAttribute() = default;
    explicit ResourceLinkAttribute(const std::type_info& type) : resourceType(&type) {}
};

// An authored link to an asset loadable by path (screens, popups, hubs,
// tables, stages). The asset is loaded on demand and cached.
class AssetLink : public Asset {
public:
    static constexpr std::string_view ResourcesFolder = "Resources/";

    // The asset's identity in the editor; not read at run time.
    std::string assetGUID;
    // Path below the asset root, without extension; empty means no asset.
    std::string assetPath;

    AssetLink() = default;
    // The asset argument is an editor aid only.
    explicit AssetLink(const engine::Object* /*asset*/) {}
    AssetLink(const AssetLink& other);
    AssetLink& operator=(const AssetLink& other);

    bool IsAssetExist() const { return !assetPath.empty(); }
    bool IsLoaded() const override { return static_cast<bool>(_loadedAsset); }
    void Load() override;
    // Loads on a later frame and then calls back; calls back at once when
    // already loaded. A completion arriving after this link is gone is dropped.
    void LoadAsync(std::function<void()> callback);
    void Unload() override;
    // None when the asset cannot be loaded.
    engine::Object* GetAsset();
    // A clone of the asset under parent, keeping the template's local
    // placement; none (with an error) when the asset cannot be loaded.
    engine::GameObject* Instantiate(engine::Transform* parent);
    engine::GameObject* Instantiate(const glm::vec3& position, const glm::quat& rotation, engine::Transform* parent);

    // Editor operations; nothing at run time.
    void CheckPath() {}
    void SetAsset(const engine::Object* /*asset*/) {}

    // The part of an editor path after the first "Resources/", without its
    // extension; empty when there is no "Resources/" or no extension.
    static std::string GetResourcePath(std::string_view fullPath);

    ENGINE_JSON_RECORD(AssetLink, assetGUID, assetPath)

private:
    engine::GameObject* TemplateObject();

    engine::Ref<engine::Object> _loadedAsset;
    // Lets late asynchronous completions see whether this link still exists.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace kitchen
