/*
 * Merges the meshes of the added objects into one mesh in the space of a holder object and keeps
 * it in step from frame to frame. Apply makes the holder and calls Build, which gathers the
 * vertices from scratch and records in the entries their matrices, mesh versions and vertex
 * ranges. LateUpdate first tries Replace, which compares those records with the present state and
 * rewrites just the ranges of moved objects; when it returns false, Build runs again. Both write
 * vertices through Place, so a full and a partial pass agree.
 */
#include "engine/mesh/mesh_combiner.h"

#include <algorithm>

#include <glm/matrix.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"

namespace engine {

namespace {

MeshRenderer* RendererOf(GameObject* go) { return go ? go->GetComponent<MeshRenderer>() : nullptr; }

// Writes the mesh's vertices (and normals, when the combined mesh has them)
// as the matrix places them.
void Place(const Mesh& mesh, const Matrix4x4& placed, bool withNormals, Vector3* positions, Vector3* normals) {
    // Copied and read once: the writes below could alias the matrix and the
    // mesh's arrays as far as the compiler knows, which had it reload them
    // for every vertex.
    const Matrix4x4 m = placed;
    const std::vector<Vector3>& vertices = mesh.GetVertices();
    const Vector3* v = vertices.data();
    const size_t count = vertices.size();
    // The w of 1 lets the matrix's translation act on positions; the normals below go through the
    // 3x3 part alone and are not shifted.
    for (size_t i = 0; i < count; ++i) positions[i] = Vector3(m * Vector4(v[i], 1.0f));
    if (!withNormals) return;
    // The inverse transpose keeps a normal at right angles to its surface under uneven scale. It
    // also changes the length, so the results are normalized again.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    // A mesh without normals still owns a range of the combined array, which is then filled with
    // zero vectors.
    const Vector3* n = mesh.GetNormals().empty() ? nullptr : mesh.GetNormals().data();
    size_t i = 0;
#if defined(__SSE2__)
    // Four normals at a time through the same operations in the same order
    // as the loop below, so the results are the same to the bit; the square
    // root and the division dominate and each takes four at once.
    const glm::mat3& nm = normalMatrix;
    // glm indexes by column first, so m10 is column 1, row 0, and the sum for tx runs along row 0:
    // m00, m10, m20.
    const __m128 m00 = _mm_set1_ps(nm[0][0]), m01 = _mm_set1_ps(nm[0][1]), m02 = _mm_set1_ps(nm[0][2]);
    const __m128 m10 = _mm_set1_ps(nm[1][0]), m11 = _mm_set1_ps(nm[1][1]), m12 = _mm_set1_ps(nm[1][2]);
    const __m128 m20 = _mm_set1_ps(nm[2][0]), m21 = _mm_set1_ps(nm[2][1]), m22 = _mm_set1_ps(nm[2][2]);
    const __m128 zero = _mm_setzero_ps();
    for (; i + 4 <= count; i += 4) {
        __m128 x = zero, y = zero, z = zero;
        if (n) {
            x = _mm_setr_ps(n[i].x, n[i + 1].x, n[i + 2].x, n[i + 3].x);
            y = _mm_setr_ps(n[i].y, n[i + 1].y, n[i + 2].y, n[i + 3].y);
            z = _mm_setr_ps(n[i].z, n[i + 1].z, n[i + 2].z, n[i + 3].z);
        }
        const __m128 tx = _mm_add_ps(_mm_add_ps(_mm_mul_ps(m00, x), _mm_mul_ps(m10, y)), _mm_mul_ps(m20, z));
        const __m128 ty = _mm_add_ps(_mm_add_ps(_mm_mul_ps(m01, x), _mm_mul_ps(m11, y)), _mm_mul_ps(m21, z));
        const __m128 tz = _mm_add_ps(_mm_add_ps(_mm_mul_ps(m02, x), _mm_mul_ps(m12, y)), _mm_mul_ps(m22, z));
        const __m128 length =
            _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(tx, tx), _mm_mul_ps(ty, ty)), _mm_mul_ps(tz, tz)));
        // The division runs in all four lanes, so a zero normal yields NaN there. The mask drops
        // that lane's quotient and keeps the undivided zero instead, as the scalar loop's length
        // test does.
        const __m128 unit = _mm_cmpgt_ps(length, zero);
        const auto pick = [&](__m128 t) {
            return _mm_or_ps(_mm_and_ps(unit, _mm_div_ps(t, length)), _mm_andnot_ps(unit, t));
        };
        alignas(16) float ox[4], oy[4], oz[4];
        _mm_store_ps(ox, pick(tx));
        _mm_store_ps(oy, pick(ty));
        _mm_store_ps(oz, pick(tz));
        for (size_t k = 0; k < 4; ++k) normals[i + k] = Vector3(ox[k], oy[k], oz[k]);
    }
#endif
    // Takes what the groups of four left over: with 10 vertices the block above does 0 to 7 and
    // this loop 8 and 9. Without SSE2 it does them all.
    for (; i < count; ++i) {
        const Vector3 turned = normalMatrix * (n ? n[i] : Vector3(0.0f));
        const float length = glm::length(turned);
        normals[i] = length > 0.0f ? turned / length : turned;
    }
}

}  // namespace

void MeshCombiner::SetMaterials(const std::vector<Material*>& materials) {
    materials_.clear();
    for (Material* m : materials) materials_.emplace_back(m);
}

void MeshCombiner::AddObjects(const std::vector<GameObject*>& objects) {
    for (GameObject* go : objects) {
        // Entries are pushed one by one, so an object listed twice in the same call is caught here
        // as well.
        if (!go || Contains(go->GetInstanceID())) continue;
        auto* filter = go->GetComponent<MeshFilter>();
        MeshRenderer* renderer = RendererOf(go);
        if (!filter || !renderer) continue;
        // Switched off at once rather than at Apply, so the object is not drawn until a build
        // takes in its mesh.
        renderer->SetEnabled(false);
        Entry entry;
        entry.object = go;
        // Kept beside the reference so that DeleteObjects can still find the entry once the object
        // is gone.
        entry.id = go->GetInstanceID();
        entries_.push_back(std::move(entry));
    }
}

void MeshCombiner::DeleteObjects(const std::vector<int64_t>& ids) {
    for (int64_t id : ids) {
        const auto found =
            std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (found == entries_.end()) continue;
        // A dead object has no renderer to switch back on; its entry is erased all the same.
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
    // An entry whose object has died does not count, even though it stays in the list until the
    // next Build.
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
    // Dead objects go first, since the loops below use the remaining ones without a check.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.object; }),
                   entries_.end());
    GameObject* holder = holder_.Get();
    if (!holder) return;
    std::vector<Material*> materials;
    for (const auto& m : materials_) materials.push_back(m.Get());
    renderer_->SetSharedMaterials(materials);
    builtMaterials_ = materials;

    // At least one sub-mesh exists even with an empty material set, because slot 0 takes the
    // triangles whose material is not found.
    const size_t subMeshCount = std::max<size_t>(materials.size(), 1);
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::vector<int>> subMeshes(subMeshCount);
    holderPlaced_ = holder->GetTransform()->LocalToWorldMatrix();
    // Vertices are stored relative to the holder, whose own matrix puts them back in the world
    // when drawn. With the holder at x = 10 and an object at x = 12, both unrotated and unscaled,
    // the object's origin is stored at x = 2.
    const Matrix4x4 toHolder = glm::inverse(holderPlaced_);
    bool anyNormals = false, anyUv = false, anyColors = false;
    for (Entry& e : entries_) {
        // A first pass finds which streams are needed, as a stream must cover all vertices or
        // none. If one object has colours, those without get white; missing uvs become zero.
        const Mesh* mesh = e.object->GetComponent<MeshFilter>()->GetSharedMesh();
        if (!mesh) continue;
        anyNormals |= !mesh->GetNormals().empty();
        anyUv |= !mesh->GetUV().empty();
        anyColors |= !mesh->GetColors().empty();
    }
    anyNormals_ = anyNormals;
    for (Entry& e : entries_) {
        GameObject* go = e.object.Get();
        e.placed = go->GetTransform()->LocalToWorldMatrix();
        Mesh* mesh = go->GetComponent<MeshFilter>()->GetSharedMesh();
        e.mesh = mesh;
        e.meshVersion = mesh ? mesh->GetVersion() : 0;
        // Replace later writes straight into this range, so it must match where the vertices go.
        // An object without a mesh gets an empty range.
        e.first = positions.size();
        e.count = mesh ? mesh->GetVertices().size() : 0;
        if (!mesh) continue;
        const std::vector<Material*> own = go->GetComponent<MeshRenderer>()->GetSharedMaterials();
        e.materials = own;
        const int first = static_cast<int>(positions.size());
        const auto& v = mesh->GetVertices();
        positions.resize(positions.size() + v.size());
        if (anyNormals) normals.resize(positions.size());
        // The pointers are taken after the resize, which may move the arrays.
        Place(*mesh, toHolder * e.placed, anyNormals, positions.data() + first,
              anyNormals ? normals.data() + first : nullptr);
        for (size_t i = 0; i < v.size(); ++i) {
            if (anyUv) uv.push_back(mesh->GetUV().empty() ? Vector2(0.0f) : mesh->GetUV()[i]);
            if (anyColors) colors.push_back(mesh->GetColors().empty() ? Color::White : mesh->GetColors()[i]);
        }
        for (int s = 0; s < mesh->GetSubMeshCount(); ++s) {
            // Sub-meshes beyond the object's last material use that last one: with two materials,
            // sub-mesh 3 takes own[1].
            Material* material = own.empty() ? nullptr : own[std::min<size_t>(size_t(s), own.size() - 1)];
            const auto slot = std::find(materials.begin(), materials.end(), material);
            auto& target = subMeshes[slot == materials.end() ? 0 : size_t(slot - materials.begin())];
            // Indices are shifted past the vertices already gathered: with first at 24, index 3
            // becomes 27.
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
    // Read after the last write, so that Replace does not take this build's own changes for
    // someone else's.
    builtVersion_ = mesh->GetVersion();
    built_ = true;
}

bool MeshCombiner::Replace() {
    // The caller must have checked that the holder is alive. A moved holder shifts every stored
    // vertex relative to it, so it calls for a full build.
    if (holder_->GetTransform()->LocalToWorldMatrix() != holderPlaced_) return false;
    Mesh* combined = mesh_.Get();
    if (!combined || combined->GetVersion() != builtVersion_) return false;
    std::vector<Entry*> moved;
    for (Entry& e : entries_) {
        if (!e.object) return false;
        const Matrix4x4 placed = e.object->GetTransform()->LocalToWorldMatrix();
        if (placed != e.placed) moved.push_back(&e);
    }
    // With nothing moved the frame ends here, before the costlier comparisons of meshes and
    // materials.
    if (moved.empty()) return true;
    // A build would also take up what else changed: leave that to it.
    for (const Entry& e : entries_) {
        GameObject* go = e.object.Get();
        const auto* filter = go->GetComponent<MeshFilter>();
        if (!filter) return false;
        const Mesh* mesh = filter->GetSharedMesh();
        // For an object now without a mesh, a count above zero means its old vertices are still in
        // the combined mesh, so a build must drop them.
        if (mesh != e.mesh.Get() || (mesh ? mesh->GetVersion() != e.meshVersion : e.count > 0)) return false;
        if (!mesh) continue;
        const auto* renderer = go->GetComponent<MeshRenderer>();
        if (!renderer || renderer->GetSharedMaterials() != e.materials) return false;
    }
    // Covers a new set from SetMaterials as well as a material that died, whose reference no
    // longer gives the pointer used in the build.
    if (materials_.size() != builtMaterials_.size()) return false;
    for (size_t i = 0; i < materials_.size(); ++i)
        if (materials_[i].Get() != builtMaterials_[i]) return false;
    if (!renderer_ || renderer_->GetSharedMaterials() != builtMaterials_) return false;
    std::vector<Vector3> positions = combined->GetVertices();
    std::vector<Vector3> normals = combined->GetNormals();
    const Matrix4x4 toHolder = glm::inverse(holderPlaced_);
    for (Entry* e : moved) {
        // Recorded even for an object without a mesh; otherwise it would count as moved again in
        // every later frame.
        e->placed = e->object->GetTransform()->LocalToWorldMatrix();
        if (!e->mesh) continue;
        // The mesh version was found unchanged above, so the vertex count still fits the recorded
        // range.
        Place(*e->mesh.Get(), toHolder * e->placed, anyNormals_, positions.data() + e->first,
              anyNormals_ ? normals.data() + e->first : nullptr);
    }
    combined->SetVertices(std::move(positions));
    if (anyNormals_) combined->SetNormals(std::move(normals));
    combined->RecalculateBounds();
    builtVersion_ = combined->GetVersion();
    return true;
}

void MeshCombiner::LateUpdate() {
    if (built_ && holder_ && !Replace()) Build();
}

void MeshCombiner::DestroyCombinedMesh() {
    // Renderers are restored while the entries still exist. The material set is kept, so objects
    // can be added and applied again, and a second call, as from OnDestroy, finds nothing left to
    // do.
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
