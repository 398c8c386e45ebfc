#pragma once

#include <map>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/util/math.h"

namespace engine {

// Per-renderer shader values drawn over the renderer's shared material:
// a value set here overrides the material's, every other value of the
// material stays. A plain value: copies are independent.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value);
    void SetColor(int id, const Color& value) { vectors_[id] = Vector4(value.r, value.g, value.b, value.a); }
    void SetColor(std::string_view name, const Color& value);
    void SetVector(int id, const Vector4& value) { vectors_[id] = value; }
    void SetVector(std::string_view name, const Vector4& value);
    void SetTexture(int id, Texture* value) { textures_[id] = Ref<Texture>(value); }
    void SetTexture(std::string_view name, Texture* value);

    // Unset values read as 0, transparent black, zero and none.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const;
    Texture* GetTexture(int id) const;
    Texture* GetTexture(std::string_view name) const;

    bool HasFloat(int id) const { return floats_.count(id) != 0; }
    // Colours and vectors share one slot per name.
    bool HasVector(int id) const { return vectors_.count(id) != 0; }
    bool HasColor(int id) const { return HasVector(id); }
    bool HasTexture(int id) const { return textures_.count(id) != 0; }
    bool HasProperty(int id) const { return HasFloat(id) || HasVector(id) || HasTexture(id); }
    bool HasProperty(std::string_view name) const;

    void Clear();
    bool isEmpty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }

    const std::map<int, float>& Floats() const { return floats_; }
    const std::map<int, Vector4>& Vectors() const { return vectors_; }
    const std::map<int, Ref<Texture>>& Textures() const { return textures_; }

private:
    std::map<int, float> floats_;
    std::map<int, Vector4> vectors_;
    std::map<int, Ref<Texture>> textures_;
};

}  // namespace engine
