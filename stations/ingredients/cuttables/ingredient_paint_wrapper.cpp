/*
 * Turns an ingredient's object into a paint target: the constructor swaps in the mesh and material
 * to paint on, then puts the paint components on the object that draws the mesh. Fill and Disable
 * later act on those components through references, and do nothing where a component is gone.
 */
#include "stations/ingredients/cuttables/ingredient_paint_wrapper.h"

#include "engine/core/game_object.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/optimization/ingredient_mesh_container.h"

namespace kitchen {

IngredientPaintWrapper::IngredientPaintWrapper(Cuttable* ingredient, engine::Material* paintMaterial) {
    // A null ingredient leaves all three references empty, which the other methods accept.
    if (!ingredient) return;
    engine::GameObject* object = ingredient->GetGameObject();
    const IngredientMeshContainer::IngredientMeshInfo* info =
        IngredientMeshContainer::Instance()->FindIngredientMeshInfo(ingredient->IngredientType());
    engine::MeshFilter* filter = ingredient->MeshFilter();
    if (info && filter && info->seamFixedMesh) filter->SetSharedMesh(info->seamFixedMesh.Get());
    if (engine::MeshRenderer* renderer = ingredient->MeshRenderer()) renderer->SetSharedMaterial(paintMaterial);
    if (engine::MeshCollider* collider = ingredient->MeshCollider()) collider->SetConvex(false);
    // The paint components go where the piece's mesh is drawn.
    engine::GameObject* surface = filter ? filter->GetGameObject() : object;
    engine::Paintable* paintable = surface->GetComponent<engine::Paintable>();
    if (!paintable) paintable = surface->AddComponent<engine::Paintable>();
    _paintable = paintable;
    // Removed immediately, so that a piece wrapped a second time starts with a clean texture and
    // never carries two. The Paintable above is reused instead.
    if (auto* old = surface->GetComponent<engine::PaintTexture>()) engine::DestroyImmediate(old);
    auto* texture = surface->AddComponent<engine::PaintTexture>();
    // Awake made the texture from the defaults: the fields below are those.
    texture->width = texture->height = kTextureSize;
    _paintableTexture = texture;
    if (auto* old = surface->GetComponent<engine::ChannelCounter>()) engine::DestroyImmediate(old);
    auto* counter = surface->AddComponent<engine::ChannelCounter>();
    // The drawn and the measured mesh can differ: the filter may already hold the seam-fixed mesh
    // while the counter takes the default one. The fallback reads the filter after that swap.
    engine::Mesh* measured = info && info->defaultMesh ? info->defaultMesh.Get()
                                                        : (filter ? filter->GetSharedMesh() : nullptr);
    counter->Monitor(texture, measured);
    _channelCounter = counter;
    // Activated last, once the texture and the counter are in place.
    paintable->SetActivated(true);
}

void IngredientPaintWrapper::Fill() {
    if (engine::PaintTexture* texture = _paintableTexture.Get())
        texture->Fill(engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f);
}

// The texture component stays on the object, so PaintableTexture() still returns it, while
// ChannelCounter() returns null from here on.
void IngredientPaintWrapper::Disable() {
    Destroy(_channelCounter);
    if (engine::PaintTexture* texture = _paintableTexture.Get()) texture->SetEnabled(false);
}

}  // namespace kitchen
