/*
 * Records creation, clears and renders on a render texture without drawing anything. GL::Clear
 * goes to the active texture's record, or to a screen counter when none is active. The active
 * target and that counter are globals, which the reset hook puts back to none and 0.
 */
#include "engine/render/render_texture.h"

#include <memory>

#include "engine/core/internal/reset_hook.h"
#include "engine/render/camera.h"
#include "engine/render/runtime_assets.h"

namespace engine {
namespace {
Ref<RenderTexture> g_active;
int g_screenClears = 0;
detail::ResetHook g_reset([] {
    g_active = nullptr;
    g_screenClears = 0;
});
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth) : Texture(width, height), depth_(depth) {
    SetName("RenderTexture");
}

RenderTexture::~RenderTexture() = default;

RenderTexture* RenderTexture::New(int width, int height, int depth) {
    return RuntimeAssets::Adopt(std::make_unique<RenderTexture>(width, height, depth));
}

bool RenderTexture::Create() {
    created_ = true;
    return true;
}

void RenderTexture::Release() { created_ = false; }

// Only the recorded colour changes; the clear count and depth flag stay.
void RenderTexture::DiscardContents() { clearColor_ = Color::Clear; }

RenderTexture* RenderTexture::GetActive() { return g_active.Get(); }
void RenderTexture::SetActive(RenderTexture* target) { g_active = Ref<RenderTexture>(target); }

void RenderTexture::RecordRender(Camera* camera) {
    // Drawing into a texture creates its surface when needed.
    created_ = true;
    ++renderCount_;
    lastCamera_ = Ref<Camera>(camera);
}

void RenderTexture::RecordClear(bool clearDepth, bool clearColor, const Color& color) {
    // Counts the call even with both flags false. The depth flag only ever turns on, so it means
    // cleared at least once since construction.
    ++clearCount_;
    if (clearColor) clearColor_ = color;
    if (clearDepth) depthCleared_ = true;
}

void GL::Clear(bool clearDepth, bool clearColor, const Color& backgroundColor, float /*depth*/) {
    if (RenderTexture* rt = RenderTexture::GetActive())
        rt->RecordClear(clearDepth, clearColor, backgroundColor);
    else
        ++g_screenClears;
}

int GL::GetScreenClearCount() { return g_screenClears; }

}  // namespace engine
