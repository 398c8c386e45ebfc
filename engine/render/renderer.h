#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/util/math.h"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };
enum class ReflectionProbeUsage { Off = 0, BlendProbes = 1, BlendProbesAndSkybox = 2, Simple = 3 };
enum class MotionVectorGenerationMode { Camera = 0, Object = 1, ForceNoMotion = 2 };

// What draws an object: its material slots, its per-renderer property block
// and its shadow and probe switches. Nothing is drawn headless; the state is
// what a window would draw. Enabled is the component's enabled flag.
//
// Material slots are shared (the same asset as everyone else), or the
// renderer's own: GetMaterial/GetMaterials copy a shared material on first
// access, and that copy is edited from then on. Copies the renderer made are
// destroyed with it; a clone of the renderer gets copies of its own.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    Material* GetSharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> GetSharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    int GetMaterialCount() const { return static_cast<int>(slots_.size()); }

    // The renderer's own material of slot 0, copied from the shared one on
    // first access; none when there is no material.
    Material* GetMaterial();
    // Makes material the renderer's own slot 0 as it is (no copy is made).
    void SetMaterial(Material* material);
    std::vector<Material*> GetMaterials();

    // The block is copied in and out; writing an empty block clears it.
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // The value a draw of material slot 0 uses: the block's, else the
    // material's; none when neither has it.
    std::optional<float> ResolveFloat(std::string_view name) const;
    std::optional<Color> ResolveColor(std::string_view name) const;
    std::optional<Vector4> ResolveVector(std::string_view name) const;
    Texture* ResolveTexture(std::string_view name) const;

    // World-space box of what is drawn; the object's position with no size
    // when there is no geometry.
    Bounds GetBounds() const;

    // The renderers enabled on active objects, in the order they were
    // enabled: what a frame draws, without walking every object.
    static std::vector<Renderer*> AllEnabled();

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
    MotionVectorGenerationMode motionVectorGenerationMode = MotionVectorGenerationMode::Object;
    bool allowOcclusionWhenDynamic = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Box of the geometry in the renderer's own space, when it has one.
    virtual std::optional<Bounds> LocalBounds() const { return std::nullopt; }
    // The space LocalBounds is in (the object's own transform by default).
    virtual const Transform* BoundsSpace() const;

private:
    enum class SlotKind { Shared, Assigned, Instance };
    struct Slot {
        Ref<Material> material;
        SlotKind kind = SlotKind::Shared;
    };
    Material* OwnSlot(size_t index);
    void DropInstance(Slot& slot);

    // Closes up the holes switched-off renderers left in the enabled list.
    static void CloseEnabledHoles();

    std::vector<Slot> slots_;
    MaterialPropertyBlock block_;
    // Where this renderer stands in the enabled list while it is enabled.
    size_t enabledSlot_ = static_cast<size_t>(-1);
};

}  // namespace engine
