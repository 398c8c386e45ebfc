#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/math.h"

namespace engine {

// Draws many objects as one mesh: one sub-mesh per material of its set, the
// objects' meshes placed as the objects stand. Added objects have their own
// renderers switched off; an object taken out while it lives gets its
// renderer back. Additions and removals take effect at Apply. After that,
// the combined mesh follows its objects: when one has moved or died since
// the last build, it is built again at the end of the frame.
class MeshCombiner : public Component {
public:
    MeshCombiner() = default;
    MeshCombiner(const MeshCombiner& other) : Component(other), materials_(other.materials_) {}

    // The materials the combined mesh draws with, in order; an object's
    // sub-mesh goes to the sub-mesh of its material, or the first when the
    // set lacks it.
    void SetMaterials(const std::vector<Material*>& materials);
    const std::vector<Ref<Material>>& Materials() const { return materials_; }

    // Objects with a mesh filter and a mesh renderer join (others and those
    // already in are skipped).
    void AddObjects(const std::vector<GameObject*>& objects);
    // Takes out the objects of these instance ids; unknown ids are ignored.
    void DeleteObjects(const std::vector<int64_t>& ids);
    // The live objects in the combined mesh, in the order they joined.
    std::vector<GameObject*> Objects() const;
    bool Contains(int64_t id) const;
    // Builds the combined mesh from the objects in now.
    void Apply();

    // The object holding the combined mesh and its renderer; made by the
    // first Apply.
    GameObject* Holder() const { return holder_.Get(); }
    MeshRenderer* CombinedRenderer() const { return renderer_.Get(); }
    Mesh* CombinedMesh() const { return mesh_.Get(); }
    // Destroys the holder with its mesh; objects still in get their
    // renderers back.
    void DestroyCombinedMesh();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Entry {
        Ref<GameObject> object;
        int64_t id = 0;
        Matrix4x4 placed{1.0f};
        // What the last build took from it, and where its vertices went.
        Ref<Mesh> mesh;
        uint64_t meshVersion = 0;
        std::vector<Material*> materials;
        size_t first = 0;
        size_t count = 0;
    };
    void Build();
    // Places again the vertices of the objects that moved, when nothing
    // else changed since the last build; false when a full build is due.
    bool Replace();

    std::vector<Ref<Material>> materials_;
    // Run-time state: a clone combines nothing.
    std::vector<Entry> entries_;
    Ref<GameObject> holder_;
    Ref<MeshRenderer> renderer_;
    Ref<Mesh> mesh_;
    Matrix4x4 holderPlaced_{1.0f};
    std::vector<Material*> builtMaterials_;
    uint64_t builtVersion_ = 0;  // the combined mesh's, as the last build left it
    bool anyNormals_ = false;
    bool built_ = false;
};

}  // namespace engine
