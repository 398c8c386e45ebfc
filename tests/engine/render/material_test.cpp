#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;
using engine::Shader;

class MaterialTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shared = Material::Create("Custom/Toon", "Ingredient");
        shared->SetColor("_TintColor", Color::Red);
        shared->SetFloat("_ShadeMin", 0.2f);
        shared->SetFloat("_GrillPower", 0.0f);
        renderer = engine::GameObject::Create("piece")->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(shared);
    }
    Material* shared = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(MaterialTest, PropertyIdsAreStableAndDistinctByName) {
    const int tint = Shader::PropertyToID("_TintColor");
    EXPECT_EQ(Shader::PropertyToID("_TintColor"), tint);
    EXPECT_NE(Shader::PropertyToID("_TintColor2"), tint);
    EXPECT_EQ(Shader::PropertyName(tint), "_TintColor");
    shared->SetColor(tint, Color::Blue);
    EXPECT_EQ(shared->GetColor("_TintColor"), Color::Blue);
}

TEST_F(MaterialTest, PropertyBlockWritesKeepTheOtherValues) {
    // Read, set one value, write back: the pattern every tint and grill
    // writer uses.
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    block.SetFloat("_GrillPower", 0.7f);
    renderer->SetPropertyBlock(block);

    MaterialPropertyBlock scratch;  // a block reused for another value
    scratch.SetFloat("_Unrelated", 1.0f);
    renderer->GetPropertyBlock(scratch);
    scratch.SetColor("_TintColor", Color::Green);
    renderer->SetPropertyBlock(scratch);

    EXPECT_EQ(renderer->ResolveFloat("_GrillPower"), 0.7f);
    EXPECT_EQ(renderer->ResolveColor("_TintColor"), Color::Green);
    EXPECT_EQ(renderer->ResolveFloat("_ShadeMin"), 0.2f) << "a value the block lacks comes from the material";
    EXPECT_FALSE(renderer->ResolveFloat("_Unrelated").has_value()) << "reading a block replaces its contents";
    EXPECT_EQ(shared->GetColor("_TintColor"), Color::Red) << "the shared material is never changed";
    EXPECT_EQ(shared->GetFloat("_GrillPower"), 0.0f);

    renderer->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_EQ(renderer->ResolveColor("_TintColor"), Color::Red);
}

TEST_F(MaterialTest, RendererMaterialIsACopyMadeOnFirstAccess) {
    Material* own = renderer->GetMaterial();
    ASSERT_NE(own, shared);
    EXPECT_EQ(renderer->GetMaterial(), own);
    EXPECT_EQ(own->GetName(), "Ingredient (Instance)");
    own->SetColor("_TintColor", Color::Yellow);
    EXPECT_EQ(shared->GetColor("_TintColor"), Color::Red);
    EXPECT_EQ(renderer->GetSharedMaterial(), own);

    auto* clone = engine::Instantiate(renderer->GetGameObject());
    Material* cloneMat = clone->GetComponent<MeshRenderer>()->GetSharedMaterial();
    EXPECT_NE(cloneMat, own);
    EXPECT_EQ(cloneMat->GetColor("_TintColor"), Color::Yellow);

    engine::Ref<Material> ownRef(own);
    engine::Destroy(renderer->GetGameObject());
    engine::Engine::Step();
    EXPECT_FALSE(ownRef) << "the copy ends with its renderer";
    EXPECT_NE(clone->GetComponent<MeshRenderer>()->GetSharedMaterial(), nullptr);
    EXPECT_FALSE(shared->IsDestroyRequested());
}

TEST_F(MaterialTest, HasPropertyOnlyForValuesItCarries) {
    EXPECT_TRUE(shared->HasProperty("_TintColor"));
    EXPECT_TRUE(shared->HasProperty("_GrillPower"));
    EXPECT_FALSE(shared->HasProperty("_VariationColor"));

    engine::LogCapture cap;
    EXPECT_EQ(shared->GetColor("_VariationColor"), Color::Clear);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Warning,
                        "Material 'Ingredient' doesn't have a color property '_VariationColor'"));
}

TEST_F(MaterialTest, ColoursAndVectorsShareASlotAndCopiesAreIndependent) {
    shared->SetVector("_WobbleAxis", {1, 2, 3, 4});
    EXPECT_EQ(shared->GetColor("_WobbleAxis"), Color(1, 2, 3, 4));
    auto* tex = engine::Texture2D::Create(4, 4, "Splat");
    shared->SetMainTexture(tex);
    shared->SetColor(Color::Gray);
    EXPECT_EQ(shared->GetColor("_Color"), Color::Gray);
    shared->SetTextureScale("_MainTex", {2, 3});

    Material copy(*shared);
    copy.SetColor("_TintColor", Color::Blue);
    EXPECT_EQ(copy.GetShaderName(), "Custom/Toon");
    EXPECT_EQ(copy.GetMainTexture(), tex);
    EXPECT_EQ(copy.GetTextureScale("_MainTex"), engine::Vector2(2, 3));
    EXPECT_EQ(shared->GetColor("_TintColor"), Color::Red);
    EXPECT_NE(copy.GetInstanceID(), shared->GetInstanceID());
}

}  // namespace
