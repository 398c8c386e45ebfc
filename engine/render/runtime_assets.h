#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/object.h"

namespace engine {

// Owns the assets that code makes while the game runs: mesh and material
// instances, textures, sprites, clips, mixers. Destroy(asset) ends one (its
// handles read null after the frame's destroy pass); its memory is freed at
// the start of the next frame, and Engine::Reset frees every one.
class RuntimeAssets {
public:
    template <class T>
    static T* Adopt(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        AdoptObject(std::unique_ptr<Object>(std::move(asset)));
        return raw;
    }
    static Object* AdoptObject(std::unique_ptr<Object> asset);
    // Assets held that are still alive.
    static size_t LiveCount();
};

}  // namespace engine
