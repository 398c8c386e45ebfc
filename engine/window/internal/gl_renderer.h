#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"
#include "engine/window/internal/font.h"

namespace engine::detail {

// Draws a DrawList with OpenGL 3.3 core into the current context's default
// framebuffer. Meshes and textures are uploaded on first use and again
// when they change; entries of dead assets are dropped.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the shaders do not build (logged).
    bool Init();
    // Draws into the renderer's own frame of this size (kept bound after).
    void Draw(const DrawList& list, int framebufferWidth, int framebufferHeight);
    // The drawn frame onto the window's own framebuffer.
    void Blit() const;
    // RGBA rows of the drawn frame, bottom row first.
    void Read(std::vector<uint8_t>& rows) const;
    int FrameWidth() const { return targetWidth_; }
    int FrameHeight() const { return targetHeight_; }

    // Turns the list's labels into glyph quads; public for the benchmark.
    void LayoutLabels(const DrawList& list, std::vector<DrawList::UIVertex>& vertices,
                      std::vector<DrawList::UIDraw>& draws) const;
    const Font& GetFont() const { return font_; }
    Font& GetFont() { return font_; }

private:
    struct GpuMesh;
    struct GpuTexture;
    struct GpuTarget;
    GpuMesh* Upload(const Mesh& mesh);
    unsigned TextureOf(const Texture2D* texture);
    // A picture's texture: its pixels, or what a camera drew into it.
    unsigned TextureOf(const Texture* texture);
    // The surfaces of a render texture, made again when its size or
    // anti-aliasing changed.
    GpuTarget& TargetOf(const RenderTexture& texture);
    // One camera's meshes, particles and in-view UI into the bound frame.
    void DrawPass(const DrawList& list, const DrawList::CameraPass& pass, int x, int y, int w, int h);
    // anyOrder: the draws may be regrouped (opaque ones).
    void DrawMeshes(const DrawList& list, const DrawList::CameraPass& pass, const std::vector<DrawList::MeshDraw>& draws,
                    bool anyOrder);
    void DrawUI(const std::vector<DrawList::UIDraw>& draws, int first, int count);
    void DrawBillboards(const DrawList::CameraPass& pass);
    // The shared index buffer of quads (two triangles each) holds at least quads.
    void EnsureQuadIndices(size_t quads);
    void Collect();
    // The frame is drawn off-screen first, so what is read back does not
    // depend on when the window system resizes its own surface.
    void EnsureTarget(int width, int height);

    unsigned meshProgram_ = 0;
    unsigned uiProgram_ = 0;
    unsigned uiVao_ = 0, uiVbo_ = 0;
    unsigned billboardVao_ = 0, billboardVbo_ = 0;
    unsigned quadEbo_ = 0;
    size_t quadCapacity_ = 0;
    // The instances' buffer, read by the mesh shader through a buffer texture.
    unsigned instanceVbo_ = 0, instanceTexture_ = 0;
    // Bytes the streamed buffers hold.
    size_t uiCapacity_ = 0, billboardCapacity_ = 0, instanceCapacity_ = 0;
    unsigned fontTexture_ = 0;
    unsigned whiteTexture_ = 0;
    unsigned target_ = 0, targetColour_ = 0, targetDepth_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::unordered_map<const Texture2D*, std::unique_ptr<GpuTexture>> textures_;
    std::unordered_map<const RenderTexture*, std::unique_ptr<GpuTarget>> targets_;
    std::map<std::string, int> meshUniforms_;
    Font font_;
    int frame_ = 0;
    // Per-frame storage, kept between frames.
    std::vector<DrawList::UIVertex> uiVertices_;
    std::vector<DrawList::UIDraw> uiDraws_;
    std::vector<DrawList::UIVertex> scratchVertices_;
    std::vector<int> order_;
    // Laid-out labels by their size, rectangle and text.
    mutable std::unordered_map<std::string, std::vector<Font::Glyph>> layouts_;
    // Instance records (32 floats each), see the mesh shader.
    std::vector<std::array<float, 32>> instances_;
};

}  // namespace engine::detail
