#pragma once

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

// The mesh an object draws. The shared mesh may be a template's asset and is
// never edited through the filter: GetMesh copies it on first access and the
// filter edits its own copy from then on. A copy the filter made is destroyed
// with it; a clone of the filter gets a copy of its own.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other);
    ~MeshFilter() override;

    Mesh* GetSharedMesh() const { return mesh_.Get(); }
    void SetSharedMesh(Mesh* mesh);
    // The filter's own mesh (a new empty one when there is none).
    Mesh* GetMesh();
    // Makes mesh the filter's own as it is (no copy is made).
    void SetMesh(Mesh* mesh);

protected:
    void OnDestroy() override { DropInstance(); }

private:
    enum class Kind { Shared, Assigned, Instance };
    void DropInstance();

    Ref<Mesh> mesh_;
    Kind kind_ = Kind::Shared;
};

}  // namespace engine
