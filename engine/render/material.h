#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/util/math.h"

namespace engine {

// A shader name and its named values: floats, colours and vectors (one
// slot per name, a colour reads as a vector and back) and textures with
// their offset and scale. A material has a property once a value was set
// for it; reading one it lacks logs a warning and gives the default.
class Material : public Object {
public:
    explicit Material(std::string shaderName = "Standard");
    // A new material with the same shader and values.
    Material(const Material& other);

    static Material* Create(std::string shaderName, std::string name = "Material");
    // Copy of source named "<source> (Instance)".
    static Material* CreateCopy(const Material& source);

    const std::string& GetShaderName() const { return shader_; }
    void SetShaderName(std::string shaderName) { shader_ = std::move(shaderName); }

    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const;

    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;

    void SetColor(int id, const Color& value) { vectors_[id] = Vector4(value.r, value.g, value.b, value.a); }
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;

    void SetVector(int id, const Vector4& value) { vectors_[id] = value; }
    void SetVector(std::string_view name, const Vector4& value);
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const;

    void SetTexture(int id, Texture* value);
    void SetTexture(std::string_view name, Texture* value);
    Texture* GetTexture(int id) const;
    Texture* GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view name) const;

    // The material's colour is "_Color", its main texture "_MainTex".
    Color GetColor() const;
    void SetColor(const Color& value);
    Texture* GetMainTexture() const;
    void SetMainTexture(Texture* value);

    // Draw order; -1 means the shader's own (geometry, 2000).
    int GetRenderQueue() const { return renderQueue_ < 0 ? 2000 : renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue < -1 ? -1 : queue; }

    struct TextureSlot {
        Ref<Texture> texture;
        Vector2 offset{0.0f, 0.0f};
        Vector2 scale{1.0f, 1.0f};
    };
    const std::map<int, float>& Floats() const { return floats_; }
    const std::map<int, Vector4>& Vectors() const { return vectors_; }
    const std::map<int, TextureSlot>& Textures() const { return textures_; }

private:
    void Missing(int id, const char* kind) const;

    std::string shader_;
    std::map<int, float> floats_;
    std::map<int, Vector4> vectors_;
    std::map<int, TextureSlot> textures_;
    int renderQueue_ = -1;
};

}  // namespace engine
