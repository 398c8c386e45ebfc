/*
 * Checks pixel reads and writes on small textures, clears that go to a render texture, and the
 * screen and global settings an engine reset puts back. Pixel tests write known colours and read
 * them back. Calls that must be refused are made under a log capture, which counts the complaints,
 * and the state is read afterwards to show that nothing changed.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Color;
using engine::Texture2D;
using engine::TextureWrapMode;

class TextureTest : public kitchen::testing::EngineTest {};

struct WrapCase {
    TextureWrapMode mode;
    int x;
    int expectedColumn;
};

TEST_F(TextureTest, PixelsOutsideFollowTheWrapMode) {
    Texture2D* tex = Texture2D::Create(4, 1, "Strip");
    // Each column stores its own number as red, so the value read back names the column that was
    // hit.
    for (int x = 0; x < 4; ++x) tex->SetPixel(x, 0, Color(static_cast<float>(x), 0, 0, 1));
    // With four columns, Repeat takes 5 to 1 and -1 to 3. Mirror repeats the edge column, running
    // 0 1 2 3 3 2 1 0, so 4 gives 3, 6 gives 1 and -1 gives 0.
    const WrapCase cases[] = {
        {TextureWrapMode::Repeat, 5, 1},  {TextureWrapMode::Repeat, -1, 3}, {TextureWrapMode::Clamp, 9, 3},
        {TextureWrapMode::Clamp, -2, 0},  {TextureWrapMode::Mirror, 4, 3},  {TextureWrapMode::Mirror, -1, 0},
        {TextureWrapMode::Mirror, 6, 1},
    };
    for (const WrapCase& c : cases) {
        tex->wrapMode = c.mode;
        EXPECT_EQ(tex->GetPixel(c.x, 0).r, static_cast<float>(c.expectedColumn))
            << "mode " << static_cast<int>(c.mode) << " x " << c.x;
    }
}

TEST_F(TextureTest, BadPixelWritesAreRefused) {
    Texture2D* tex = Texture2D::Create(2, 2, "Paint");
    EXPECT_EQ(tex->GetPixel(1, 1), Color::Clear);
    engine::LogCapture cap;
    // Column 2 is one past the end of a texture two wide, and one colour cannot fill four pixels.
    // Each call logs once and writes nothing.
    tex->SetPixel(2, 0, Color::Red);
    tex->SetPixels({Color::Red});
    EXPECT_EQ(cap.Count(), 2);
    for (const Color& c : tex->GetPixels()) EXPECT_EQ(c, Color::Clear);

    tex->SetPixels({Color::Red, Color::Green, Color::Blue, Color::White});
    // Pixel (0, 1) is element 1 * 2 + 0 = 2 of the list, which is Blue.
    EXPECT_EQ(tex->GetPixel(0, 1), Color::Blue) << "rows run from the bottom";
    tex->Apply(false, true);
    EXPECT_EQ(tex->GetApplyCount(), 1);
    EXPECT_FALSE(tex->IsReadable());
}

TEST_F(TextureTest, ClearsGoToTheActiveRenderTextureAndTheActiveOneIsRestorable) {
    auto* rt = engine::RenderTexture::New(128, 600, 24);
    ASSERT_TRUE(rt->Create());
    engine::RenderTexture* previous = engine::RenderTexture::GetActive();
    engine::RenderTexture::SetActive(rt);
    engine::GL::Clear(true, true, Color::Clear);
    engine::RenderTexture::SetActive(previous);

    EXPECT_EQ(rt->GetClearCount(), 1);
    EXPECT_EQ(rt->GetClearColor(), Color::Clear);
    EXPECT_TRUE(rt->WasDepthCleared());
    EXPECT_EQ(engine::RenderTexture::GetActive(), nullptr);
    // The clear went to the active render texture alone, so the screen's count stays at zero.
    EXPECT_EQ(engine::GL::GetScreenClearCount(), 0);
    rt->Release();
    EXPECT_FALSE(rt->IsCreated());
}

TEST_F(TextureTest, ResetRestoresTheScreenAndGlobalSettings) {
    engine::Screen::SetResolution(720, 1280);
    engine::Screen::SetAutorotateAllowed(engine::ScreenOrientation::LandscapeLeft, false);
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogDensity = 0.2f;
    engine::QualitySettings::shadows = engine::ShadowQuality::Disable;
    engine::SystemInfo::supportsInstancing = false;

    engine::LogCapture cap;
    // A zero width refuses the whole call: the valid height of 10 is not taken either, as the safe
    // area's 1280 shows.
    engine::Screen::SetResolution(0, 10);
    EXPECT_EQ(engine::Screen::Width(), 720);
    EXPECT_EQ(engine::Screen::SafeArea().height, 1280.0f);
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 1);

    engine::Engine::Reset();
    EXPECT_EQ(engine::Screen::Width(), 1080);
    EXPECT_EQ(engine::Screen::Height(), 1920);
    EXPECT_TRUE(engine::Screen::IsAutorotateAllowed(engine::ScreenOrientation::LandscapeLeft));
    EXPECT_FALSE(engine::RenderSettings::fog);
    EXPECT_EQ(engine::RenderSettings::fogDensity, 0.01f);
    EXPECT_EQ(engine::QualitySettings::shadows, engine::ShadowQuality::All);
    EXPECT_TRUE(engine::SystemInfo::supportsInstancing);
}

}  // namespace
