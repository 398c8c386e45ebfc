#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/util/json.h"
#include "engine/util/log.h"

namespace kitchen::Tarnwick::AssetSystem {

// A link whose linked type is known only at run time.
class IAssetLink {
public:
    virtual ~IAssetLink() = default;
    virtual const std::type_info& AssetType() const = 0;
    virtual engine::Object* GetAsset() = 0;
    virtual void SetAsset(engine::Object* asset) = 0;
    virtual bool CheckPath() = 0;
};

// An authored link to a template by path, typed by the component T on the
// template's root (knives, plates, cook parts, fridges, tournament scenes).
// The template is loaded on demand and cached.
template <class T>
class ResourceAsset : public IAssetLink {
public:
    static constexpr std::string_view ResourcesFolder = "Resources/";

    // Editor identity; not read at run time.
    std::string guid;
    // Path below the asset root, without extension; empty means no asset.
    std::string path;

    ResourceAsset() = default;
    ResourceAsset(const ResourceAsset& o) : guid(o.guid), path(o.path), _loadedTemplate(o._loadedTemplate) {}
    ResourceAsset& operator=(const ResourceAsset& o) {
        guid = o.guid;
        path = o.path;
        _loadedTemplate = o._loadedTemplate;
        return *this;
    }

    const std::type_info& AssetType() const override { return typeid(T); }
    engine::Object* GetAsset() override { return AsObject(LoadTemplate()); }
    // Editor operations; nothing at run time.
    void SetAsset(engine::Object* /*asset*/) override {}
    bool CheckPath() override { return false; }

    // The cached template, loading it first when needed; none for an empty
    // path or a missing asset.
    T* LoadTemplate() {
        if (!_loadedTemplate && !path.empty()) _loadedTemplate = engine::Assets::Load<T>(path);
        return _loadedTemplate.Get();
    }

    // Loads on a later frame when not cached and the path is set, then calls
    // back with the template (none when missing); otherwise calls back at
    // once with the cache. A completion after this link is gone is dropped.
    void LoadTemplateAsync(std::function<void(T*)> callback) {
        if (!_loadedTemplate && !path.empty()) {
            std::weak_ptr<int> alive = life_;
            engine::Assets::LoadAsync(path, [this, alive, callback = std::move(callback)](engine::Object* asset) {
                if (alive.expired()) return;
                _loadedTemplate = FromObject(asset);
                if (callback) callback(_loadedTemplate.Get());
            });
            return;
        }
        if (callback) callback(_loadedTemplate.Get());
    }

    void UnloadTemplate() {
        if (!_loadedTemplate) return;
        engine::Assets::Unload(AsObject(_loadedTemplate.Get()));
        _loadedTemplate = nullptr;
    }

    // Clones of the template; none, with an error, when it cannot be loaded.
    T* Instantiate() { return Instantiate(static_cast<engine::Transform*>(nullptr), false); }
    T* Instantiate(engine::Transform* parent) { return Instantiate(parent, false); }
    T* Instantiate(engine::Transform* parent, bool worldPositionStays) {
        T* original = TemplateOrError();
        return original ? engine::Instantiate<T>(original, parent, worldPositionStays) : nullptr;
    }
    T* Instantiate(const glm::vec3& position, const glm::quat& rotation) {
        return Instantiate(position, rotation, nullptr);
    }
    T* Instantiate(const glm::vec3& position, const glm::quat& rotation, engine::Transform* parent) {
        T* original = TemplateOrError();
        return original ? engine::Instantiate<T>(original, position, rotation, parent) : nullptr;
    }

    // The text between the first "Resources/" and the path's last "."; empty
    // when there is no "Resources/" or no "." after it.
    static std::string GetResourcePath(std::string_view assetPath) {
        const size_t at = assetPath.find(ResourcesFolder);
        if (at == std::string_view::npos) return {};
        const size_t start = at + ResourcesFolder.size();
        const size_t dot = assetPath.rfind('.');
        if (dot == std::string_view::npos || dot < start) return {};
        return std::string(assetPath.substr(start, dot - start));
    }

    friend void to_json(nlohmann::json& j, const ResourceAsset& a) { j = {{"guid", a.guid}, {"path", a.path}}; }
    friend void from_json(const nlohmann::json& j, ResourceAsset& a) {
        a.guid = j.value("guid", a.guid);
        a.path = j.value("path", a.path);
    }

private:
    T* TemplateOrError() {
        T* original = LoadTemplate();
        if (!original) engine::Log::Error("Failed to get AssetLink for " + path);
        return original;
    }
    // The object the asset store knows: a component's template object.
    static engine::Object* AsObject(T* t) {
        if (!t) return nullptr;
        if constexpr (std::is_base_of_v<engine::Component, T>)
            return static_cast<engine::Component*>(t)->GetGameObject();
        else
            return t;
    }
    static T* FromObject(engine::Object* o) {
        if (auto* t = dynamic_cast<T*>(o)) return t;
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            if (auto* go = dynamic_cast<engine::GameObject*>(o)) return go->GetComponent<T>();
        }
        return nullptr;
    }

    engine::Ref<T> _loadedTemplate;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace kitchen::Tarnwick::AssetSystem
