/*
 * Checks how a masked image or text gets the mask's texture and placement through its material.
 * SpriteMask reports a rectangle in canvas units, and MaskedSprite turns it into a texture scale
 * and offset while a frame runs, so the tests set the fields first, call Engine::Step and then
 * read the material. The fixture shares one canvas and one mask, while the masked elements are
 * made inside the tests.
 */
#include "foundation/ui/widgets/masked_sprite.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "foundation/ui/widgets/sprite_mask.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Rect;
using engine::Vector2;
using kitchen::CustomMasks::MaskedSprite;
using kitchen::CustomMasks::SpriteMask;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// A 1080 x 1920 screen under an overlay canvas at scale 2: the canvas is
// 540 x 960 units with its origin at the centre, so a rectangle placed at
// (x, y) from the bottom-left corner sits at (x - 270, y - 480).
class MaskedSpriteTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = uitest::MakeCanvas();
        canvas->SetScaleFactor(2.0f);
        engine::Canvas::ForceUpdateCanvases();
        texture = engine::Texture2D::Create(4, 4, "MaskTexture");
        maskImage = uitest::MakeImage(canvas->GetRectTransform(), "Mask", Rect{10, 20, 100, 50});
        maskImage->SetSprite(engine::Sprite::Create("MaskSprite", texture, Rect{0, 0, 4, 4}));
        mask = maskImage->GetGameObject()->AddComponent<SpriteMask>();
        mask->mask = maskImage;
    }

    // Builds a 50 x 50 image in the canvas corner, masked by the shared mask. The options get
    // values the material test can recognise; the one behind _NoOuterClip is not set here and is
    // expected to arrive as 0.
    MaskedSprite* MaskedImage() {
        engine::Image* image = uitest::MakeImage(canvas->GetRectTransform(), "Masked", Rect{0, 0, 50, 50});
        auto* masked = image->GetGameObject()->AddComponent<MaskedSprite>();
        masked->testMask = mask;
        masked->HardBlend = true;
        masked->FlipAlphaMask = true;
        masked->CutOff = 0.25f;
        return masked;
    }

    engine::Canvas* canvas = nullptr;
    engine::Texture2D* texture = nullptr;
    engine::Image* maskImage = nullptr;
    SpriteMask* mask = nullptr;
};

TEST_F(MaskedSpriteTest, TheMaskAreaIsMeasuredInCanvasSpace) {
    Engine::Step();
    // 10 - 270 = -260 and 20 - 480 = -460. The size stays 100 x 50 in canvas units and is not
    // doubled by the scale factor.
    ExpectRect(mask->GetCanvasRect(), Rect{-260, -460, 100, 50});

    auto* area = uitest::MakeRect(canvas->GetRectTransform(), "Area", Rect{270, 480, 20, 40});
    mask->MaskArea = area;
    // No frame runs between setting MaskArea and this read, so the rectangle is worked out on
    // request. The area takes precedence over the mask image, and its corner at (270, 480) is the
    // canvas centre.
    ExpectRect(mask->GetCanvasRect(), Rect{0, 0, 20, 40});
}

TEST_F(MaskedSpriteTest, EveryFrameTheMaterialGetsTheMaskPlacedOverTheCanvas) {
    MaskedSprite* masked = MaskedImage();
    Engine::Step();
    // This pointer is read again after the mask moves, so the test also relies on one material
    // being updated in place rather than replaced each frame.
    engine::Material* mat = masked->Mat();
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->GetShaderName(), "Custom/MaskedSpriteShader");
    EXPECT_EQ(masked->GetComponent<engine::Image>()->GetMaterial(), mat);
    EXPECT_EQ(mat->GetTexture("_AlphaMask"), texture);
    // The scale is one over the mask's size: 1 / 100 across and 1 / 50 up.
    EXPECT_NEAR(mat->GetTextureScale("_AlphaMask").x, 0.01f, 1e-6f);
    EXPECT_NEAR(mat->GetTextureScale("_AlphaMask").y, 0.02f, 1e-6f);
    // The offset is the mask's corner, negated and scaled: 260 / 100 = 2.6 and 460 / 50 = 9.2. The
    // mask's left edge at -260 then lands on texture coordinate 0 and its right edge at -160 on 1.
    EXPECT_NEAR(mat->GetTextureOffset("_AlphaMask").x, 2.6f, 1e-4f);
    EXPECT_NEAR(mat->GetTextureOffset("_AlphaMask").y, 9.2f, 1e-4f);
    EXPECT_EQ(mat->GetFloat("_HardBlend"), 1.0f);
    EXPECT_EQ(mat->GetFloat("_FlipAlphaMask"), 1.0f);
    EXPECT_EQ(mat->GetFloat("_NoOuterClip"), 0.0f);
    EXPECT_EQ(mat->GetFloat("_CutOff"), 0.25f);
    ExpectRect(masked->GetCanvasRect(), Rect{-270, -480, 50, 50});

    // The mask moves: the next frame follows it.
    engine::GetRectTransform(maskImage->GetGameObject())->SetAnchoredPosition(Vector2(20, 20));
    Engine::Step();
    // The left edge is now 20 - 270 = -250, and 250 / 100 = 2.5.
    EXPECT_NEAR(mat->GetTextureOffset("_AlphaMask").x, 2.5f, 1e-4f);
}

TEST_F(MaskedSpriteTest, AMaskedTextSwitchesOffItsParentsMask) {
    auto* parent = uitest::MakeRect(canvas->GetRectTransform(), "Parent", Rect{0, 0, 100, 100});
    auto* label = uitest::MakeRect(parent, "Label", Rect{0, 0, 100, 100})->GetGameObject();
    auto* text = label->AddComponent<engine::Text>();
    label->AddComponent<MaskedSprite>()->testMask = mask;
    Engine::Step();
    // The test adds no Mask to the parent itself, yet expects to find one there, present but
    // disabled.
    engine::Mask* parentMask = parent->GetGameObject()->GetComponent<engine::Mask>();
    ASSERT_NE(parentMask, nullptr);
    EXPECT_FALSE(parentMask->IsEnabled());
    ASSERT_NE(text->GetMaterial(), nullptr);
    EXPECT_EQ(text->GetMaterial()->GetShaderName(), "Custom/MaskedSpriteShader");
}

TEST_F(MaskedSpriteTest, AMaskOutsideACanvasLeavesTheMaterialUntouched) {
    auto* loose = engine::GameObject::Create("LooseMask");
    // It has a rectangle but no canvas above it, so there is no space to measure in and
    // GetCanvasRect falls back to an empty rectangle.
    loose->AddComponent<engine::RectTransform>();
    auto* looseMask = loose->AddComponent<SpriteMask>();
    MaskedSprite* masked = MaskedImage();
    masked->testMask = looseMask;
    Engine::Step();
    ExpectRect(looseMask->GetCanvasRect(), Rect{});
    EXPECT_FALSE(masked->Mat()->HasProperty("_AlphaMask")) << "no division by a zero size";
    EXPECT_EQ(masked->MaskScale(), Vector2(1.0f, 1.0f));
}

}  // namespace
