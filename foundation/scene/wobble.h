#pragma once

#include "engine/core/component.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/util/math.h"

namespace kitchen {

// Drives the liquid surface of a vessel: the liquid shader's wobble and
// fill values, and an optional flat surface object kept level with the
// liquid's tilt at the fill height. The vessel's liquid controller sets the
// fill and calls SetLiquidTransform every frame with its tilting transform.
class Wobble : public engine::Component {
public:
    // Optional flat surface object.
    engine::Ref<engine::Transform> waterSurfaceTransform;
    // Height of the liquid above the object's origin.
    float fillAmount = 0.0f;
    // Amplitude of the wobble (zero unless authored).
    engine::Vector3 _wobbleAmount{0.0f};

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value; }
    void SetLiquidTransform(const engine::Transform* liquidTransform);
    // Levels the surface object with the last liquid tilt at the fill height.
    void RotateWaterSurface();
    void StartWobble() {}
    void StopWobble() {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::Renderer* CachedRenderer();

    engine::Ref<engine::Renderer> _cachedRenderer;
    engine::Ref<engine::MeshFilter> _cachedMeshFilter;
    engine::MaterialPropertyBlock _materialPropertyBlock;
    float _wobbleAmountX = 0.0f;
    float _wobbleAmountZ = 0.0f;
    float _time = 0.5f;
};

}  // namespace kitchen
