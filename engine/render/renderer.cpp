/*
 * Manages a renderer's place in the global enabled list, the ownership of its material slots, and
 * the values and box a draw would use. OnEnable appends to the list, OnDisable blanks the entry
 * through the stored slot index, and AllEnabled compacts before returning a snapshot. Slots turn
 * from Shared to Instance when a material is first requested for editing, and only Instance
 * materials are destroyed here. The Resolve methods look in the property block first and then in
 * the material of slot 0, without making a copy.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/shader.h"

namespace engine {

namespace {
// In the order they were enabled. A renderer switched off leaves a hole at
// its slot rather than shifting every later one, so switching many off (a
// podium of cooks dressed or taken down) stays linear; holes are closed up,
// in order, once they are half the list or when the list is read.
struct EnabledRenderers {
    std::vector<Ref<Renderer>> list;
    size_t holes = 0;
};
EnabledRenderers& Enabled() {
    // Built on first use, so it exists even for a renderer enabled during static initialisation.
    static EnabledRenderers renderers;
    return renderers;
}
constexpr size_t kNoSlot = static_cast<size_t>(-1);
}  // namespace

void Renderer::OnEnable() {
    auto& enabled = Enabled();
    enabledSlot_ = enabled.list.size();
    enabled.list.emplace_back(this);
}

void Renderer::OnDisable() {
    auto& enabled = Enabled();
    // kNoSlot is larger than any list size, so a renderer that is not in the list changes nothing
    // here.
    if (enabledSlot_ < enabled.list.size()) {
        enabled.list[enabledSlot_] = Ref<Renderer>();
        ++enabled.holes;
    }
    enabledSlot_ = kNoSlot;
    // With 5 entries, 2 holes stay (4 > 5 fails) and a third closes them all (6 > 5).
    if (enabled.holes * 2 > enabled.list.size()) CloseEnabledHoles();
}

void Renderer::CloseEnabledHoles() {
    auto& enabled = Enabled();
    // Entries of renderers destroyed without being switched off (a reset) go too.
    auto& all = enabled.list;
    all.erase(std::remove_if(all.begin(), all.end(), [](const Ref<Renderer>& r) { return !r; }), all.end());
    // Positions have shifted, so each stored index is rewritten; a stale one would make a later
    // OnDisable blank another renderer's entry. The erase above has removed the null entries, so
    // each dereference has a target.
    for (size_t i = 0; i < all.size(); ++i) all[i]->enabledSlot_ = i;
    enabled.holes = 0;
}

std::vector<Renderer*> Renderer::AllEnabled() {
    CloseEnabledHoles();
    const auto& all = Enabled().list;
    std::vector<Renderer*> out;
    out.reserve(all.size());
    // A renderer waiting to be destroyed stays in the list but is left out of the result.
    for (const Ref<Renderer>& r : all)
        if (Renderer* renderer = r.Get(); renderer && !renderer->IsDestroyRequested()) out.push_back(renderer);
    return out;
}

// enabledSlot_ is not copied: the clone is not in the list until its own OnEnable.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      shadowCastingMode(other.shadowCastingMode),
      receiveShadows(other.receiveShadows),
      lightProbeUsage(other.lightProbeUsage),
      reflectionProbeUsage(other.reflectionProbeUsage),
      motionVectorGenerationMode(other.motionVectorGenerationMode),
      allowOcclusionWhenDynamic(other.allowOcclusionWhenDynamic),
      slots_(other.slots_),
      block_(other.block_) {
    // The original's own copies stay the original's; the clone edits its own.
    for (Slot& s : slots_)
        if (s.kind == SlotKind::Instance && s.material) s.material = Ref<Material>(Material::CreateCopy(*s.material));
}

Renderer::~Renderer() {
    for (Slot& s : slots_) DropInstance(s);
}

void Renderer::OnDestroy() {
    for (Slot& s : slots_) DropInstance(s);
}

void Renderer::DropInstance(Slot& slot) {
    if (slot.kind == SlotKind::Instance)
        if (Material* m = slot.material.Get()) DestroyImmediate(m);
}

Material* Renderer::GetSharedMaterial() const { return slots_.empty() ? nullptr : slots_[0].material.Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (slots_.empty()) slots_.resize(1);
    // Must precede the assignment, which overwrites the slot's reference to the copy to destroy.
    DropInstance(slots_[0]);
    slots_[0] = Slot{Ref<Material>(material), SlotKind::Shared};
}

std::vector<Material*> Renderer::GetSharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(slots_.size());
    for (const Slot& s : slots_) out.push_back(s.material.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    for (Slot& s : slots_) DropInstance(s);
    slots_.clear();
    for (Material* m : materials) slots_.push_back(Slot{Ref<Material>(m), SlotKind::Shared});
}

Material* Renderer::OwnSlot(size_t index) {
    Slot& s = slots_[index];
    if (s.kind != SlotKind::Shared) return s.material.Get();
    Material* shared = s.material.Get();
    // An empty slot stays Shared, so a material set later through SetSharedMaterial is still
    // copied on first access.
    if (!shared) return nullptr;
    s.material = Ref<Material>(Material::CreateCopy(*shared));
    s.kind = SlotKind::Instance;
    return s.material.Get();
}

Material* Renderer::GetMaterial() { return slots_.empty() ? nullptr : OwnSlot(0); }

void Renderer::SetMaterial(Material* material) {
    if (slots_.empty()) slots_.resize(1);
    DropInstance(slots_[0]);
    slots_[0] = Slot{Ref<Material>(material), SlotKind::Assigned};
}

std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> out;
    out.reserve(slots_.size());
    // Empty slots yield null, so indexes in the result match slot indexes.
    for (size_t i = 0; i < slots_.size(); ++i) out.push_back(OwnSlot(i));
    return out;
}

std::optional<float> Renderer::ResolveFloat(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    // Presence decides, not value: a block value of 0 wins over 0.8 in the material.
    if (block_.HasFloat(id)) return block_.GetFloat(id);
    const Material* m = GetSharedMaterial();
    if (m && m->Floats().count(id)) return m->Floats().at(id);
    return std::nullopt;
}

std::optional<Vector4> Renderer::ResolveVector(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    if (block_.HasVector(id)) return block_.GetVector(id);
    const Material* m = GetSharedMaterial();
    if (m && m->Vectors().count(id)) return m->Vectors().at(id);
    return std::nullopt;
}

std::optional<Color> Renderer::ResolveColor(std::string_view name) const {
    auto v = ResolveVector(name);
    if (!v) return std::nullopt;
    return Color(v->x, v->y, v->z, v->w);
}

Texture* Renderer::ResolveTexture(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    // A null texture set in the block counts as set, so the material's texture is not used.
    if (block_.HasTexture(id)) return block_.GetTexture(id);
    const Material* m = GetSharedMaterial();
    if (m && m->Textures().count(id)) return m->Textures().at(id).texture.Get();
    return nullptr;
}

const Transform* Renderer::BoundsSpace() const { return GetTransform(); }

Bounds Renderer::GetBounds() const {
    const Transform* space = BoundsSpace();
    Bounds out;
    auto local = LocalBounds();
    if (!space) return out;
    if (!local) {
        out.center = space->GetPosition();
        return out;
    }
    const Vector3 lo = local->min(), hi = local->max();
    bool first = true;
    // All 8 corners are transformed, since a rotation can make any of them the outermost. The bits
    // of i choose the side: 5 (binary 101) takes hi.x, lo.y, hi.z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const Vector3 w = space->TransformPoint(corner);
        // The first corner replaces the default box; encapsulating into that would stretch the
        // result to include it.
        if (first) {
            out.SetMinMax(w, w);
            first = false;
        } else {
            out.Encapsulate(w);
        }
    }
    return out;
}

}  // namespace engine
