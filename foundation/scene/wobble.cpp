/*
 * Derives a tilt and a fill height from a liquid transform and feeds them to the shader through
 * the renderer's property block. SetLiquidTransform stores both before it calls
 * RotateWaterSurface, which reads the stored values to place the optional surface object.
 */
#include "foundation/scene/wobble.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/shader.h"

namespace kitchen {
namespace {

constexpr float kRad2Deg = 57.29578f;
const engine::Vector3 kUp(0.0f, 1.0f, 0.0f);

int WobbleX() {
    static const int id = engine::Shader::PropertyToID("_WobbleX");
    return id;
}
int WobbleZ() {
    static const int id = engine::Shader::PropertyToID("_WobbleZ");
    return id;
}
int FillAmountId() {
    static const int id = engine::Shader::PropertyToID("_FillAmount");
    return id;
}

}  // namespace

void Wobble::Start() {
    _cachedRenderer = GetComponent<engine::Renderer>();
    _cachedMeshFilter = GetComponent<engine::MeshFilter>();
    _materialPropertyBlock = engine::MaterialPropertyBlock();
}

void Wobble::Update() {
    _time += engine::Time::DeltaTime();
}

engine::Renderer* Wobble::CachedRenderer() {
    if (!_cachedRenderer) _cachedRenderer = GetComponent<engine::Renderer>();
    return _cachedRenderer.Get();
}

void Wobble::SetLiquidTransform(const engine::Transform* liquidTransform) {
    if (!liquidTransform) return;
    const engine::Quaternion r = liquidTransform->GetRotation();
    // For a 30 degree turn about z, up.x is -0.5, the negated sine of the angle.
    const engine::Vector3 up = r * kUp;
    _wobbleAmountX = up.x;
    _wobbleAmountZ = up.z;
    const engine::Vector3 w = r * _wobbleAmount;
    // A difference of world heights, which replaces any value given to SetFillAmount.
    fillAmount = liquidTransform->GetPosition().y - GetTransform()->GetPosition().y;
    if (engine::Renderer* renderer = CachedRenderer()) {
        renderer->GetPropertyBlock(_materialPropertyBlock);
        _materialPropertyBlock.SetFloat(WobbleX(), w.x);
        _materialPropertyBlock.SetFloat(WobbleZ(), w.z);
        _materialPropertyBlock.SetFloat(FillAmountId(), -fillAmount);
        renderer->SetPropertyBlock(_materialPropertyBlock);
    }
    if (waterSurfaceTransform) RotateWaterSurface();
}

void Wobble::RotateWaterSurface() {
    engine::Transform* surface = waterSurfaceTransform.Get();
    if (!surface) return;
    // Treats the stored sines as radians, which is close for small tilts: -0.5 gives about 28.6
    // degrees for a true 30.
    surface->SetRotation(engine::math::Euler(_wobbleAmountZ * kRad2Deg, 0.0f, -_wobbleAmountX * kRad2Deg));
    // Returning to the parent's origin first stops the fill offset from adding up over repeated
    // calls.
    surface->SetLocalPosition(engine::Vector3(0.0f));
    surface->SetPosition(surface->GetPosition() + fillAmount * kUp);
}

}  // namespace kitchen
