/*
 * Stores a material's values in three maps (floats, vectors, textures) keyed by the integer ids
 * that Shader::PropertyToID gives for names. The name overloads resolve the id and then work as
 * the id overloads do. Setters create the entry they write, while getters search with find, so
 * reading a property never brings it into being. The factories pass each new material to
 * RuntimeAssets::Adopt and return the pointer it gives back.
 */
#include "engine/render/material.h"

#include <memory>
#include <utility>

#include "engine/render/runtime_assets.h"
#include "engine/render/shader.h"
#include "engine/util/log.h"

namespace engine {
namespace {
// Resolved once during static initialisation, so the shorthand accessors at the end skip the name
// lookup.
const int kColor = Shader::PropertyToID("_Color");
const int kMainTex = Shader::PropertyToID("_MainTex");
}  // namespace

Material::Material(std::string shaderName) : shader_(std::move(shaderName)) { SetName("Material"); }

// Members are listed by hand, so a field added to the class must be added here too or copies
// silently get its default. The maps become independent, but their texture slots still refer to
// the same textures.
Material::Material(const Material& other)
    : Object(other),
      shader_(other.shader_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      textures_(other.textures_),
      renderQueue_(other.renderQueue_) {}

Material* Material::Create(std::string shaderName, std::string name) {
    auto m = std::make_unique<Material>(std::move(shaderName));
    m->SetName(std::move(name));
    return RuntimeAssets::Adopt(std::move(m));
}

Material* Material::CreateCopy(const Material& source) {
    auto m = std::make_unique<Material>(source);
    // The suffix is added on every copy: copying "Wood (Instance)" gives "Wood (Instance)
    // (Instance)".
    m->SetName(source.GetName() + " (Instance)");
    return RuntimeAssets::Adopt(std::move(m));
}

void Material::Missing(int id, const char* kind) const {
    Log::Warning("Material '" + GetName() + "' doesn't have a " + kind + " property '" + Shader::PropertyName(id) +
                 "'");
}

// True for a value of whichever kind, so it doesn't promise that a given getter will succeed: an
// id set only as a colour passes here, yet GetFloat warns and returns 0.
bool Material::HasProperty(int id) const {
    return floats_.count(id) != 0 || vectors_.count(id) != 0 || textures_.count(id) != 0;
}
bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
float Material::GetFloat(int id) const {
    if (auto it = floats_.find(id); it != floats_.end()) return it->second;
    Missing(id, "float");
    return 0.0f;
}
float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }

void Material::SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
Color Material::GetColor(int id) const {
    if (auto it = vectors_.find(id); it != vectors_.end()) return {it->second.x, it->second.y, it->second.z, it->second.w};
    Missing(id, "color");
    return Color::Clear;
}
Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

void Material::SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
Vector4 Material::GetVector(int id) const {
    if (auto it = vectors_.find(id); it != vectors_.end()) return it->second;
    Missing(id, "vector");
    return Vector4(0.0f);
}
Vector4 Material::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }

// Replaces only the texture, so an offset and scale set earlier stay. A null value still leaves a
// slot, after which HasProperty is true and GetTexture no longer warns.
void Material::SetTexture(int id, Texture* value) { textures_[id].texture = Ref<Texture>(value); }
void Material::SetTexture(std::string_view name, Texture* value) { SetTexture(Shader::PropertyToID(name), value); }
Texture* Material::GetTexture(int id) const {
    if (auto it = textures_.find(id); it != textures_.end()) return it->second.texture.Get();
    Missing(id, "texture");
    return nullptr;
}
Texture* Material::GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

// Works before a texture is set: the new slot starts with scale 1 and no texture, and a later
// SetTexture fills it in.
void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    textures_[Shader::PropertyToID(name)].offset = offset;
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    if (auto it = textures_.find(id); it != textures_.end()) return it->second.offset;
    Missing(id, "texture");
    return Vector2(0.0f);
}
void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    textures_[Shader::PropertyToID(name)].scale = scale;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    if (auto it = textures_.find(id); it != textures_.end()) return it->second.scale;
    Missing(id, "texture");
    // One, matching the scale of a fresh slot, where the offset falls back to zero.
    return Vector2(1.0f);
}

// Without a "_Color" value this warns and gives Color::Clear, not white.
Color Material::GetColor() const { return GetColor(kColor); }
void Material::SetColor(const Color& value) { SetColor(kColor, value); }
Texture* Material::GetMainTexture() const { return GetTexture(kMainTex); }
void Material::SetMainTexture(Texture* value) { SetTexture(kMainTex, value); }

}  // namespace engine
