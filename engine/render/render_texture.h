#pragma once

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace engine {

class Camera;

// A texture that cameras draw into (Camera::targetTexture). Headless: it
// records what was done to it - creation, clears, renders - so a later
// window could draw exactly this.
class RenderTexture : public Texture {
public:
    // depth: bits of the depth buffer (0, 16, 24 or 32).
    RenderTexture(int width, int height, int depth = 24);
    RenderTexture(const RenderTexture&) = delete;
    ~RenderTexture() override;

    // A new render texture owned by RuntimeAssets (not yet created).
    static RenderTexture* New(int width, int height, int depth = 24);

    int GetDepth() const { return depth_; }
    int antiAliasing = 1;

    // Allocates the drawing surface; true when it exists afterwards.
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }
    void DiscardContents();

    // The target of GL::Clear and of drawing outside a camera; none = screen.
    static RenderTexture* GetActive();
    static void SetActive(RenderTexture* target);

    // Recorded state.
    int GetRenderCount() const { return renderCount_; }
    Camera* GetLastCamera() const { return lastCamera_.Get(); }
    int GetClearCount() const { return clearCount_; }
    const Color& GetClearColor() const { return clearColor_; }
    bool WasDepthCleared() const { return depthCleared_; }

private:
    friend class Camera;
    friend class GL;
    void RecordRender(Camera* camera);
    void RecordClear(bool clearDepth, bool clearColor, const Color& color);

    int depth_;
    bool created_ = false;
    int renderCount_ = 0;
    Ref<Camera> lastCamera_;
    int clearCount_ = 0;
    Color clearColor_ = Color::Clear;
    bool depthCleared_ = false;
};

// Immediate drawing commands on the active target.
class GL {
public:
    // Clears the active render texture (or the screen when none is active).
    static void Clear(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth = 1.0f);
    static int GetScreenClearCount();
};

}  // namespace engine
