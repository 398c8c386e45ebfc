/*
 * Tracks through kind_ who owns the mesh in mesh_: only an Instance, made by GetMesh or by cloning
 * one, is destroyed by the filter. Shared becomes Instance on the first GetMesh, while an Assigned
 * mesh is edited in place and left alive. Replacing the mesh drops the old instance first.
 */
#include "engine/render/mesh_filter.h"

#include "engine/core/game_object.h"

namespace engine {

MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_), kind_(other.kind_) {
    // Without this copy both filters would destroy the same mesh.
    if (kind_ == Kind::Instance && mesh_) mesh_ = Ref<Mesh>(Mesh::CreateCopy(*mesh_));
}

MeshFilter::~MeshFilter() { DropInstance(); }

void MeshFilter::DropInstance() {
    if (kind_ == Kind::Instance)
        if (Mesh* m = mesh_.Get()) DestroyImmediate(m);
}

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    // Returning here keeps DropInstance from destroying the very mesh being set; an Instance stays
    // one, so the filter still destroys it.
    if (mesh == mesh_.Get()) {
        if (kind_ == Kind::Assigned) kind_ = Kind::Shared;
        return;
    }
    DropInstance();
    mesh_ = Ref<Mesh>(mesh);
    kind_ = Kind::Shared;
}

Mesh* MeshFilter::GetMesh() {
    if (kind_ != Kind::Shared && mesh_) return mesh_.Get();
    Mesh* copy = nullptr;
    if (Mesh* shared = mesh_.Get()) {
        copy = Mesh::CreateCopy(*shared);
        copy->SetName(shared->GetName() + " Instance");
    } else {
        copy = Mesh::Create("Mesh Instance");
    }
    mesh_ = Ref<Mesh>(copy);
    kind_ = Kind::Instance;
    return copy;
}

void MeshFilter::SetMesh(Mesh* mesh) {
    if (mesh == mesh_.Get()) {
        if (kind_ == Kind::Shared) kind_ = Kind::Assigned;
        return;
    }
    DropInstance();
    mesh_ = Ref<Mesh>(mesh);
    kind_ = Kind::Assigned;
}

}  // namespace engine
