#include "engine/mesh/mesh_combiner.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"

namespace engine {

namespace {

MeshRenderer* RendererOf(GameObject* go) { return go ? go->GetComponent<MeshRenderer>() : nullptr; }

}  // namespace

void MeshCombiner::SetMaterials(const std::vector<Material*>& materials) {
    materials_.clear();
    for (Material* m : materials) materials_.emplace_back(m);
}

void MeshCombiner::AddObjects(const std::vector<GameObject*>& objects) {
    for (GameObject* go : objects) {
        if (!go || Contains(go->GetInstanceID())) continue;
        auto* filter = go->GetComponent<MeshFilter>();
        MeshRenderer* renderer = RendererOf(go);
        if (!filter || !renderer) continue;
        renderer->SetEnabled(false);
        entries_.push_back({Ref<GameObject>(go), go->GetInstanceID(), Matrix4x4(1.0f)});
    }
}

void MeshCombiner::DeleteObjects(const std::vector<int64_t>& ids) {
    for (int64_t id : ids) {
        const auto found =
            std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (found == entries_.end()) continue;
        if (MeshRenderer* renderer = RendererOf(found->object.Get())) renderer->SetEnabled(true);
        entries_.erase(found);
    }
}

std::vector<GameObject*> MeshCombiner::Objects() const {
    std::vector<GameObject*> out;
    for (const Entry& e : entries_)
        if (GameObject* go = e.object.Get()) out.push_back(go);
    return out;
}

bool MeshCombiner::Contains(int64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id && e.object; });
}

void MeshCombiner::Apply() {
    if (!holder_) {
        GameObject* holder = GameObject::Create(GetGameObject()->GetName() + " Combined");
        holder->AddComponent<MeshFilter>();
        renderer_ = holder->AddComponent<MeshRenderer>();
        holder_ = holder;
    }
    Build();
}

void MeshCombiner::Build() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.object; }),
                   entries_.end());
    GameObject* holder = holder_.Get();
    if (!holder) return;
    std::vector<Material*> materials;
    for (const auto& m : materials_) materials.push_back(m.Get());
    renderer_->SetSharedMaterials(materials);

    const size_t subMeshCount = std::max<size_t>(materials.size(), 1);
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::vector<int>> subMeshes(subMeshCount);
    holderPlaced_ = holder->GetTransform()->LocalToWorldMatrix();
    const Matrix4x4 toHolder = glm::inverse(holderPlaced_);
    bool anyNormals = false, anyUv = false, anyColors = false;
    for (Entry& e : entries_) {
        const Mesh* mesh = e.object->GetComponent<MeshFilter>()->GetSharedMesh();
        if (!mesh) continue;
        anyNormals |= !mesh->GetNormals().empty();
        anyUv |= !mesh->GetUV().empty();
        anyColors |= !mesh->GetColors().empty();
    }
    for (Entry& e : entries_) {
        GameObject* go = e.object.Get();
        e.placed = go->GetTransform()->LocalToWorldMatrix();
        const Mesh* mesh = go->GetComponent<MeshFilter>()->GetSharedMesh();
        if (!mesh) continue;
        const Matrix4x4 m = toHolder * e.placed;
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        const int first = static_cast<int>(positions.size());
        const auto& v = mesh->GetVertices();
        for (size_t i = 0; i < v.size(); ++i) {
            positions.push_back(Vector3(m * Vector4(v[i], 1.0f)));
            if (anyNormals) {
                const Vector3 n = mesh->GetNormals().empty() ? Vector3(0.0f) : mesh->GetNormals()[i];
                const Vector3 turned = normalMatrix * n;
                const float length = glm::length(turned);
                normals.push_back(length > 0.0f ? turned / length : turned);
            }
            if (anyUv) uv.push_back(mesh->GetUV().empty() ? Vector2(0.0f) : mesh->GetUV()[i]);
            if (anyColors) colors.push_back(mesh->GetColors().empty() ? Color::White : mesh->GetColors()[i]);
        }
        const std::vector<Material*> own = go->GetComponent<MeshRenderer>()->GetSharedMaterials();
        for (int s = 0; s < mesh->GetSubMeshCount(); ++s) {
            Material* material = own.empty() ? nullptr : own[std::min<size_t>(size_t(s), own.size() - 1)];
            const auto slot = std::find(materials.begin(), materials.end(), material);
            auto& target = subMeshes[slot == materials.end() ? 0 : size_t(slot - materials.begin())];
            for (int index : mesh->GetTriangles(s)) target.push_back(first + index);
        }
    }
    Mesh* mesh = mesh_.Get();
    if (!mesh) {
        mesh = Mesh::Create(holder->GetName());
        mesh_ = mesh;
        holder->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    }
    mesh->Clear();
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetSubMeshCount(static_cast<int>(subMeshCount));
    for (size_t s = 0; s < subMeshCount; ++s) mesh->SetTriangles(std::move(subMeshes[s]), static_cast<int>(s), false);
    mesh->RecalculateBounds();
    built_ = true;
}

bool MeshCombiner::Moved() const {
    if (holder_ && holder_->GetTransform()->LocalToWorldMatrix() != holderPlaced_) return true;
    for (const Entry& e : entries_) {
        if (!e.object) return true;
        if (e.object->GetTransform()->LocalToWorldMatrix() != e.placed) return true;
    }
    return false;
}

void MeshCombiner::LateUpdate() {
    if (built_ && holder_ && Moved()) Build();
}

void MeshCombiner::DestroyCombinedMesh() {
    for (const Entry& e : entries_)
        if (MeshRenderer* renderer = RendererOf(e.object.Get())) renderer->SetEnabled(true);
    entries_.clear();
    if (Mesh* mesh = mesh_.Get()) Destroy(mesh);
    if (GameObject* holder = holder_.Get()) Destroy(holder);
    mesh_ = nullptr;
    holder_ = nullptr;
    renderer_ = nullptr;
    built_ = false;
}

void MeshCombiner::OnDestroy() { DestroyCombinedMesh(); }

}  // namespace engine
