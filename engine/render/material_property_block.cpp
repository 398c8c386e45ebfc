/*
 * Resolves property names to ids through Shader::PropertyToID and passes them to the int
 * overloads, so a value set by name can be read by id and the other way round. Floats, vectors and
 * textures sit in three separate maps, so one id may hold a value in each at once. Reads use find
 * rather than operator[], which keeps a lookup from adding an entry that HasProperty and isEmpty
 * would then report.
 */
#include "engine/render/material_property_block.h"

#include "engine/render/shader.h"

namespace engine {

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, Texture* value) {
    SetTexture(Shader::PropertyToID(name), value);
}

float MaterialPropertyBlock::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }

Vector4 MaterialPropertyBlock::GetVector(int id) const {
    auto it = vectors_.find(id);
    return it == vectors_.end() ? Vector4(0.0f) : it->second;
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }

Color MaterialPropertyBlock::GetColor(int id) const {
    // SetColor stores r, g, b, a as x, y, z, w, so a vector set as (1, 0.5, 0, 1) reads here as r
    // 1, g 0.5, b 0, a 1.
    const Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

Texture* MaterialPropertyBlock::GetTexture(int id) const {
    auto it = textures_.find(id);
    // A texture set to null also reads as null; HasTexture tells it from an unset one, because
    // SetTexture still adds the entry.
    return it == textures_.end() ? nullptr : it->second.Get();
}
Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

bool MaterialPropertyBlock::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace engine
