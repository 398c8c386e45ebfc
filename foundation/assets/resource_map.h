#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace kitchen {

// Something listed in a ResourceMap under its key.
class IResource {
public:
    virtual ~IResource() = default;
    virtual std::string ResourceKey() const = 0;
};

// Authored templates looked up by their key; the first entry of a key wins.
template <class T>
class ResourceMap {
public:
    std::vector<engine::Ref<T>> resourceTemplates;

    // Builds the map once.
    void Initialize() {
        if (resourcesMap) return;
        resourcesMap.emplace();
        const size_t count = resourceTemplates.size();
        for (size_t i = 0; i < count; ++i) {
            T* entry = resourceTemplates[i].Get();
            if (!entry) continue;
            std::string key = static_cast<const IResource*>(entry)->ResourceKey();
            if (resourcesMap->contains(key)) continue;
            resourcesMap->emplace(key, engine::Ref<T>(entry));
            resourcesNames.push_back(std::move(key));
        }
    }

    const std::map<std::string, engine::Ref<T>>& ResourcesMap() {
        Initialize();
        return *resourcesMap;
    }
    // The keys in the order they were added; empty until the map is built.
    const std::vector<std::string>& ResourcesNames() const { return resourcesNames; }

    T* GetResource(const std::string& key) {
        Initialize();
        auto it = resourcesMap->find(key);
        return it == resourcesMap->end() ? nullptr : it->second.Get();
    }

private:
    std::optional<std::map<std::string, engine::Ref<T>>> resourcesMap;
    std::vector<std::string> resourcesNames;
};

}  // namespace kitchen
